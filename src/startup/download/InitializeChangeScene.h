#pragma once
// The behaviour of the entry scene: fixes the interface language and the content
// variant, hands the scene's bundle loader to the registry (kept across scenes) and
// opens the scene "Download".

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace zantho {

class ABFetcherLoaderBase;

class InitializeChangeScene : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  platform::Weak<ABFetcherLoaderBase> m_Loader;
};

}  // namespace zantho

#pragma once
// Shows the store badge of the platform the game runs on and hides the others; a platform
// without a store badge of its own shows the Android one. Missing badges are skipped.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

#include <string_view>

namespace zantho {

class SwitchOpenPlatform : public platform::Behaviour {
 public:
  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  static void Show(const platform::Weak<platform::GameObject>& badge, bool show);

  platform::Weak<platform::GameObject> m_GooglePlayMarket;
  platform::Weak<platform::GameObject> m_AppStore;
  platform::Weak<platform::GameObject> m_WindowsStore;
  platform::Weak<platform::GameObject> m_WebGLStore;
};

}  // namespace zantho

#pragma once
// Carries the bundle manager's per-frame update on its kept scene object.

#include "platform/core/Behaviour.h"

namespace zantho {

class BundleManagerUpdater : public platform::Behaviour {
 protected:
  void Update() override;
};

}  // namespace zantho

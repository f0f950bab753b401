#pragma once
// A hidden press-and-hold control: held for a second, it switches on demonstration mode.

#include "ui/HoldForSecond.h"

namespace zantho {

class ConfigOnHoldActiveDemoMode : public HoldForSecond {
 protected:
  void Handler_Held() override;
};

}  // namespace zantho

#pragma once
// The title's hold-to-skip control: held for a second, it marks the tutorial and the
// session introductions as done (written out at once), so the start leads to the room.

#include "ui/HoldForSecond.h"

namespace zantho {

class TitlePressPassTutorial : public HoldForSecond {
 protected:
  void Handler_Held() override;
};

}  // namespace zantho

#pragma once
// The tutorial's pointer: one mark ("Money", "Desk", "Bookshelf", "Bed") made opaque while
// the panel fades in. Once the player has had the time to read it the panel fades out
// again, so that a tutorial visit does not stay "busy" for good: messages, the highlight
// and the back key behave as in any clear room from then on.

#include "ui/CountDownTimer.h"
#include "ui/UiPanelHelper.h"

#include <string_view>

namespace zantho {

class GuidePanel : public PanelHelper {
 public:
  static constexpr float CONST_ReadSec = 4.0f;

  // Makes the mark opaque and fades the panel in; false (nothing shown) for an unknown mark.
  bool ShowMark(std::string_view mark);
  // True from ShowMark until the panel starts to fade out.
  bool IsPointing() const { return m_ReadTimer.IsActive(); }

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  float m_ReadSec = CONST_ReadSec;
  CountDownTimer m_ReadTimer;
};

}  // namespace zantho

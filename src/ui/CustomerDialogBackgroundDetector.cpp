/*
 * Alters the label's text once per frame while its printed width is under the minimum, and leaves
 * it alone after that.
 */
#include "ui/CustomerDialogBackgroundDetector.h"

namespace zantho {

void CustomerDialogBackgroundDetector::Update() {
  platform::Label* label = m_TargetLabel.Get();
  if (label == nullptr) {
    SetEnabled(false);
    return;
  }
  if (label->PrintedWidth() >= CONST_MinimumWidth) return;
  std::string text = label->Text();
  // Taking back the space added a frame earlier keeps the text from growing while it waits.
  if (!text.empty() && text.back() == ' ') {
    text.pop_back();
  } else {
    text.push_back(' ');
  }
  label->SetText(std::move(text));
}

}  // namespace zantho

#pragma once
// The title's delete-data control and its confirmation panel, which fades in and out.
// Confirming deletes everything stored and begins a new game at once.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace platform {
class TweenAlpha;
}

namespace zantho {

class TitleDeleteDataHelper : public platform::Behaviour {
 public:
  void ShowConfirmPanel();
  // Leaves without deleting (the panel's cancel control).
  void HideConfirmPanel();
  void ConfirmDelete();

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 private:
  // The confirmation panel's fade: forwards shows it, backwards hides it.
  platform::Weak<platform::TweenAlpha> m_ConfirmPanel;
};

}  // namespace zantho

/*
 * Forwards a tab's selection to the consultation scene manager, and does nothing when that
 * reference is empty.
 */
#include "consult/ConsultFollowerTabHelper.h"

#include "consult/ConsultSceneManager.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace zantho {

void ConsultFollowerTabHelper::Select() {
  if (ConsultSceneManager* system = m_System.Get()) system->TrySelectFollower(GetGameObject().Name());
}

void ConsultFollowerTabHelper::Fields(platform::FieldVisitor& v) { v("m_System", m_System); }

void ConsultFollowerTabHelper::Methods(platform::MethodList& m) {
  // Exposes Select by name, so renaming the string breaks callers using it.
  m("Select", [this] { Select(); });
}

}  // namespace zantho

/*
 * Sets the notice's visibility once, at start, from whether the key-value store reports anything
 * unreachable; later changes are not followed.
 */
#include "startup/title/TitleSaveNotice.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"

namespace zantho {

void TitleSaveNotice::Fields(platform::FieldVisitor& v) {
  Behaviour::Fields(v);
  v("m_Notice", m_Notice);
}

void TitleSaveNotice::Start() {
  platform::GameObject* notice = m_Notice.Get();
  if (notice == nullptr) {
    platform::Log::Error("TitleSaveNotice null == m_Notice");
    return;
  }
  // False is passed on too, so a notice left active in the scene is hidden.
  notice->SetActive(!platform::KeyValueStore::Current().Unreachable().empty());
}

}  // namespace zantho

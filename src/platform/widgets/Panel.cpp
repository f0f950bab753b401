#include "platform/widgets/Panel.h"

namespace platform {

void Panel::Fields(FieldVisitor& v) {
  UiRect::Fields(v);
  v("m_ClipSize", m_ClipSize);
  v("m_ClipOffset", m_ClipOffset);
}

}  // namespace platform

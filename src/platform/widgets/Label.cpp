#include "platform/widgets/Label.h"

namespace platform {

void Label::SetText(std::string_view text) {
  if (text == m_Text) return;
  // Written over the text before, whose room is kept.
  m_Text.assign(text);
  Relayout();
}

void Label::SetFontSize(int size) {
  if (size == m_FontSize) return;
  m_FontSize = size;
  Relayout();
}

void Label::SetOverflow(LabelOverflow overflow) {
  m_Overflow = overflow;
  Relayout();
}

float Label::WrapWidth() const { return m_Overflow == LabelOverflow::ResizeFreely ? 0.0f : m_Width; }

void Label::Relayout() {
  m_LaidOutWrapWidth = WrapWidth();
  LayoutText(m_Text, m_FontSize, m_LaidOutWrapWidth, m_Layout);
  FitToLayout();
}

void Label::FitToLayout() {
  // The size follows the text directly, so the change hook does not lay it out again.
  if (m_Overflow == LabelOverflow::ResizeFreely) {
    m_Width = m_Layout.width;
    m_Height = m_Layout.height;
  } else if (m_Overflow == LabelOverflow::ResizeHeight) {
    m_Height = m_Layout.height;
  }
}

void Label::OnCreate() { Relayout(); }

// Only the width a text wraps at changes its lines; a new height is taken back from the
// text when the label sizes itself.
void Label::OnDimensionsChanged() {
  if (WrapWidth() != m_LaidOutWrapWidth) {
    Relayout();
  } else {
    FitToLayout();
  }
}

void Label::Fields(FieldVisitor& v) {
  Widget::Fields(v);
  v("m_Text", m_Text);
  v("m_FontSize", m_FontSize);
  v("m_Overflow", m_Overflow);
  v("m_Alignment", m_Alignment);
}

}  // namespace platform

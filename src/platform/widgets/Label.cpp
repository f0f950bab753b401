/*
 * Lays the text out again when its text, font size, overflow or dimensions change, and keeps the
 * result in m_Layout. In the resizing modes the label's own size then follows that result.
 */
#include "platform/widgets/Label.h"

namespace platform {

void Label::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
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

void Label::Relayout() {
  // A freely resizing label's width comes from its last layout, so wrapping to it would hold
  // longer text to the old width.
  const float wrapWidth = m_Overflow == LabelOverflow::ResizeFreely ? 0.0f : m_Width;
  m_Layout = LayoutText(m_Text, m_FontSize, wrapWidth);
  // The size follows the text directly, so the change hook does not lay it out again.
  if (m_Overflow == LabelOverflow::ResizeFreely) {
    m_Width = m_Layout.width;
    m_Height = m_Layout.height;
  } else if (m_Overflow == LabelOverflow::ResizeHeight) {
    // The width stays as set, since it is the wrap limit.
    m_Height = m_Layout.height;
  }
}

void Label::OnCreate() { Relayout(); }

void Label::OnDimensionsChanged() { Relayout(); }

void Label::Fields(FieldVisitor& v) {
  Widget::Fields(v);
  v("m_Text", m_Text);
  v("m_FontSize", m_FontSize);
  v("m_Overflow", m_Overflow);
  v("m_Alignment", m_Alignment);
}

}  // namespace platform

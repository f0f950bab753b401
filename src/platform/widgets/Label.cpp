#include "platform/widgets/Label.h"

#include <algorithm>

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

void Label::SetMinFontSize(int size) {
  if (size == m_MinFontSize) return;
  m_MinFontSize = size;
  Relayout();
}

void Label::SetOverflow(LabelOverflow overflow) {
  m_Overflow = overflow;
  Relayout();
}

float Label::WrapWidth() const { return m_Overflow == LabelOverflow::ResizeFreely ? 0.0f : m_Width; }

void Label::Relayout() {
  m_LaidOutWrapWidth = WrapWidth();
  m_PrintedFontSize = m_FontSize;
  LayoutText(m_Text, m_PrintedFontSize, m_LaidOutWrapWidth, m_Layout);
  if (m_Overflow == LabelOverflow::ShrinkContent) {
    const int smallest = std::clamp(m_MinFontSize, 1, m_FontSize);
    while (m_PrintedFontSize > smallest && (m_Layout.height > m_Height || m_Layout.width > m_Width)) {
      --m_PrintedFontSize;
      LayoutText(m_Text, m_PrintedFontSize, m_LaidOutWrapWidth, m_Layout);
    }
  }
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

// Only the width a text wraps at changes its lines (and, for a label that shrinks its text
// to fit, the height); a new height is taken back from the text when the label sizes itself.
void Label::OnDimensionsChanged() {
  if (WrapWidth() != m_LaidOutWrapWidth || m_Overflow == LabelOverflow::ShrinkContent) {
    Relayout();
  } else {
    FitToLayout();
  }
}

void Label::Fields(FieldVisitor& v) {
  Widget::Fields(v);
  v("m_Text", m_Text);
  v("m_FontSize", m_FontSize);
  v("m_MinFontSize", m_MinFontSize);
  v("m_Overflow", m_Overflow);
  v("m_Alignment", m_Alignment);
  v("m_Effect", m_Effect);
  v("m_EffectColor", m_EffectColor);
}

}  // namespace platform

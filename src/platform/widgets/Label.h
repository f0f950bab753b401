#pragma once
// A text widget. The text may hold colour codes ("[FF0000]", "[-]") and line breaks.
// How it meets its width: ClampContent wraps at the width and keeps the size,
// ResizeHeight wraps at the width and takes the height of the text, ResizeFreely
// does not wrap and takes the printed size, ShrinkContent wraps at the width and prints
// smaller, down to the smallest size, until the text fits the size.
// An outline or a shadow in the effect colour keeps the text readable on any background.

#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Widget.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LabelOverflow { ClampContent, ResizeHeight, ResizeFreely, ShrinkContent };
inline constexpr std::array<std::string_view, 4> CONST_LabelOverflowNames{"ClampContent", "ResizeHeight",
                                                                          "ResizeFreely", "ShrinkContent"};
template <>
struct FieldCodec<LabelOverflow> : NamedEnumCodec<LabelOverflow, CONST_LabelOverflowNames> {};

enum class TextAlignment { Left, Center, Right };
inline constexpr std::array<std::string_view, 3> CONST_TextAlignmentNames{"Left", "Center", "Right"};
template <>
struct FieldCodec<TextAlignment> : NamedEnumCodec<TextAlignment, CONST_TextAlignmentNames> {};

enum class LabelEffect { None, Shadow, Outline };
inline constexpr std::array<std::string_view, 3> CONST_LabelEffectNames{"None", "Shadow", "Outline"};
template <>
struct FieldCodec<LabelEffect> : NamedEnumCodec<LabelEffect, CONST_LabelEffectNames> {};

class Label : public Widget {
 public:
  const std::string& Text() const { return m_Text; }
  void SetText(std::string_view text);
  int FontSize() const { return m_FontSize; }
  void SetFontSize(int size);
  // The size the text is printed at: the font size, or less when ShrinkContent had to.
  int PrintedFontSize() const { return m_PrintedFontSize; }
  int MinFontSize() const { return m_MinFontSize; }
  void SetMinFontSize(int size);
  LabelEffect Effect() const { return m_Effect; }
  const Color& EffectColor() const { return m_EffectColor; }
  LabelOverflow Overflow() const { return m_Overflow; }
  void SetOverflow(LabelOverflow overflow);
  TextAlignment Alignment() const { return m_Alignment; }

  // The text as laid out: its lines (colour codes kept) and printed size.
  const TextLayout& Layout() const { return m_Layout; }
  float PrintedWidth() const { return m_Layout.width; }
  float PrintedHeight() const { return m_Layout.height; }
  // Lays the text out again (after the text measurer changed).
  void MarkChanged() { Relayout(); }

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnDimensionsChanged() override;

 private:
  void Relayout();
  void FitToLayout();
  float WrapWidth() const;

  std::string m_Text;
  int m_FontSize = 20;
  // ShrinkContent prints no smaller than this.
  int m_MinFontSize = 12;
  int m_PrintedFontSize = 20;
  LabelOverflow m_Overflow = LabelOverflow::ClampContent;
  LabelEffect m_Effect = LabelEffect::None;
  Color m_EffectColor = Color::Black();
  TextAlignment m_Alignment = TextAlignment::Center;
  TextLayout m_Layout;
  float m_LaidOutWrapWidth = 0.0f;
};

}  // namespace platform

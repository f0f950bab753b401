#pragma once
// Measuring and wrapping label texts. The measure is replaceable: headless runs use
// a fixed metric per character (a wide CJK character is twice a Latin one), the
// window backend plugs in its real font.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextMeasurer {
  // Width of one line of plain text (no colour codes, no line breaks).
  std::function<float(std::string_view line, int fontSize)> LineWidth;
  // Height of one line, spacing included.
  std::function<float(int fontSize)> LineHeight;
};

// The headless metric: half the font size per Latin character, the full font size
// per wide character, lines as high as the font size.
TextMeasurer FixedTextMeasurer();
void SetTextMeasurer(TextMeasurer measurer);
const TextMeasurer& CurrentTextMeasurer();

struct TextLayout {
  std::vector<std::string> lines;  // each keeps its colour codes
  float width = 0.0f;              // widest line as printed
  float height = 0.0f;
};

// Breaks the text at its line breaks and, when `maxWidth` > 0, wherever a line would
// be wider: after the last space that fits, or between characters when a word alone
// is too wide (CJK text has no spaces). A break between characters follows the usual
// CJK rules: no line starts with closing punctuation ("\u3002", "\uFF01", "\u300D"...) or
// ends with opening punctuation (the character before moves down with it), and a last
// line of a single wide character takes one more from the line above when that one keeps two.
TextLayout LayoutText(std::string_view text, int fontSize, float maxWidth);
// The same into `out`, whose lines' buffers are reused.
void LayoutText(std::string_view text, int fontSize, float maxWidth, TextLayout& out);
// The printed width of the text without wrapping: its widest line, colour codes left out.
float MeasureTextWidth(std::string_view text, int fontSize);

}  // namespace platform

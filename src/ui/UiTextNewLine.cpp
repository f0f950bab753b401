#include "ui/UiTextNewLine.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Utf8.h"

#include <cmath>

namespace zantho {
namespace {

constexpr float CONST_ShortLastLineShare = 0.1f;

// Inserts a line break before character `index` (0 ≤ index ≤ length).
void InsertBreakAt(std::string& text, size_t index) {
  text.insert(platform::Utf8Prefix(text, index).size(), 1, '\n');
}

// The number of whole lines `n`, when the last one would be nearly empty; 0 otherwise.
int ShortLastLineCount(float width, float printedWidth) {
  if (width <= 0.0f) return 0;
  const int lines = static_cast<int>(std::floor(printedWidth / width));
  const float rest = printedWidth - static_cast<float>(lines) * width;
  return lines >= 1 && rest < CONST_ShortLastLineShare * width ? lines : 0;
}

}  // namespace

// The text is measured before it is handed on: argument order is unspecified.
std::string UiTextNewLine::InsertNewLine(const platform::Label& label, std::string text) {
  const float printedWidth = platform::MeasureTextWidth(text, label.FontSize());
  return InsertNewLine(label.Width(), printedWidth, std::move(text));
}

std::string UiTextNewLine::InsertLastNewLine(const platform::Label& label, std::string text) {
  const float printedWidth = platform::MeasureTextWidth(text, label.FontSize());
  return InsertLastNewLine(label.Width(), printedWidth, label.FontSize(), std::move(text));
}

std::string UiTextNewLine::InsertNewLine(float width, float printedWidth, std::string text) {
  const int lines = ShortLastLineCount(width, printedWidth);
  size_t offset = 2;
  for (int i = 1; i <= lines; ++i) {
    const size_t length = platform::CountUtf8Characters(text);
    const size_t at = length / static_cast<size_t>(lines + 1) * static_cast<size_t>(i);
    if (at + offset < length) {
      InsertBreakAt(text, at + offset);
      offset += 2;
    } else if (at < length) {
      InsertBreakAt(text, at);
      offset += 1;
    }
  }
  return text;
}

std::string UiTextNewLine::InsertLastNewLine(float width, float printedWidth, int fontSize,
                                             std::string text) {
  const int lines = ShortLastLineCount(width, printedWidth);
  if (lines == 0 || fontSize <= 0) return text;
  const float rest = printedWidth - static_cast<float>(lines) * width;
  const long length = static_cast<long>(platform::CountUtf8Characters(text));
  const long at = length - static_cast<long>(std::floor(rest)) / fontSize - 3;
  // A text shorter than the cut leaves nothing to break.
  if (at < 0 || at > length) return text;
  InsertBreakAt(text, static_cast<size_t>(at));
  return text;
}

}  // namespace zantho

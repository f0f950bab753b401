#pragma once
// Breaks a label's text so that its last line is not nearly empty: when the text
// runs a little past a whole number of lines, line breaks are put in by hand.

#include <string>

namespace platform {
class Label;
}

namespace zantho {

class UiTextNewLine {
 public:
  // Both answer the new text for `label` (its width and font measure the text).
  static std::string InsertNewLine(const platform::Label& label, std::string text);
  static std::string InsertLastNewLine(const platform::Label& label, std::string text);

  // The same rules given the label's width, the printed width of the whole text on
  // one line and the font size. Positions count characters, not bytes.
  static std::string InsertNewLine(float width, float printedWidth, std::string text);
  static std::string InsertLastNewLine(float width, float printedWidth, int fontSize, std::string text);
};

}  // namespace zantho

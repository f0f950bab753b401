/*
 * Cuts a text into lines and works out their printed size, measuring through one shared
 * TextMeasurer. LayoutText first splits the text into tokens; Wrapper then walks them once,
 * closing a line at a line break or when the next visible token would overflow. Colour codes stay
 * in the lines but are left out of the widths. The tokens are views into the caller's text, while
 * the finished lines own their bytes.
 */
#include "platform/widgets/TextLayout.h"

#include "platform/widgets/ColorCodes.h"
#include "platform/widgets/Utf8.h"

#include <algorithm>

namespace platform {
namespace {

// Built on first use, so it is ready even for a call made during static initialisation. The setter
// and getter below share this object, so a reference handed out earlier shows a measurer set
// later.
TextMeasurer& Measurer() {
  static TextMeasurer measurer = FixedTextMeasurer();
  return measurer;
}

// One character or one colour code of the text.
struct Token {
  std::string_view bytes;
  bool visible = true;
  bool space = false;
  bool lineBreak = false;
};

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    // A colour code becomes a single token, however long, so no line is ever cut inside one.
    if (const size_t code = ColorCodeLength(text, pos); code != 0) {
      pos += code;
      tokens.push_back({text.substr(start, code), false, false, false});
      continue;
    }
    const char32_t c = DecodeUtf8(text, pos);
    tokens.push_back({text.substr(start, pos - start), c != '\n', c == ' ', c == '\n'});
  }
  return tokens;
}

class Wrapper {
 public:
  Wrapper(int fontSize, float maxWidth) : m_FontSize(fontSize), m_MaxWidth(maxWidth) {}

  // lastSpace is the last space that fitted on the open line, SIZE_MAX for none. At font size 10
  // with the fixed metric and a maxWidth of 20, "ab cd" reaches 25 at the 'd': "ab" is emitted,
  // the space is dropped and the next line starts at the 'c'.
  TextLayout Run(const std::vector<Token>& tokens) {
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      if (token.lineBreak) {
        EmitLine(tokens, lineStart, i);
        lineStart = i + 1;
        lastSpace = SIZE_MAX;
        continue;
      }
      if (!token.visible || m_MaxWidth <= 0.0f) continue;
      // A line's first visible character is accepted even when it is too wide by itself; otherwise
      // an empty line would be emitted before it.
      if (VisibleWidth(tokens, lineStart, i + 1) <= m_MaxWidth || !HasVisible(tokens, lineStart, i)) {
        if (token.space) lastSpace = i;
        continue;
      }
      if (token.space) {
        // The space that overflows becomes the break itself.
        EmitLine(tokens, lineStart, i);
        lineStart = i + 1;
      } else if (lastSpace != SIZE_MAX) {
        EmitLine(tokens, lineStart, lastSpace);
        lineStart = lastSpace + 1;
        // The word carried over may still be too wide with this character.
        if (VisibleWidth(tokens, lineStart, i + 1) > m_MaxWidth && HasVisible(tokens, lineStart, i)) {
          EmitLine(tokens, lineStart, i);
          lineStart = i;
        }
      } else {
        EmitLine(tokens, lineStart, i);
        lineStart = i;
      }
      // No space is left on the new line: it starts after the break or at this character.
      lastSpace = SIZE_MAX;
    }
    // Emitted even when empty: an empty text gives one line, and a text ending in a line break
    // gets an empty last one.
    EmitLine(tokens, lineStart, tokens.size());
    m_Layout.height = static_cast<float>(m_Layout.lines.size()) * Measurer().LineHeight(m_FontSize);
    // The member is moved out, so a Wrapper serves for one Run.
    return std::move(m_Layout);
  }

 private:
  static bool HasVisible(const std::vector<Token>& tokens, size_t begin, size_t end) {
    return std::any_of(tokens.begin() + begin, tokens.begin() + end,
                       [](const Token& t) { return t.visible; });
  }

  float VisibleWidth(const std::vector<Token>& tokens, size_t begin, size_t end) {
    m_Scratch.clear();
    for (size_t i = begin; i < end; ++i) {
      if (tokens[i].visible) m_Scratch.append(tokens[i].bytes);
    }
    return Measurer().LineWidth(m_Scratch, m_FontSize);
  }

  void EmitLine(const std::vector<Token>& tokens, size_t begin, size_t end) {
    std::string line;
    for (size_t i = begin; i < end; ++i) line.append(tokens[i].bytes);
    m_Layout.width = std::max(m_Layout.width, VisibleWidth(tokens, begin, end));
    m_Layout.lines.push_back(std::move(line));
  }

  int m_FontSize;
  float m_MaxWidth;
  std::string m_Scratch;
  TextLayout m_Layout;
};

}  // namespace

TextMeasurer FixedTextMeasurer() {
  TextMeasurer measurer;
  measurer.LineWidth = [](std::string_view line, int fontSize) {
    float units = 0.0f;
    for (size_t pos = 0; pos < line.size();) units += IsWideCharacter(DecodeUtf8(line, pos)) ? 1.0f : 0.5f;
    return units * static_cast<float>(fontSize);
  };
  measurer.LineHeight = [](int fontSize) { return static_cast<float>(fontSize); };
  return measurer;
}

void SetTextMeasurer(TextMeasurer measurer) { Measurer() = std::move(measurer); }

const TextMeasurer& CurrentTextMeasurer() { return Measurer(); }

TextLayout LayoutText(std::string_view text, int fontSize, float maxWidth) {
  return Wrapper(fontSize, maxWidth).Run(Tokenize(text));
}

float MeasureTextWidth(std::string_view text, int fontSize) { return LayoutText(text, fontSize, 0.0f).width; }

}  // namespace platform

#include "platform/widgets/TextLayout.h"

#include "platform/widgets/ColorCodes.h"
#include "platform/widgets/Utf8.h"

#include <algorithm>

namespace platform {
namespace {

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

void Tokenize(std::string_view text, std::vector<Token>& tokens) {
  tokens.clear();
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    if (const size_t code = ColorCodeLength(text, pos); code != 0) {
      pos += code;
      tokens.push_back({text.substr(start, code), false, false, false});
      continue;
    }
    const char32_t c = DecodeUtf8(text, pos);
    tokens.push_back({text.substr(start, pos - start), c != '\n', c == ' ', c == '\n'});
  }
}

// Lays out into a layout it is given, reusing its lines' buffers, so a label whose text
// changes every frame (a clock) allocates nothing once its lines have been as long.
class Wrapper {
 public:
  Wrapper(int fontSize, float maxWidth, TextLayout& out, std::string& scratch)
      : m_FontSize(fontSize), m_MaxWidth(maxWidth), m_Layout(out), m_Scratch(scratch) {
    m_Layout.width = 0.0f;
    m_Layout.height = 0.0f;
  }

  void Run(const std::vector<Token>& tokens) {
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
    EmitLine(tokens, lineStart, tokens.size());
    m_Layout.lines.resize(m_Lines);
    m_Layout.height = static_cast<float>(m_Lines) * Measurer().LineHeight(m_FontSize);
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
    if (m_Lines == m_Layout.lines.size()) m_Layout.lines.emplace_back();
    std::string& line = m_Layout.lines[m_Lines++];
    line.clear();
    for (size_t i = begin; i < end; ++i) line.append(tokens[i].bytes);
    m_Layout.width = std::max(m_Layout.width, VisibleWidth(tokens, begin, end));
  }

  int m_FontSize;
  float m_MaxWidth;
  TextLayout& m_Layout;
  std::string& m_Scratch;
  size_t m_Lines = 0;
};

// The tokens and measuring text of the layout under way: texts are laid out on the main
// thread, one at a time, and these keep their room between layouts.
struct LayoutScratch {
  std::vector<Token> tokens;
  std::string text;
};

LayoutScratch& Scratch() {
  thread_local LayoutScratch scratch;
  return scratch;
}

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

void LayoutText(std::string_view text, int fontSize, float maxWidth, TextLayout& out) {
  LayoutScratch& scratch = Scratch();
  Tokenize(text, scratch.tokens);
  Wrapper(fontSize, maxWidth, out, scratch.text).Run(scratch.tokens);
}

TextLayout LayoutText(std::string_view text, int fontSize, float maxWidth) {
  TextLayout layout;
  LayoutText(text, fontSize, maxWidth, layout);
  return layout;
}

float MeasureTextWidth(std::string_view text, int fontSize) { return LayoutText(text, fontSize, 0.0f).width; }

}  // namespace platform

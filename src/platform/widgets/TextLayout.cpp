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

// Characters a line may not start with: closing brackets and quotes, sentence and clause
// marks, and the marks that belong to the character before them.
bool MayStartLine(char32_t c) {
  static constexpr std::u32string_view CONST_Closing =
      U"\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\u300D\u300F\uFF09\u3011\u3015\u3009\u300B"
      U"\uFE42\uFE44\u2019\u201D\u2026\u2025\u30FC\uFF5E\u00B7\u30FB\uFF05\uFF3D\uFF5D"
      U",.!?:;)]}%";
  return CONST_Closing.find(c) == std::u32string_view::npos;
}

// Characters a line may not end with: opening brackets and quotes.
bool MayEndLine(char32_t c) {
  static constexpr std::u32string_view CONST_Opening =
      U"\u300C\u300E\uFF08\u3010\u3014\u3008\u300A\uFE41\uFE43\u2018\u201C\uFF3B\uFF5B([{";
  return CONST_Opening.find(c) == std::u32string_view::npos;
}

// One character or one colour code of the text.
struct Token {
  std::string_view bytes;
  char32_t character = 0;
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
      tokens.push_back({text.substr(start, code), 0, false, false, false});
      continue;
    }
    const char32_t c = DecodeUtf8(text, pos);
    tokens.push_back({text.substr(start, pos - start), c, c != '\n', c == ' ', c == '\n'});
  }
}

// One printed line: tokens [begin, end). `betweenCharacters` marks a break inside a run of
// characters, which the line-breaking rules may move.
struct LineRange {
  size_t begin = 0;
  size_t end = 0;
  bool betweenCharacters = false;
};

// Lays out into a layout it is given, reusing its lines' buffers, so a label whose text
// changes every frame (a clock) allocates nothing once its lines have been as long.
class Wrapper {
 public:
  Wrapper(const std::vector<Token>& tokens, int fontSize, float maxWidth, std::vector<LineRange>& lines,
          std::string& scratch)
      : m_Tokens(tokens), m_FontSize(fontSize), m_MaxWidth(maxWidth), m_Lines(lines), m_Scratch(scratch) {
    m_Lines.clear();
  }

  void Run(TextLayout& layout) {
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;
    for (size_t i = 0; i < m_Tokens.size(); ++i) {
      const Token& token = m_Tokens[i];
      if (token.lineBreak) {
        AddLine(lineStart, i, false);
        lineStart = i + 1;
        lastSpace = SIZE_MAX;
        continue;
      }
      if (!token.visible || m_MaxWidth <= 0.0f) continue;
      if (VisibleWidth(lineStart, i + 1) <= m_MaxWidth || !HasVisible(lineStart, i)) {
        if (token.space) lastSpace = i;
        continue;
      }
      if (token.space) {
        // The space that overflows becomes the break itself.
        AddLine(lineStart, i, false);
        lineStart = i + 1;
      } else if (lastSpace != SIZE_MAX) {
        AddLine(lineStart, lastSpace, false);
        lineStart = lastSpace + 1;
        // The word carried over may still be too wide with this character.
        if (VisibleWidth(lineStart, i + 1) > m_MaxWidth && HasVisible(lineStart, i)) {
          lineStart = BreakBetweenCharacters(lineStart, i);
        }
      } else {
        lineStart = BreakBetweenCharacters(lineStart, i);
      }
      // No space is left on the new line: it starts after the break or at this character.
      lastSpace = SIZE_MAX;
    }
    AddLine(lineStart, m_Tokens.size(), false);
    AvoidOneCharacterLastLine();

    layout.width = 0.0f;
    if (layout.lines.size() < m_Lines.size()) layout.lines.resize(m_Lines.size());
    for (size_t n = 0; n < m_Lines.size(); ++n) {
      std::string& text = layout.lines[n];
      text.clear();
      for (size_t i = m_Lines[n].begin; i < m_Lines[n].end; ++i) text.append(m_Tokens[i].bytes);
      layout.width = std::max(layout.width, VisibleWidth(m_Lines[n].begin, m_Lines[n].end));
    }
    layout.lines.resize(m_Lines.size());
    layout.height = static_cast<float>(m_Lines.size()) * Measurer().LineHeight(m_FontSize);
  }

 private:
  bool HasVisible(size_t begin, size_t end) const {
    return std::any_of(m_Tokens.begin() + static_cast<std::ptrdiff_t>(begin),
                       m_Tokens.begin() + static_cast<std::ptrdiff_t>(end),
                       [](const Token& t) { return t.visible; });
  }

  size_t CountVisible(size_t begin, size_t end) const {
    return static_cast<size_t>(std::count_if(m_Tokens.begin() + static_cast<std::ptrdiff_t>(begin),
                                             m_Tokens.begin() + static_cast<std::ptrdiff_t>(end),
                                             [](const Token& t) { return t.visible; }));
  }

  float VisibleWidth(size_t begin, size_t end) {
    m_Scratch.clear();
    for (size_t i = begin; i < end; ++i) {
      if (m_Tokens[i].visible) m_Scratch.append(m_Tokens[i].bytes);
    }
    return Measurer().LineWidth(m_Scratch, m_FontSize);
  }

  void AddLine(size_t begin, size_t end, bool betweenCharacters) {
    m_Lines.push_back({begin, end, betweenCharacters});
  }

  // Whether a line may end before token `at` (the next line starting there): not before
  // closing punctuation, not after opening punctuation.
  bool MayBreakBefore(size_t at) const {
    size_t after = at;
    while (after < m_Tokens.size() && !m_Tokens[after].visible) ++after;
    size_t before = at;
    while (before > 0 && !m_Tokens[before - 1].visible) --before;
    if (after < m_Tokens.size() && !MayStartLine(m_Tokens[after].character)) return false;
    if (before > 0 && !MayEndLine(m_Tokens[before - 1].character)) return false;
    return true;
  }

  // The visible token before `at` that still leaves a visible one in [floor, it), or `at`
  // when there is none.
  size_t PreviousVisible(size_t at, size_t floor) const {
    for (size_t i = at; i > floor;) {
      --i;
      if (m_Tokens[i].visible) return HasVisible(floor, i) ? i : at;
    }
    return at;
  }

  // Ends the line [lineStart, at) and returns where the next starts. The break moves back
  // over as many characters as the rules need, keeping at least one on the line; a line
  // with no allowed break breaks where it overflowed.
  size_t BreakBetweenCharacters(size_t lineStart, size_t at) {
    size_t breakAt = at;
    while (!MayBreakBefore(breakAt)) {
      const size_t earlier = PreviousVisible(breakAt, lineStart);
      if (earlier == breakAt) {
        breakAt = at;
        break;
      }
      breakAt = earlier;
    }
    AddLine(lineStart, breakAt, true);
    return breakAt;
  }

  // A last line of one wide character, after a break between characters, takes one more
  // from the line above when that line keeps two and the rules allow the new break.
  void AvoidOneCharacterLastLine() {
    if (m_Lines.size() < 2) return;
    LineRange& above = m_Lines[m_Lines.size() - 2];
    LineRange& last = m_Lines.back();
    if (!above.betweenCharacters || CountVisible(last.begin, last.end) != 1) return;
    const auto lone = std::find_if(m_Tokens.begin() + static_cast<std::ptrdiff_t>(last.begin),
                                   m_Tokens.begin() + static_cast<std::ptrdiff_t>(last.end),
                                   [](const Token& t) { return t.visible; });
    if (!IsWideCharacter(lone->character)) return;
    const size_t breakAt = PreviousVisible(above.end, above.begin);
    // Only a CJK character moves: a Latin one would be torn from its word.
    if (breakAt == above.end || !IsWideCharacter(m_Tokens[breakAt].character) ||
        CountVisible(above.begin, breakAt) < 2 || !MayBreakBefore(breakAt) ||
        VisibleWidth(breakAt, last.end) > m_MaxWidth)
      return;
    above.end = breakAt;
    last.begin = breakAt;
  }

  const std::vector<Token>& m_Tokens;
  int m_FontSize;
  float m_MaxWidth;
  std::vector<LineRange>& m_Lines;
  std::string& m_Scratch;
};

// The tokens, line ranges and measuring text of the layout under way: texts are laid out
// on the main thread, one at a time, and these keep their room between layouts.
struct LayoutScratch {
  std::vector<Token> tokens;
  std::vector<LineRange> lines;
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
  Wrapper(scratch.tokens, fontSize, maxWidth, scratch.lines, scratch.text).Run(out);
}

TextLayout LayoutText(std::string_view text, int fontSize, float maxWidth) {
  TextLayout layout;
  LayoutText(text, fontSize, maxWidth, layout);
  return layout;
}

float MeasureTextWidth(std::string_view text, int fontSize) { return LayoutText(text, fontSize, 0.0f).width; }

}  // namespace platform

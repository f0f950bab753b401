#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/ColorCodes.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextLayout.h"
#include "platform/widgets/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const std::string CONST_Ni = "\xE4\xBD\xA0";   // a CJK ideograph
const std::string CONST_Hao = "\xE5\xA5\xBD";  // another

TEST(ColorCodesTest, StripsOnlyWellFormedCodes) {
  EXPECT_EQ(StripColorCodes("[00FF00]Go[-] now"), "Go now");
  EXPECT_EQ(StripColorCodes("[ff0000]red"), "red");
  // Five digits, a G that is no hex digit and a missing bracket each leave the text as it was.
  EXPECT_EQ(StripColorCodes("[12345]x[GG0000]y[-"), "[12345]x[GG0000]y[-");
  EXPECT_EQ(StripColorCodes("(money) [x]"), "(money) [x]");
}

TEST(ColorCodesTest, RunsFollowANestedColourStack) {
  // Each [-] goes back to the colour below: d is red again and e has none. One [-] too many leaves
  // the stack empty, and f is still a run of its own.
  const auto runs = SplitColorRuns("a[FF0000]b[00FF00]c[-]d[-]e[-]f");
  const std::vector<ColorRun> expected{{"a", std::nullopt}, {"b", 0xFF0000u},    {"c", 0x00FF00u},
                                       {"d", 0xFF0000u},    {"e", std::nullopt}, {"f", std::nullopt}};
  EXPECT_EQ(runs, expected);
}

TEST(Utf8Test, CountsAndCutsByCharacter) {
  const std::string mixed = "a" + CONST_Ni + "b" + CONST_Hao;
  EXPECT_EQ(CountUtf8Characters(mixed), 4u);
  // Two characters, but four bytes: one for the letter and three for the ideograph.
  EXPECT_EQ(Utf8Prefix(mixed, 2), "a" + CONST_Ni);
  EXPECT_EQ(Utf8Prefix(mixed, 10), mixed);
  // A stray continuation byte is one character, never a read past the end.
  EXPECT_EQ(CountUtf8Characters("\x80z\xE4\xBD"), 4u);
  // Overlong forms and encoded surrogates are not characters: each byte stands alone, as
  // the JSON reader refuses them too.
  EXPECT_EQ(CountUtf8Characters("\xC0\xAF"), 2u);
  EXPECT_EQ(CountUtf8Characters("\xED\xA0\x80"), 3u);
  size_t pos = 0;
  EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98\x80", pos), U'\U0001F600');
  EXPECT_EQ(pos, 4u);
}

TEST(TextLayoutTest, FixedMetricCountsWideCharactersTwice) {
  // The fixed metric gives a Latin letter half the font size and a wide character all of it: 4 *
  // 10 and 2 * 20 both make 40. Over several lines the widest counts, 6 * 5 = 30.
  SetTextMeasurer(FixedTextMeasurer());
  EXPECT_FLOAT_EQ(MeasureTextWidth("abcd", 20), 40.0f);
  EXPECT_FLOAT_EQ(MeasureTextWidth(CONST_Ni + CONST_Hao, 20), 40.0f);
  EXPECT_FLOAT_EQ(MeasureTextWidth("[FF0000]ab[-]", 20), 20.0f);
  EXPECT_FLOAT_EQ(MeasureTextWidth("ab\nabcdef", 10), 30.0f);
}

TEST(TextLayoutTest, WrapsAtSpacesAndBetweenWideCharacters) {
  SetTextMeasurer(FixedTextMeasurer());
  // 10 units per Latin letter, 100 units wide: ten letters a line.
  auto layout = LayoutText("hello there world", 20, 100.0f);
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"hello", "there", "world"}));
  EXPECT_FLOAT_EQ(layout.height, 60.0f);
  layout = LayoutText("abcdefghijkl", 20, 100.0f);
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"abcdefghij", "kl"}));
  // A carried-over word that still overflows with a wide character breaks before it.
  layout = LayoutText(" bcdefgh" + CONST_Ni, 20, 80.0f);
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"", "bcdefgh", CONST_Ni}));
  EXPECT_FLOAT_EQ(layout.width, 70.0f);
  std::string eight;
  for (int i = 0; i < 4; ++i) eight += CONST_Ni + CONST_Hao;
  layout = LayoutText(eight, 20, 100.0f);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(CountUtf8Characters(layout.lines[0]), 5u);
  EXPECT_FLOAT_EQ(layout.width, 100.0f);
}

// The CJK line-breaking rules, as a table: "H" stands for an ideograph and the width is
// in ideographs (20 units each at size 20); '|' in the expectation separates the lines.
struct KinsokuCase {
  const char* text;
  int widthInCharacters;
  const char* lines;
};

std::string Ideographs(std::string_view pattern) {
  std::string text;
  for (const char c : pattern) text += c == 'H' ? CONST_Ni : std::string(1, c);
  return text;
}

TEST(TextLayoutTest, CjkBreaksKeepPunctuationWithItsCharacter) {
  SetTextMeasurer(FixedTextMeasurer());
  const KinsokuCase cases[] = {
      // Closing marks never start a line: the character before goes down with them.
      {"HHHH。HH", 4, "HHH|H。HH"},
      {"HHHH！HH", 4, "HHH|H！HH"},
      {"HHHH，HHH", 4, "HHH|H，H|HH"},  // (and no lone last character)
      {"HHHH」HH", 4, "HHH|H」HH"},
      {"HHHH……", 4, "HHH|H……"},
      // Two closing marks in a row: both go down with the character before them.
      {"HHHH」。H", 4, "HHH|H」。H"},
      // An opening mark never ends a line: it goes down with what it opens.
      {"HHH「HHH", 4, "HHH|「HHH"},
      // A colour code between the character and its mark does not split them.
      {"HHHH[FF0000]。[-]HH", 4, "HHH|H[FF0000]。[-]HH"},
      // A line of nothing but marks breaks where it overflows (no way to do better).
      {"。。。", 2, "。。|。"},
      // A last line of one character takes one more from the line above.
      {"HHHHH", 4, "HHH|HH"},
      {"HHHHHHHHH", 4, "HHHH|HHH|HH"},
      // ... unless the line above would keep only one.
      {"HHH", 2, "HH|H"},
      // ... or the new break would start a line with a closing mark.
      {"HHH。H", 4, "HHH。|H"},
      // Line breaks in the text and breaks at spaces are the writer's: left as they are.
      {"HHH\nH", 4, "HHH|H"},
      {"abcdefgh i", 4, "abcdefgh|i"},
  };
  for (const KinsokuCase& c : cases) {
    const std::string text = Ideographs(c.text);
    std::string joined;
    for (const std::string& line :
         LayoutText(text, 20, 20.0f * static_cast<float>(c.widthInCharacters)).lines)
      joined += (joined.empty() ? "" : "|") + line;
    EXPECT_EQ(joined, Ideographs(c.lines)) << "text " << c.text << " in " << c.widthInCharacters;
  }
}

TEST(LabelTest, ShrinkContentPrintsSmallerUntilTheTextFitsButNoSmallerThanItsFloor) {
  SetTextMeasurer(FixedTextMeasurer());
  SceneHarness harness;
  GameObject& object = GameObject::Create("Card");
  auto& label = object.AddComponent<Label>();
  label.SetFontSize(20);
  label.SetDimensions(100.0f, 40.0f);
  label.SetOverflow(LabelOverflow::ShrinkContent);
  label.SetMinFontSize(10);
  struct Case {
    std::string text;
    int printed;
    size_t lines;
  };
  const Case cases[] = {
      {"short", 20, 1},                       // fits as it is
      {"one two three four five", 15, 2},     // three lines at 16 and above, two at 15
      {std::string(100, 'x'), 10, 5},         // would need less than 10: stops there, overflowing
      {"abcdefghijklmnopqrstuvwxyz", 15, 2},  // one long word, broken between letters
  };
  for (const Case& c : cases) {
    label.SetText(c.text);
    EXPECT_EQ(label.PrintedFontSize(), c.printed) << c.text;
    EXPECT_EQ(label.Layout().lines.size(), c.lines) << c.text;
    EXPECT_EQ(label.FontSize(), 20);
    EXPECT_FLOAT_EQ(label.Height(), 40.0f);
  }
  // Other overflows print at the font size.
  label.SetOverflow(LabelOverflow::ClampContent);
  EXPECT_EQ(label.PrintedFontSize(), 20);
}

TEST(TextLayoutTest, ColourCodesStayInTheirLineAndCostNothing) {
  SetTextMeasurer(FixedTextMeasurer());
  const auto layout = LayoutText("[00FF00]aaaa[-] bbbb\ncc", 20, 60.0f);
  EXPECT_EQ(layout.lines, (std::vector<std::string>{"[00FF00]aaaa[-]", "bbbb", "cc"}));
  EXPECT_FLOAT_EQ(layout.width, 40.0f);
}

TEST(TextLayoutTest, MeasurerIsReplaceable) {
  TextMeasurer fake;
  fake.LineWidth = [](std::string_view line, int) { return static_cast<float>(line.size()) * 3.0f; };
  fake.LineHeight = [](int fontSize) { return fontSize * 1.5f; };
  SetTextMeasurer(fake);
  // A width of 0 means no wrapping: only the line break splits the text. The width is 3 * 3 = 9
  // and the height 2 * 15 = 30.
  const auto layout = LayoutText("ab\ncde", 10, 0.0f);
  EXPECT_FLOAT_EQ(layout.width, 9.0f);
  EXPECT_FLOAT_EQ(layout.height, 30.0f);
  SetTextMeasurer(FixedTextMeasurer());
}

}  // namespace
}  // namespace platform

#include "platform/widgets/Utf8.h"
#include "ui/UiTextNewLine.h"

#include <gtest/gtest.h>

namespace zantho {
namespace {

TEST(UiTextNewLineTest, TextsWhoseLastLineIsNotShortStayUnchanged) {
  // Fits on one line; runs 2.5 lines; exactly no width.
  EXPECT_EQ(UiTextNewLine::InsertNewLine(100.0f, 80.0f, "abcdefgh"), "abcdefgh");
  EXPECT_EQ(UiTextNewLine::InsertNewLine(100.0f, 250.0f, "abcdefghij"), "abcdefghij");
  EXPECT_EQ(UiTextNewLine::InsertNewLine(0.0f, 250.0f, "abc"), "abc");
  EXPECT_EQ(UiTextNewLine::InsertLastNewLine(100.0f, 250.0f, 10, "abcdefghij"), "abcdefghij");
}

TEST(UiTextNewLineTest, AShortLastLineGetsBreaksSpreadOverTheText) {
  // x = 205, w = 100: n = 2, remainder 5 < 10.
  // L = 20, p = 20 / 3 * 1 = 6 -> break at 6 + 2; L = 21, p = 21 / 3 * 2 = 14 -> break at 14 + 4.
  EXPECT_EQ(UiTextNewLine::InsertNewLine(100.0f, 205.0f, "abcdefghijklmnopqrst"), "abcdefgh\nijklmnopq\nrst");
  // Positions count characters: a wide text is cut between its characters (L = 4, p = 2,
  // p + 2 is not inside, so the break goes at p).
  const std::string wide = "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B";  // four ideographs
  EXPECT_EQ(UiTextNewLine::InsertNewLine(100.0f, 105.0f, wide),
            "\xE4\xB8\x80\xE4\xBA\x8C\n\xE4\xB8\x89\xE5\x9B\x9B");
}

TEST(UiTextNewLineTest, LastNewLineCutsBeforeTheEnd) {
  // r = 5, font 20: 5 / 20 = 0 -> at length - 3.
  EXPECT_EQ(UiTextNewLine::InsertLastNewLine(100.0f, 105.0f, 20, "abcdefghij"), "abcdefg\nhij");
  // A text shorter than the cut is left alone.
  EXPECT_EQ(UiTextNewLine::InsertLastNewLine(100.0f, 105.0f, 20, "ab"), "ab");
}

}  // namespace
}  // namespace zantho

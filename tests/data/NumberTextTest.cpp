/*
 * Runs tables of texts through the number parsers and checks both the answer and the value left
 * behind. Each output starts at -100, a value no good row yields, so an output touched by a failed
 * parse shows up.
 */
#include "data/NumberText.h"

#include <gtest/gtest.h>
#include <string_view>

namespace zantho {
namespace {

TEST(NumberTextTest, TablesAndCountersReadNumbersByOneRule) {
  struct Case {
    std::string_view text;
    bool isInt;
    int asInt;
    bool isFloat;
    float asFloat;
  };
  // Blanks and line ends around a number are accepted, but a second sign or a trailing letter is
  // not. 99999999999 is too large for an int yet reads as a float, while 1e39 is beyond the
  // largest float and fails instead of becoming infinity.
  const Case cases[] = {
      {"42", true, 42, true, 42.0f},   {" +7\r\n", true, 7, true, 7.0f},
      {"-3", true, -3, true, -3.0f},   {"2.5", false, 0, true, 2.5f},
      {"+-1", false, 0, false, 0.0f},  {"", false, 0, false, 0.0f},
      {"  ", false, 0, false, 0.0f},   {"12x", false, 0, false, 0.0f},
      {"inf", false, 0, false, 0.0f},  {"99999999999", false, 0, true, 99999999999.0f},
      {"1e39", false, 0, false, 0.0f},
  };
  for (const Case& c : cases) {
    int i = -100;
    float f = -100.0f;
    EXPECT_EQ(TryParseNumber(c.text, i), c.isInt) << c.text;
    EXPECT_EQ(i, c.isInt ? c.asInt : -100) << c.text;  // a failed parse leaves the value alone
    EXPECT_EQ(TryParseNumber(c.text, f), c.isFloat) << c.text;
    EXPECT_FLOAT_EQ(f, c.isFloat ? c.asFloat : -100.0f) << c.text;
    EXPECT_EQ(ParseIntOrZero(c.text), c.isInt ? c.asInt : 0) << c.text;
  }
}

TEST(NumberTextTest, TypedWholeNumbersTellNoNumberFromOneTooLarge) {
  struct Case {
    std::string_view text;
    NumberParse result;
    int value;  // what `out` holds afterwards (it starts at -100)
  };
  // 2147483647 is the largest int and the next number up is out of range. A text that is no number
  // is reported as such even when its digits are too large, as in "99999999999x".
  const Case cases[] = {
      {"12", NumberParse::Parsed, 12},
      {" -1 ", NumberParse::Parsed, -1},
      {"2147483647", NumberParse::Parsed, 2147483647},
      {"abc", NumberParse::NotANumber, -100},
      {"", NumberParse::NotANumber, -100},
      {"3.5", NumberParse::NotANumber, -100},
      {"2147483648", NumberParse::OutOfRange, -100},
      {"-99999999999999999999", NumberParse::OutOfRange, -100},
      {"99999999999x", NumberParse::NotANumber, -100},
  };
  for (const Case& c : cases) {
    int out = -100;
    EXPECT_EQ(ParseWholeNumber(c.text, out), c.result) << c.text;
    EXPECT_EQ(out, c.value) << c.text;
  }
}

}  // namespace
}  // namespace zantho

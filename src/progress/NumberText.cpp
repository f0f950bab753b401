/*
 * Turns counter texts into numbers. Both parsers trim the text first and accept the result only if
 * from_chars consumed all of it.
 */
#include "progress/NumberText.h"

#include <charconv>
#include <cmath>

namespace zantho {

namespace {

std::string_view TrimForNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars rejects a plus sign, so one is removed: "+5" gives 5, while "+-5" keeps its sign
  // and reads as 0.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace

int ParseIntOrZero(std::string_view text) {
  text = TrimForNumber(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

float ParseFloatOrZero(std::string_view text) {
  text = TrimForNumber(text);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", hence the finite check.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : 0.0f;
}

}  // namespace zantho

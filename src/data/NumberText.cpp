/*
 * Turns table text into numbers through one shared template, which trims, runs std::from_chars and
 * checks the outcome. The wrappers differ in how much of the verdict they pass on: all of it, a
 * bool, or 0 on failure.
 */
#include "data/NumberText.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace zantho {
namespace {

std::string_view TrimForNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // std::from_chars rejects a leading '+', so one is dropped; "+-5" keeps its plus and therefore
  // fails.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
NumberParse ParseClassified(std::string_view text, T& out) {
  text = TrimForNumber(text);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Tested before the range: "99999999999x" is NotANumber, while "99999999999" as an int is
  // OutOfRange.
  if (text.empty() || end != text.data() + text.size()) return NumberParse::NotANumber;
  if (ec == std::errc::result_out_of_range) return NumberParse::OutOfRange;
  if (ec != std::errc()) return NumberParse::NotANumber;
  if constexpr (std::is_floating_point_v<T>) {
    // std::from_chars accepts "inf" and "nan" for floats.
    if (!std::isfinite(value)) return NumberParse::NotANumber;
  }
  out = value;
  return NumberParse::Parsed;
}

template <class T>
bool ParseWhole(std::string_view text, T& out) {
  return ParseClassified(text, out) == NumberParse::Parsed;
}

}  // namespace

NumberParse ParseWholeNumber(std::string_view text, int& out) { return ParseClassified(text, out); }

bool TryParseNumber(std::string_view text, int& out) { return ParseWhole(text, out); }
bool TryParseNumber(std::string_view text, float& out) { return ParseWhole(text, out); }

int ParseIntOrZero(std::string_view text) {
  int value = 0;
  return TryParseNumber(text, value) ? value : 0;
}

float ParseFloatOrZero(std::string_view text) {
  float value = 0.0f;
  return TryParseNumber(text, value) ? value : 0.0f;
}

}  // namespace zantho

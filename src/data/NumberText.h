#pragma once
// Decimal texts in tables and counter stores: surrounding blanks and a leading '+' are
// allowed; anything else that is not wholly a (finite) number does not parse.

#include <string_view>

namespace zantho {

// What reading a typed or stored whole number gave: a number, no number at all, or a
// number the type cannot hold (which callers refuse rather than read as 0).
enum class NumberParse { Parsed, NotANumber, OutOfRange };

// Parsed sets `out`; otherwise `out` is left alone.
NumberParse ParseWholeNumber(std::string_view text, int& out);

// False, leaving `out` alone, when the text is not a number of that type.
bool TryParseNumber(std::string_view text, int& out);
bool TryParseNumber(std::string_view text, float& out);

// The number, or 0 when the text is not one.
int ParseIntOrZero(std::string_view text);
float ParseFloatOrZero(std::string_view text);

}  // namespace zantho

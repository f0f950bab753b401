#pragma once
// Decimal texts in tables and counter stores: surrounding blanks and a leading '+' are
// allowed; anything else that is not wholly a (finite) number does not parse.

#include <string_view>

namespace zantho {

// False, leaving `out` alone, when the text is not a number of that type.
bool TryParseNumber(std::string_view text, int& out);
bool TryParseNumber(std::string_view text, float& out);

// The number, or 0 when the text is not one.
int ParseIntOrZero(std::string_view text);
float ParseFloatOrZero(std::string_view text);

}  // namespace zantho

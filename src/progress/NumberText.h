#pragma once
// Decimal texts of the counter stores: surrounding blanks and a leading '+' are
// allowed, anything else that is not wholly a number reads as 0.

#include <string>
#include <string_view>

namespace zantho {

int ParseIntOrZero(std::string_view text);
float ParseFloatOrZero(std::string_view text);

}  // namespace zantho

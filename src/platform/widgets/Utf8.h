#pragma once
// Small UTF-8 helpers for measuring and cutting texts by character.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The code point starting at `pos` and the position after it; a byte that does not
// begin a well-formed sequence (overlong forms and surrogates included) counts as one
// character of its own (U+FFFD).
char32_t DecodeUtf8(std::string_view text, size_t& pos);
size_t CountUtf8Characters(std::string_view text);
// The first `count` characters of the text.
std::string_view Utf8Prefix(std::string_view text, size_t count);
// East Asian wide characters (CJK ideographs, kana, hangul, full-width forms),
// which take twice the width of a Latin letter.
bool IsWideCharacter(char32_t c);

}  // namespace platform

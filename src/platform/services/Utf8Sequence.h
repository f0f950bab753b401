#pragma once
// The one rule for well-formed UTF-8, shared by the JSON reader and writer and by the
// text helpers that count and cut characters.

#include <cstddef>

namespace platform {

// Length of the well-formed UTF-8 sequence at `p` (Unicode table 3-7), or 0 when malformed; p < end.
size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end);

}  // namespace platform

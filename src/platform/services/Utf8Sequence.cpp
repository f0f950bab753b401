/*
 * Judges one sequence by its first byte, which fixes both the length and the range allowed for the
 * second byte.
 */
#include "platform/services/Utf8Sequence.h"

namespace platform {

size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char b0 = p[0];
  const auto trailing = [&](size_t i, unsigned char low, unsigned char high) {
    // The bounds test comes first, so a sequence cut off at `end` gives 0.
    return p + i < end && p[i] >= low && p[i] <= high;
  };
  if (b0 < 0x80) return 1;
  if (b0 >= 0xC2 && b0 <= 0xDF) return trailing(1, 0x80, 0xBF) ? 2 : 0;
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    // E0 80 80 would be overlong and ED A0 80 a surrogate; both give 0.
    const unsigned char low = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = b0 == 0xED ? 0x9F : 0xBF;
    return trailing(1, low, high) && trailing(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    const unsigned char low = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = b0 == 0xF4 ? 0x8F : 0xBF;
    return trailing(1, low, high) && trailing(2, 0x80, 0xBF) && trailing(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

}  // namespace platform

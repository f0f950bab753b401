/*
 * Blends colours and converts them to and from hex text, with ToByte as the shared rounding to 8
 * bits.
 */
#include "platform/core/Color.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping comes first, so values outside the range give 0 or 255. 0.5 becomes 127.5 and rounds to
// 128.
int ToByte(float channel) {
  const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
  return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

// t is not clamped; values outside 0..1 run past the end colours.
Color Color::Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1, so six digits give an opaque colour: "FF8000" reads as 1, 128/255, 0, 1.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const int high = HexDigit(hex[i * 2]);
    const int low = HexDigit(hex[i * 2 + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
  char buffer[16];
  // The rounded alpha decides: 0.999 rounds to 255 and is written without alpha digits.
  if (ToByte(a) == 255) {
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
  } else {
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
  }
  return buffer;
}

bool Color::IsExactIn8Bit() const {
  for (float channel : {r, g, b, a}) {
    // This repeats FromHex's division, so its colours pass, while 0.5 fails against 128/255.
    if (static_cast<float>(ToByte(channel)) / 255.0f != channel) return false;
  }
  return true;
}

}  // namespace platform

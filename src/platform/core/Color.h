#pragma once
// A colour with float channels in [0, 1].

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color Lerp(const Color& from, const Color& to, float t);

  // "RRGGBB" or "RRGGBBAA", with or without a leading '#'; nothing when malformed.
  static std::optional<Color> FromHex(std::string_view hex);
  // "#RRGGBB", or "#RRGGBBAA" when not opaque.
  std::string ToHex() const;
  // Whether every channel is an exact 8-bit step (so ToHex loses nothing).
  bool IsExactIn8Bit() const;
};

}  // namespace platform

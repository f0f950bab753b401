#pragma once
// Inline colour codes in label texts: "[RRGGBB]" switches to a colour and "[-]"
// goes back to the colour before it. Anything else in brackets is plain text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The length of the colour code at `pos` ("[-]" or "[RRGGBB]"), or 0 when none starts there.
size_t ColorCodeLength(std::string_view text, size_t pos);
// The text without its colour codes, as the player reads it.
std::string StripColorCodes(std::string_view text);

// A piece of text in one colour; `rgb` is empty for the label's own colour.
struct ColorRun {
  std::string text;
  std::optional<uint32_t> rgb;
  bool operator==(const ColorRun&) const = default;
};
std::vector<ColorRun> SplitColorRuns(std::string_view text);

}  // namespace platform

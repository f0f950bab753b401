/*
 * Finds colour codes in label text and either drops them or turns them into coloured runs.
 * ColorCodeLength is the one test of what counts as a code, so stripping and splitting agree on
 * it.
 */
#include "platform/widgets/ColorCodes.h"

#include <cctype>
#include <charconv>

namespace platform {
namespace {

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

size_t ColorCodeLength(std::string_view text, size_t pos) {
  if (pos >= text.size() || text[pos] != '[') return 0;
  // substr stops at the end of the text, so a short tail simply fails to match.
  if (text.substr(pos, 3) == "[-]") return 3;
  if (pos + 8 > text.size() || text[pos + 7] != ']') return 0;
  for (size_t i = pos + 1; i < pos + 7; ++i) {
    if (!IsHex(text[i])) return 0;
  }
  return 8;
}

std::string StripColorCodes(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    if (const size_t code = ColorCodeLength(text, pos); code != 0) {
      pos += code;
    } else {
      plain.push_back(text[pos++]);
    }
  }
  return plain;
}

std::vector<ColorRun> SplitColorRuns(std::string_view text) {
  std::vector<ColorRun> runs;
  std::vector<uint32_t> stack;
  ColorRun current;
  // Closes the run in the colour it began with, then takes the stack's top for the next; it must
  // therefore follow the push or pop. Empty runs are dropped.
  const auto flush = [&] {
    if (!current.text.empty()) runs.push_back(current);
    current.text.clear();
    current.rgb = stack.empty() ? std::nullopt : std::optional<uint32_t>(stack.back());
  };
  for (size_t pos = 0; pos < text.size();) {
    const size_t code = ColorCodeLength(text, pos);
    if (code == 0) {
      current.text.push_back(text[pos++]);
      continue;
    }
    if (code == 3) {
      // A "[-]" with no colour open is swallowed without effect.
      if (!stack.empty()) stack.pop_back();
    } else {
      uint32_t rgb = 0;
      // "a[FF0000]b[-]c" gives "a" without a colour, "b" in 0xFF0000 and "c" without one.
      std::from_chars(text.data() + pos + 1, text.data() + pos + 7, rgb, 16);
      stack.push_back(rgb);
    }
    pos += code;
    flush();
  }
  flush();
  return runs;
}

}  // namespace platform

/*
 * Turns the names the game uses into files under the resources folder and measures WAV clips. The
 * three lookups share one helper that tries extensions in order and gives nothing when no file
 * matches, so a missing file is a result and not an exception. ReadWav loads a whole file and
 * walks its chunks, taking the format first because the sample data cannot be counted without it.
 */
#include "ArtFiles.h"

#include "ContentTree.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace zantho::art {

namespace {

// The order of the extensions is the order of preference: with both a .png and a .svg present, the
// .png wins. The name may hold a subfolder, as in "Portraits/OldMan". The error_code overload
// makes a failed file query count as not found instead of throwing.
std::optional<std::filesystem::path> FirstExisting(const std::filesystem::path& folder, std::string_view name,
                                                   std::initializer_list<std::string_view> extensions) {
  for (std::string_view extension : extensions) {
    const std::filesystem::path file = folder / (std::string(name) + std::string(extension));
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

// Reads a little-endian number from its highest byte down: 44 AC 00 00 in hex gives 0xAC44, or
// 44100. The caller must make sure that at + size lies within the bytes, and size is at most 4.
std::uint32_t Little(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace

std::optional<std::filesystem::path> SpriteFile(std::string_view name) {
  return FirstExisting(content::ResourcesRoot() / "sprites", name, {".png", ".svg"});
}

std::optional<std::filesystem::path> ClipFile(std::string_view name) {
  const std::filesystem::path folder = content::ResourcesRoot() / "audio";
  // The exact spelling is tried with both extensions before the lower-case one, so "Press.ogg" is
  // preferred to "press.wav" for the name "Press".
  if (auto file = FirstExisting(folder, name, {".wav", ".ogg"})) return file;
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return FirstExisting(folder, lower, {".wav", ".ogg"});
}

std::optional<std::filesystem::path> MaterialFile(std::string_view name) {
  return FirstExisting(content::ResourcesRoot() / "materials", name, {".material.json"});
}

std::optional<WavInfo> ReadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  // The first 12 bytes are "RIFF", a size and "WAVE". A file that could not be opened leaves no
  // bytes and ends here too.
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
    return std::nullopt;
  }
  WavInfo info;
  bool haveFormat = false;
  bool haveData = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
    const std::size_t size = Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk that claims more bytes than the file has left makes the whole file refused. The
    // reads below rely on this check to stay in bounds.
    if (body + size > bytes.size()) return std::nullopt;
    // The bit depth ends at byte 16 of the chunk, so a shorter format chunk is passed over.
    if (id == "fmt " && size >= 16) {
      info.format = static_cast<int>(Little(bytes, body, 2));
      info.channels = static_cast<int>(Little(bytes, body + 2, 2));
      info.rate = static_cast<int>(Little(bytes, body + 4, 4));
      info.bits = static_cast<int>(Little(bytes, body + 14, 2));
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      // Stereo at 16 bits takes 2 * 16 / 8 = 4 bytes a frame, so 400 bytes are 100 frames. A zero
      // here would divide by zero below.
      const int frameBytes = info.channels * info.bits / 8;
      if (frameBytes <= 0) return std::nullopt;
      info.frames = size / static_cast<std::size_t>(frameBytes);
      // Other bit depths still get their frame count, but peak, first and last stay 0.
      if (info.bits == 16 && size >= 2) {
        for (std::size_t i = body; i + 1 < body + size; i += 2) {
          // The cast restores the sign: 0xFFFF becomes -1. The peak is taken as an int because
          // -32768 turned positive does not fit 16 bits. Channels are not told apart.
          const auto sample = static_cast<std::int16_t>(Little(bytes, i, 2));
          info.peak = std::max(info.peak, sample < 0 ? -static_cast<int>(sample) : static_cast<int>(sample));
        }
        info.first = static_cast<std::int16_t>(Little(bytes, body, 2));
        info.last = static_cast<std::int16_t>(Little(bytes, body + size - 2, 2));
      }
      haveData = true;
    }
    // RIFF chunks start on even offsets, so an odd size is followed by a padding byte: a body at
    // 20 with size 5 puts the next chunk at 26.
    at = body + size + (size % 2);
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return info;
}

}  // namespace zantho::art

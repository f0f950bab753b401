#pragma once
// Where a name the game uses is packaged: sprites as resources/sprites/<name>.png or .svg,
// sound clips as resources/audio/<name>.wav or .ogg (the mixer also tries the name in lower
// case), materials as resources/materials/<name>.material.json.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace zantho::art {

std::optional<std::filesystem::path> SpriteFile(std::string_view name);
std::optional<std::filesystem::path> ClipFile(std::string_view name);
std::optional<std::filesystem::path> MaterialFile(std::string_view name);

// The format of a WAV file as its header states it, and what its samples hold.
struct WavInfo {
  int format = 0;  // 1: integer PCM
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::size_t frames = 0;
  int peak = 0;   // largest absolute 16-bit sample
  int first = 0;  // the first and last 16-bit samples
  int last = 0;
};

// Nothing when the file is not a RIFF/WAVE file with a format and a data chunk.
std::optional<WavInfo> ReadWav(const std::filesystem::path& file);

}  // namespace zantho::art

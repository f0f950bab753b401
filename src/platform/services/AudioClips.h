#pragma once
// Sound clips held in memory by name (clips that came in a content bundle rather than as
// packaged files). The window backend's mixer looks here before resources/audio/.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioClips {
 public:
  // The file bytes of a clip (a WAV or OGG file as stored); replaces a clip of that name.
  static void Add(std::string name, std::vector<std::uint8_t> bytes);
  // The bytes of the clip of that name; null when none was added.
  static std::shared_ptr<const std::vector<std::uint8_t>> Find(std::string_view name);
  // Counts additions, so a mixer knows when a clip it loaded before may have changed.
  static std::uint64_t Generation();
  static void Reset();
};

}  // namespace platform

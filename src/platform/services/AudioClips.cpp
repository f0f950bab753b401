/*
 * Keeps clip bytes in one process-wide map and counts its changes, so a reader can compare
 * generations to notice them.
 */
#include "platform/services/AudioClips.h"

#include <map>

namespace platform {
namespace {

struct State {
  std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>, std::less<>> clips;
  std::uint64_t generation = 0;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void AudioClips::Add(std::string name, std::vector<std::uint8_t> bytes) {
  S().clips.insert_or_assign(std::move(name),
                             std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
  ++S().generation;
}

std::shared_ptr<const std::vector<std::uint8_t>> AudioClips::Find(std::string_view name) {
  const auto it = S().clips.find(name);
  // Shared ownership keeps the bytes alive for the caller after a replacement or Reset.
  return it != S().clips.end() ? it->second : nullptr;
}

std::uint64_t AudioClips::Generation() { return S().generation; }

void AudioClips::Reset() {
  S().clips.clear();
  // Counts on instead of restarting at 0, so an earlier number does not come up again.
  ++S().generation;
}

}  // namespace platform

/*
 * Keeps one process-wide volume; writes are clamped, so 1.5 is stored as 1.
 */
#include "platform/world/AudioListener.h"

#include <algorithm>

namespace platform {
namespace {

float s_Volume = 1.0f;

}  // namespace

float AudioListener::Volume() { return s_Volume; }

void AudioListener::SetVolume(float volume) { s_Volume = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace platform

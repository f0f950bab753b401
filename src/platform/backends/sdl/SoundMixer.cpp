/*
 * Turns the clip lists of the scenes' audio sources into SDL_mixer playback. Update runs once per
 * frame: it applies a changed listener volume, gathers the sources, drops entries of dead ones and
 * hands newly listed clips to Play. Play gets its chunk from Clip, which caches lookups from
 * memory or disk by name. m_Sources remembers for each source how much of its list was handled and
 * which channel carries its loop.
 */
#include "platform/backends/sdl/SoundMixer.h"

#include "platform/core/GameObject.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AudioClips.h"
#include "platform/services/Log.h"
#include "platform/services/Resources.h"
#include "platform/world/AudioListener.h"
#include "platform/world/AudioSource.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <vector>

namespace platform {
namespace {

void CollectSources(const GameObject& root, std::vector<AudioSource*>& out) {
  for (AudioSource* source : root.GetComponentsInChildren<AudioSource>(true)) out.push_back(source);
}

Mix_Chunk* LoadFile(std::string_view name) {
  if (!IsSafeResourcePath(name)) return nullptr;
  static constexpr std::array<std::string_view, 2> CONST_Extensions{".wav", ".ogg"};
  std::string lower(name);
  // The lambda takes unsigned char because tolower is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The name as given comes before its lowercase form: "Door" tries Door.wav, Door.ogg, door.wav,
  // door.ogg. An unreadable file is logged and the search goes on.
  for (const std::string& candidate : {std::string(name), lower}) {
    for (std::string_view extension : CONST_Extensions) {
      const std::filesystem::path file = Resources::Root() / "audio" / (candidate + std::string(extension));
      std::error_code error;
      if (!std::filesystem::is_regular_file(file, error)) continue;
      if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str())) return chunk;
      Log::Warning("sound unreadable: " + file.string() + ": " + Mix_GetError());
    }
  }
  return nullptr;
}

}  // namespace

SoundMixer::~SoundMixer() {
  if (!m_Open) return;
  // Playback stops before the chunks are freed, and they are freed before the audio device closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : m_Clips) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundMixer::Open() {
  if (m_Open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("no audio device, sounds are off: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Up to 16 sounds play at once; Play drops a further one when no channel is free.
  Mix_AllocateChannels(16);
  m_Open = true;
  return true;
}

// The mixer owns the chunk; the pointer holds only until AudioClips changes its generation.
Mix_Chunk* SoundMixer::Clip(std::string_view name) {
  if (m_ClipsGeneration != AudioClips::Generation()) {
    // Clips in memory may have been added or replaced: forget what was looked up.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : m_Clips) {
      if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    m_Clips.clear();
    m_ClipsGeneration = AudioClips::Generation();
  }
  auto it = m_Clips.find(name);
  if (it != m_Clips.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto bytes = AudioClips::Find(name)) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The 1 makes SDL_mixer close the stream, also when loading fails.
    chunk = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (chunk == nullptr) Log::Warning("sound unreadable: " + std::string(name) + ": " + Mix_GetError());
  }
  if (chunk == nullptr) chunk = LoadFile(name);
  if (chunk == nullptr) Log::Warning("sound missing: " + std::string(name));
  // A miss is stored as null too, so later calls neither search the disk nor log again.
  m_Clips.emplace(std::string(name), chunk);
  return chunk;
}

void SoundMixer::Play(Watched& watched, const AudioSource& source, const std::string& clip) {
  // Counted before the checks, so the number also rises without a device.
  ++m_PlayedCount;
  if (!m_Open) return;
  Mix_Chunk* chunk = Clip(clip);
  if (chunk == nullptr) return;
  // A looping source's own clip loops; one-shots and other clips play once.
  const bool loops = source.Loop() && clip == source.Clip();
  // The first -1 picks any free channel; as a loop count, -1 repeats endlessly and 0 plays once.
  const int channel = Mix_PlayChannel(-1, chunk, loops ? -1 : 0);
  if (channel < 0) return;
  Mix_Volume(channel, ChannelVolume(source));
  if (loops) {
    // A source has one loop channel, so a new loop replaces the one before.
    if (watched.loopChannel >= 0) Mix_HaltChannel(watched.loopChannel);
    watched.loopChannel = channel;
  }
}

int SoundMixer::ChannelVolume(const AudioSource& source) {
  // MIX_MAX_VOLUME is 128, so source 0.5 under listener 0.5 gives 32.
  return static_cast<int>(std::clamp(source.Volume(), 0.0f, 1.0f) * AudioListener::Volume() * MIX_MAX_VOLUME);
}

void SoundMixer::Update() {
  // The listener's volume reaches what is already playing: the loops follow it, and
  // silence stops every channel's sound at once.
  if (m_Open && AudioListener::Volume() != m_ListenerVolume) {
    // Channel -1 means all of them, which also reaches one-shots, whose channels are not
    // remembered.
    if (AudioListener::Volume() <= 0.0f) Mix_Volume(-1, 0);
    for (auto& [source, watched] : m_Sources) {
      if (watched.loopChannel >= 0 && watched.source.Get() != nullptr)
        Mix_Volume(watched.loopChannel, ChannelVolume(*watched.source.Get()));
    }
  }
  m_ListenerVolume = AudioListener::Volume();
  std::vector<AudioSource*> sources;
  for (const auto& scene : SceneManager::OpenScenes()) {
    for (const GameObject* root : scene->RootObjects()) CollectSources(*root, sources);
  }
  for (const GameObject* root : SceneManager::KeptScene().RootObjects()) CollectSources(*root, sources);

  // Sources gone since the last frame: their looping clip stops with them.
  for (auto it = m_Sources.begin(); it != m_Sources.end();) {
    if (it->second.source.Get() == nullptr) {
      if (m_Open && it->second.loopChannel >= 0) Mix_HaltChannel(it->second.loopChannel);
      it = m_Sources.erase(it);
    } else {
      ++it;
    }
  }
  for (AudioSource* source : sources) {
    auto [it, added] = m_Sources.try_emplace(source, Watched{Weak<AudioSource>(source)});
    Watched& watched = it->second;
    const auto& played = source->PlayedClips();
    // With seen at 2 and five clips listed, entries 2, 3 and 4 are played.
    for (std::size_t i = watched.seen; i < played.size(); ++i) Play(watched, *source, played[i]);
    // Moves on even while the device is closed, so opening it later does not replay a backlog.
    watched.seen = played.size();
    if (watched.loopChannel >= 0 && !source->IsPlaying()) {
      if (m_Open) Mix_HaltChannel(watched.loopChannel);
      watched.loopChannel = -1;
    }
  }
}

}  // namespace platform

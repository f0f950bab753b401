// Sound sources' clips reach the mixer: from resources/audio, from memory (a bundle's
// bytes), and a missing or broken clip is logged once and stays silent.

#include "platform/backends/headless/SceneHarness.h"
#include "platform/backends/sdl/SoundMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessState.h"
#include "platform/services/AudioClips.h"
#include "platform/time/EngineResets.h"
#include "platform/world/AudioSource.h"
#include "platform/world/WorldRegistration.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace platform::test {
namespace {

// A short mono 16-bit WAV file: a header and `samples` of a square wave.
std::vector<std::uint8_t> WavBytes(int samples) {
  // Builds a 44-byte header followed by two bytes per sample. For 2000 samples the data chunk is
  // 4000 bytes, the RIFF size field 4036 and the whole file 4044.
  std::vector<std::uint8_t> bytes;
  auto put32 = [&](std::uint32_t v) {
    // WAV numbers are stored lowest byte first; shifting gives that order on every host.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  // Takes exactly four characters, so the literal's terminator stays out and "fmt " needs its
  // trailing space.
  auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
  const std::uint32_t dataSize = static_cast<std::uint32_t>(samples) * 2;
  tag("RIFF");
  // The size counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
  // chunk's header, then the samples.
  put32(36 + dataSize);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(22050);
  put32(22050 * 2);
  put16(2);
  put16(16);
  tag("data");
  put32(dataSize);
  // Fifty samples high and fifty low make a period of 100, about 220 Hz at this rate.
  for (int i = 0; i < samples; ++i) put16(static_cast<std::uint16_t>((i / 50) % 2 == 0 ? 8000 : -8000));
  return bytes;
}

int CountLines(const LogCapture& log, const std::string& text) {
  int count = 0;
  for (const LogLine& line : log.Lines()) count += line.text == text;
  return count;
}

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the mixer opens, because SDL picks its audio driver then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RegisterEngineResets();
    RegisterWorldComponents();
    ProcessState::ResetAll();
    m_Harness = std::make_unique<SceneHarness>();
    ASSERT_TRUE(m_Mixer.Open()) << "the silent audio device does not open";
    GameObject& object = GameObject::Create("Speaker");
    m_Source = &object.AddComponent<AudioSource>();
  }
  void TearDown() override { ProcessState::ResetAll(); }

  // Members are destroyed in reverse order, so the mixer goes before the harness.
  std::unique_ptr<SceneHarness> m_Harness;
  SoundMixer m_Mixer;
  AudioSource* m_Source = nullptr;
};

TEST_F(SoundTest, ClipsStartedBySourcesArePlayedOnceEach) {
  AudioClips::Add("Tone", WavBytes(2000));
  m_Source->SetClip("Tone");
  m_Source->Play();
  m_Source->PlayOneShot("Tone");
  m_Mixer.Update();
  EXPECT_EQ(m_Mixer.PlayedCount(), 2u);
  m_Mixer.Update();  // nothing new started
  EXPECT_EQ(m_Mixer.PlayedCount(), 2u);
  EXPECT_NE(m_Mixer.Clip("Tone"), nullptr);
  EXPECT_EQ(m_Harness->Log().Count(LogLevel::Warning), 0);
}

TEST_F(SoundTest, PackagedClipsAreFoundByNameInAnyCase) {
  // The generated clips are named in lower case; scenes may name them capitalised.
  EXPECT_NE(m_Mixer.Clip("press"), nullptr);
  EXPECT_NE(m_Mixer.Clip("Press"), nullptr);
}

TEST_F(SoundTest, MissingAndBrokenClipsAreLoggedOnceAndStaySilent) {
  AudioClips::Add("Broken", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
  // Three rounds of two requests give the 6 expected below: a silent clip still counts as played,
  // while its log line must not repeat.
  for (int i = 0; i < 3; ++i) {
    m_Source->PlayOneShot("NoSuchClip");
    m_Source->PlayOneShot("Broken");
    m_Mixer.Update();
  }
  EXPECT_EQ(m_Mixer.PlayedCount(), 6u);
  EXPECT_EQ(m_Mixer.Clip("NoSuchClip"), nullptr);
  // The broken clip gets two lines, one for being unreadable and one for being missing.
  EXPECT_EQ(CountLines(m_Harness->Log(), "sound missing: NoSuchClip"), 1);
  EXPECT_EQ(CountLines(m_Harness->Log(), "sound missing: Broken"), 1);
  EXPECT_TRUE(m_Harness->Log().ContainsPrefix("sound unreadable: Broken: "));
}

TEST_F(SoundTest, AClipAddedLaterReplacesWhatWasLookedUp) {
  // This failed lookup must not be remembered once the clip has been added.
  EXPECT_EQ(m_Mixer.Clip("Late"), nullptr);
  AudioClips::Add("Late", WavBytes(500));
  EXPECT_NE(m_Mixer.Clip("Late"), nullptr);
}

}  // namespace
}  // namespace platform::test

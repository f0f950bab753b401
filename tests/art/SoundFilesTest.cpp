#include "ArtFiles.h"
#include "ArtUses.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace zantho::art {
namespace {

// Every clip the game plays is mono 16-bit PCM at 44.1 kHz, audible, not clipped, and starts
// and ends near silence (a clip that stops mid-wave clicks).
TEST(SoundFiles, ClipsAreShortAudiblePcm) {
  const ArtUses uses = CollectAll();
  std::set<std::filesystem::path> files;
  for (const NameUse& clip : uses.clips) {
    if (auto file = ClipFile(clip.name); file && file->extension() == ".wav") files.insert(*file);
  }
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const auto wav = ReadWav(file);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->rate, 44100);
    EXPECT_EQ(wav->bits, 16);
    const double seconds = static_cast<double>(wav->frames) / 44100.0;
    EXPECT_GT(seconds, 0.01);
    EXPECT_LT(seconds, 10.0);  // sound effects are short; a music loop runs a few seconds
    EXPECT_GT(wav->peak, 3000);
    EXPECT_LT(wav->peak, 32000);
    EXPECT_LT(std::abs(wav->first), 600);
    EXPECT_LT(std::abs(wav->last), 600);
  }
}

TEST(SoundFiles, ReaderRefusesWhatIsNotWave) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zantho_art_not_a_wave.wav";
  {
    std::ofstream out(file, std::ios::binary);
    out << "RIFF\x10\0\0\0WAVEjunk\x02\0\0\0ab";
  }
  EXPECT_FALSE(ReadWav(file).has_value());
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace zantho::art

// The bundle file: what is written reads back, and anything malformed is refused whole.

#include "BundleTestSupport.h"

#include "platform/bundles/BundleAssets.h"
#include "platform/bundles/BundleFile.h"
#include "platform/services/Log.h"

#include <functional>
#include <gtest/gtest.h>

namespace zantho {
namespace {

using platform::BundleAssetKind;
using platform::BundleFile;

// The audio bytes contain zeros, so their length of 8 is given explicitly; a plain literal would
// end after "RIFF". The empty asset is not last, which matters to the truncation test: cutting the
// final byte has to remove real data.
std::string Sample() {
  return test::MakeBundle({{"StrategyList", BundleAssetKind::Text, "1\tRap\n2\tJoke\n"},
                           {"ZanthoAudio", BundleAssetKind::Audio, std::string("RIFF\0\0\xff\x01", 8)},
                           {"Empty", BundleAssetKind::Text, ""},
                           {"Flames", BundleAssetKind::Template, R"({"objects":[{"name":"Flames"}]})"}});
}

// Overwrites four bytes in place, lowest byte first, whatever the machine's own order. The value
// 0x00ffffff becomes ff ff ff 00. The caller must leave room for four bytes after `at`.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

TEST(BundleFileTest, WhatIsWrittenReadsBackInOrder) {
  const std::string bytes = Sample();
  const auto file = BundleFile::Read(bytes, "sample");
  ASSERT_TRUE(file);
  ASSERT_EQ(file->Assets().size(), 4u);
  EXPECT_EQ(file->Assets()[0].name, "StrategyList");
  EXPECT_EQ(file->Assets()[0].bytes, "1\tRap\n2\tJoke\n");
  EXPECT_EQ(file->Assets()[1].kind, BundleAssetKind::Audio);
  EXPECT_EQ(file->Assets()[1].bytes, std::string("RIFF\0\0\xff\x01", 8));
  // An asset without content is still found and has zero bytes; only an unknown name gives a null
  // pointer.
  EXPECT_EQ(file->Find("Empty")->bytes, "");
  EXPECT_EQ(file->Find("Flames")->kind, BundleAssetKind::Template);
  EXPECT_EQ(file->Find("Missing"), nullptr);
  EXPECT_EQ(Sample(), bytes) << "the same assets must give the same bytes";
}

// The name length is stored in a single byte, so 255 characters is the longest name and 256 is
// refused, as are an empty name and a repeated one. A refused Add leaves the writer usable: the
// bundle written afterwards holds just the two accepted assets.
TEST(BundleFileTest, WriterRefusesNamesItCannotStore) {
  platform::LogCapture log;
  platform::BundleWriter writer;
  EXPECT_TRUE(writer.Add("A", BundleAssetKind::Text, "x"));
  EXPECT_FALSE(writer.Add("A", BundleAssetKind::Text, "y"));
  EXPECT_FALSE(writer.Add("", BundleAssetKind::Text, "y"));
  EXPECT_FALSE(writer.Add(std::string(256, 'n'), BundleAssetKind::Text, "y"));
  EXPECT_TRUE(writer.Add(std::string(255, 'n'), BundleAssetKind::Text, "y"));
  EXPECT_TRUE(log.Contains("BundleWriter::Add() asset named twice: A"));
  EXPECT_EQ(BundleFile::Read(writer.Write(), "w")->Assets().size(), 2u);
}

// Every proper prefix of a valid bundle is refused (and read without going out of bounds).
TEST(BundleFileTest, EveryTruncationIsRefused) {
  const std::string bytes = Sample();
  platform::LogCapture log;
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    // Cutting only trailing empty data would still be whole; the last asset here is not empty.
    EXPECT_FALSE(BundleFile::Read(bytes.substr(0, length), "cut")) << "length " << length;
  }
  // Each refusal logs exactly one error. The loop covers lengths 0 to size - 1, which makes as
  // many refusals as the bundle has bytes.
  EXPECT_EQ(log.Count(platform::LogLevel::Error), static_cast<int>(bytes.size()));
}

// One way to damage a valid bundle, with the start of the reason the reader must log for it.
struct GarbleCase {
  const char* what;
  std::function<void(std::string&)> spoil;
  const char* reason;
};

// In the header, the version is at 4, the entry count at 6 and the table size at 8. A count of 9
// makes the reader run out of table, while a count of 3 leaves table bytes over. The wrap-around
// case catches 32-bit sums: an offset of 100 plus a size of 0xffffffff comes to 99, which would
// look as if it lay inside the file.
TEST(BundleFileTest, GarbledFilesAreRefusedWithTheirReason) {
  // Layout of the sample: header 12 bytes, first entry at 12: kind, name length 12,
  // "StrategyList", offset at 26, size at 30; second entry at 34.
  const std::vector<GarbleCase> cases = {
      {"bad magic", [](std::string& b) { b[0] = 'X'; }, "not a bundle (magic)"},
      {"newer format", [](std::string& b) { b[4] = 2; }, "format version 2"},
      {"table past the end", [](std::string& b) { PutU32(b, 8, 0x7fffffff); },
       "asset table runs past the end"},
      {"count too high", [](std::string& b) { b[6] = 9; }, "asset table entry cut short"},
      {"count too low", [](std::string& b) { b[6] = 3; }, "asset table size does not match its entries"},
      {"unknown kind", [](std::string& b) { b[12] = 42; }, "unknown asset kind 42"},
      {"no name", [](std::string& b) { b[13] = 0; }, "asset without a name"},
      {"name runs into the data", [](std::string& b) { b[13] = static_cast<char>(250); },
       "asset table entry cut short"},
      {"offset past the end", [](std::string& b) { PutU32(b, 26, 0x00ffffff); },
       "asset StrategyList lies outside the file"},
      {"size past the end", [](std::string& b) { PutU32(b, 30, 0x00ffffff); },
       "asset StrategyList lies outside the file"},
      {"offset and size wrap around", [](std::string& b) { PutU32(b, 30, 0xffffffff); },
       "asset StrategyList lies outside the file"},
      {"offset inside the header", [](std::string& b) { PutU32(b, 26, 0); },
       "asset StrategyList lies outside the file"},
      {"same name twice",
       [](std::string& b) {
         // "StrategyLisX" is the second entry's name (at 36); its last letter becomes 't'.
         b = test::MakeBundle(
             {{"StrategyList", BundleAssetKind::Text, "a"}, {"StrategyLisX", BundleAssetKind::Text, "b"}});
         // The writer refuses a repeated name, so the duplicate has to be made in the finished
         // bytes. Byte 47 is the twelfth letter of the second name.
         b[36 + 11] = 't';
       },
       "asset StrategyList named twice"},
  };
  for (const GarbleCase& garble : cases) {
    std::string bytes = Sample();
    garble.spoil(bytes);
    // A fresh capture for each case keeps an earlier case's message from satisfying this one.
    platform::LogCapture log;
    EXPECT_FALSE(BundleFile::Read(bytes, "g")) << garble.what;
    EXPECT_TRUE(log.Contains(std::string("BundleFile::Read() g: ") + garble.reason))
        << garble.what << ": " << (log.Lines().empty() ? "" : log.Lines().back().text);
  }
}

TEST(BundleFileTest, LoadedAssetsBecomeTheirObjectsAndOutliveTheBundle) {
  // A minimal wave file built by hand. The rate bytes 40 1f are 0x1f40, or 8000, and the data size
  // a0 0f is 0x0fa0, or 4000. At one byte per sample that is 4000 / 8000 = 0.5 seconds. The
  // explicit lengths keep the zero bytes in the strings.
  std::string wave = "RIFF";
  wave += std::string("\0\0\0\0WAVEfmt ", 12);
  wave += std::string("\x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0", 20);  // 8 kHz, 8 bit mono
  wave += std::string("data\xa0\x0f\0\0", 8) + std::string(4000, '\x80');                 // 0.5 s
  auto bundle = platform::AssetBundle::FromBytes(
      "ab_test",
      test::MakeBundle({{"Text", BundleAssetKind::Text, "hello"},
                        {"Sound", BundleAssetKind::Audio, wave},
                        {"Effect", BundleAssetKind::Template, R"({"objects":[{"name":"Effect"}]})"},
                        {"Broken", BundleAssetKind::Template, "{not json"},
                        {"Level", BundleAssetKind::Scene, R"({"objects":[]})"}}));
  ASSERT_TRUE(bundle);
  // Only assets of the scene kind are listed; the template "Effect" is not, although it holds a
  // document of the same form.
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Level"});
  const auto text = std::dynamic_pointer_cast<const platform::TextAsset>(bundle->LoadAsset("Text"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "hello");
  const auto sound = std::dynamic_pointer_cast<const platform::AudioClipAsset>(bundle->LoadAsset("Sound"));
  ASSERT_TRUE(sound);
  EXPECT_FLOAT_EQ(sound->Length(), 0.5f);
  EXPECT_TRUE(std::dynamic_pointer_cast<const platform::SceneDocumentAsset>(bundle->LoadAsset("Effect")));
  EXPECT_EQ(bundle->LoadAsset("Text", BundleAssetKind::Audio), nullptr) << "asked for another kind";
  platform::LogCapture log;
  // The bad JSON does not stop the bundle from opening. It is found when the asset is asked for,
  // which gives null and an error while the other assets still load.
  EXPECT_EQ(bundle->LoadAsset("Broken"), nullptr);
  EXPECT_GE(log.Count(platform::LogLevel::Error), 1);

  bundle->Unload();
  EXPECT_EQ(bundle->LoadAsset("Text"), nullptr);
  EXPECT_EQ(text->Text(), "hello") << "objects taken before the unload stay usable";
}

}  // namespace
}  // namespace zantho

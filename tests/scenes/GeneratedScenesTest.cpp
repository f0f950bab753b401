// The street session and tutorial scenes are written by tools/soapbox_scene.py: what is
// committed is what the generator writes now (a hand edit, or a generator change whose
// output was not committed, fails here).

#include "ContentTree.h"

#include "platform/services/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace zantho::test {
namespace {

std::string Contents(const std::filesystem::path& file) {
  const auto text = platform::Resources::ReadFile(file);
  return text.value_or("<missing>");
}

TEST(GeneratedScenes, TheCommittedFilesAreWhatTheGeneratorWrites) {
  // The resources folder is linked into the build tree; the tools sit beside the real one.
  const std::filesystem::path resources = std::filesystem::canonical(platform::Resources::Root());
  const std::filesystem::path generator = resources.parent_path() / "tools" / "soapbox_scene.py";
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("zantho-scenes-" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  const std::string command = "python3 " + generator.string() + " --out " + out.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  int compared = 0;
  for (const std::filesystem::path& written : content::FilesUnder(out, {".json"})) {
    const std::filesystem::path relative = written.lexically_relative(out);
    EXPECT_TRUE(Contents(written) == Contents(resources / relative))
        << relative << " differs from the generator's";
    ++compared;
  }
  std::filesystem::remove_all(out);
  EXPECT_GE(compared, 5) << "the generator wrote too little";
}

}  // namespace
}  // namespace zantho::test

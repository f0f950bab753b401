// Every shipped scene and template file opens with the game's own component types and
// leaves no complaint of the file check: no field its component does not have, no binding to a method
// its target does not offer, no component type the game does not register.

#include "ContentTree.h"
#include "SessionFixture.h"

#include "platform/services/Resources.h"

#include <string_view>

namespace zantho::test {
namespace {

constexpr std::string_view CONST_Extension = ".scene.json";

using ShippedSceneFilesTest = SessionTest;

TEST_F(ShippedSceneFilesTest, EveryFileOpensWithoutAWarning) {
  const std::filesystem::path folder = platform::Resources::Root() / "scenes";
  std::vector<std::string> problems;
  int opened = 0;
  for (const std::filesystem::path& file : content::FilesUnder(folder, {CONST_Extension})) {
    std::string name = file.lexically_relative(folder).generic_string();
    name.resize(name.size() - CONST_Extension.size());
    // Each file in a fresh engine: a template is opened as a scene of its own.
    m_Harness = std::make_unique<platform::SceneHarness>();
    if (!m_Harness->LoadScene(name)) problems.push_back(name + ": does not open");
    // Only what the file check says: a controller may well act as its scene is made (the
    // story scene, opened bare, leaves at once), and the lookups have a test of their own.
    for (const platform::LogLine& line : m_Harness->Log().Lines()) {
      if (line.level != platform::LogLevel::Info && line.text.starts_with("SceneFile"))
        problems.push_back(name + ": " + line.text);
    }
    ++opened;
  }
  // The street, its templates, the start-up and title scenes: far fewer means a lost folder.
  EXPECT_GE(opened, 15);
  EXPECT_TRUE(problems.empty()) << content::JoinLines(problems);
}

}  // namespace
}  // namespace zantho::test

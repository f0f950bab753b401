// The scene "Story" as the loading scene hands it a story: it shows each take's speaker and
// line, a tap moves on, and at the end (or at once, without a story it can play) it goes on
// to the scene the loading scene was asked for.

#include "data/SpreadSheetLoader.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "startup/story/StoryManager.h"
#include "tests/startup-story/SceneSandbox.h"

#include <ostream>
#include <vector>

namespace zantho::test {
namespace {

constexpr const char* CONST_Region = "UIRoot/StoryPanel/Region";
const std::vector<std::string> CONST_Portraits{"Master", "Preacher", "Follower", "Passerby"};

class StorySceneTest : public SceneSandboxTest {
 protected:
  void SetUp() override {
    SceneSandboxTest::SetUp();
    LoadingSetting::s_SceneName = "Room";
  }
  std::string Line() {
    auto* label = Harness().Get<platform::Label>(std::string(CONST_Region) + "/Description");
    return label != nullptr ? label->Text() : "<no label>";
  }
  // The portraits on show, in the region's order.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const std::string& name : CONST_Portraits) {
      const platform::GameObject* portrait = Harness().Find(std::string(CONST_Region) + "/" + name);
      if (portrait == nullptr) return {"<no " + name + ">"};
      if (portrait->ActiveSelf()) shown.push_back(name);
    }
    return shown;
  }
};

TEST_F(StorySceneTest, WithoutAStoryTheSceneLeavesAtOnceForTheTarget) {
  ASSERT_TRUE(Open("Story"));
  EXPECT_EQ(OpenScene(), "Room");
}

// Story 5 runs from take 50 to 53; take 54 after it belongs to no story. "Ghost" has no
// portrait in the scene.
TEST_F(StorySceneTest, AStoryShowsEachSpeakerAndLineThenGoesOnToTheTarget) {
  WriteStoryTables("5\t50\t53\n",
                   "50\tMaster\t\tStory.1.0\n51\tPreacher\t\tStory.1.1\n52\tGhost\t\tStory.2.2\n"
                   "53\tFollower\t\tStory.2.0\n54\tPasserby\t\tStory.11.1\n");
  LoadingSetting::SetStoryIndex(5);
  ASSERT_TRUE(Open("Story"));
  EXPECT_EQ(LoadingSetting::s_PlayStoryIndex, LoadingSetting::CONST_NoStory) << "the index is consumed";
  Harness().Step(3);

  struct Expected {
    std::string key;
    std::vector<std::string> shown;
  };
  const std::vector<Expected> takes{
      {"Story.1.0", {"Master"}}, {"Story.1.1", {"Preacher"}}, {"Story.2.2", {}}, {"Story.2.0", {"Follower"}}};
  for (size_t i = 0; i < takes.size(); ++i) {
    EXPECT_EQ(Line(), platform::Localization::Get(takes[i].key)) << "take " << i;
    EXPECT_EQ(Shown(), takes[i].shown) << "take " << i;
    ASSERT_EQ(OpenScene(), "Story") << "left before take " << i << " was tapped away";
    Tap();
  }
  Harness().Step(4);
  EXPECT_EQ(OpenScene(), "Room");
}

struct UnplayableCase {
  const char* name;
  int index;
  bool tables;
  const char* logged;
};

void PrintTo(const UnplayableCase& c, std::ostream* out) { *out << c.name; }

class StoryUnplayableTest : public StorySceneTest, public ::testing::WithParamInterface<UnplayableCase> {};

// The story is skipped rather than leaving the player on an empty scene.
TEST_P(StoryUnplayableTest, GoesOnToTheTargetWithAWarning) {
  const UnplayableCase& c = GetParam();
  if (c.tables) UseShippedStoryTables();
  LoadingSetting::SetStoryIndex(c.index);
  ASSERT_TRUE(Open("Story"));
  Harness().Step(3);
  EXPECT_EQ(OpenScene(), "Room");
  EXPECT_TRUE(Harness().Log().Contains("StoryManager no story " + std::to_string(c.index) +
                                       " to play: going on to \"Room\""));
  if (*c.logged != '\0') {
    EXPECT_TRUE(Harness().Log().Contains(c.logged));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stories, StoryUnplayableTest,
    ::testing::Values(UnplayableCase{"UnknownStory", 99, true, ""},
                      UnplayableCase{"NoTables", 1, false, "LoadConversationData() load fail"}),
    [](const ::testing::TestParamInfo<UnplayableCase>& info) { return std::string(info.param.name); });

// The shipped stories in every language fit the line label as the headless metric measures.
TEST_F(StorySceneTest, ShippedLinesFitTheLineLabel) {
  UseShippedStoryTables();
  LoadingSetting::SetStoryIndex(1);
  ASSERT_TRUE(Open("Story"));
  auto* label = Harness().Get<platform::Label>(std::string(CONST_Region) + "/Description");
  ASSERT_NE(label, nullptr);
  SheetRows rows;
  SheetRow header;
  ASSERT_TRUE(SpreadSheetResourceLoader::ResourceLoadSpreadSheet("TakeTable", rows, true, header));
  for (const std::string language : {"English", "TraditionalChinese", "TraditionalChineseNetizen"}) {
    ASSERT_TRUE(platform::Localization::SetLanguage(language));
    for (const SheetRow& row : rows) {
      label->SetText(platform::Localization::Get(row[3]));
      EXPECT_LE(label->PrintedHeight(), label->Height())
          << language << " " << row[3] << ": " << label->Text();
    }
  }
}

}  // namespace
}  // namespace zantho::test

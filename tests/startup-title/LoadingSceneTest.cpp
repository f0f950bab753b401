// The loading scene: who sees a tip and for how long, the five kinds of tip, where it
// leads (the target, the story first, the title for a bad target), and the timed change.

#include "data/CustomerKind.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Utf8.h"
#include "progress/ZanthoPlayerData.h"
#include "startup/LoadingSetting.h"
#include "startup/loading/Loading.h"
#include "tests/startup-title/SceneFlowFixture.h"
#include "ui/RandomizeAStrategyText.h"

#include <map>
#include <set>

namespace zantho::test {
namespace {

using platform::KeyValueStore;
using platform::Localization;

// Path of the tip's label. The tests reach both the label and the RandomizeAStrategyText component
// through it.
constexpr const char* kTip = "UIRoot/Interface/Tip";

class LoadingSceneTest : public SceneFlowTest {
 protected:
  // Writes to the store in use at the time, so a test that opens a fresh store has to call it
  // again.
  static void AsReturningPlayer() { KeyValueStore::Current().SetInt("IsPassedFirstBattle", -1); }
  // Call it while the loading scene is open: the label is looked up anew each time and used
  // without a null check.
  std::string TipText() const { return m_Harness->Get<platform::Label>(kTip)->Text(); }
  bool InterfaceShown() const { return m_Harness->Find("UIRoot/Interface")->ActiveSelf(); }
  // Steps until the scene is no longer the loading scene; answers the frames it took.
  int FramesUntilLeft(int limit = 300) {
    for (int frame = 1; frame <= limit; ++frame) {
      m_Harness->Step();
      if (Active() != "Loading") return frame;
    }
    // A scene that is never left answers one more than the limit (301 for 300), so an upper bound
    // on the result fails instead of passing by chance.
    return limit + 1;
  }
};

TEST_F(LoadingSceneTest, ANewPlayerPassesAtOnceSeeingNothing) {
  AddBareScene("Room");
  // The target is set by hand and the scene opened directly, so this test does not depend on
  // ChangeSceneBySceneName.
  LoadingSetting::s_SceneName = "Room";
  Open("Loading");
  EXPECT_FALSE(InterfaceShown());
  EXPECT_TRUE(TipText().empty());
  // Open has already run one frame that is not counted here, so the target must be active by the
  // fourth frame at the latest.
  EXPECT_LE(FramesUntilLeft(), 3);
  EXPECT_EQ(Active(), "Room");
}

TEST_F(LoadingSceneTest, AReturningPlayerReadsATipForASecondWhileTheTargetLoads) {
  AddBareScene("Room");
  AsReturningPlayer();
  LoadingSetting::ChangeSceneBySceneName("Room");
  m_Harness->Step();
  ASSERT_EQ(Active(), "Loading");
  // The first step brought the loading scene in; this one runs a frame of it, after which the tip
  // has to be readable.
  m_Harness->Step();
  EXPECT_TRUE(InterfaceShown());
  EXPECT_FALSE(TipText().empty());
  // The two steps bracket the second: 0.9 s is still short of it, 0.9 + 0.2 = 1.1 s is past it.
  // The margins leave room for the frame already stepped.
  m_Harness->StepSeconds(0.9f);
  EXPECT_EQ(Active(), "Loading");
  m_Harness->StepSeconds(0.2f);
  EXPECT_EQ(Active(), "Room");
}

TEST_F(LoadingSceneTest, TheFillerMarkFollowsTheLanguage) {
  const std::map<std::string, std::string> marks = {
      {"English", " ..."}, {"TraditionalChinese", "－"}, {"TraditionalChineseNetizen", "－"}};
  for (const auto& [language, mark] : marks) {
    ASSERT_TRUE(Localization::SetLanguage(language));
    ASSERT_TRUE(m_Harness->LoadScene("Loading"));  // made, not started: it leads on at its start
    EXPECT_EQ(m_Harness->Get<Loading>("UIRoot/Controller")->Point(), mark) << language;
  }
}

// One tip as the player reads it, told apart by its title.
struct ReadTip {
  int kind = -1;  // 0 strategy, 1 passer-by, 2 attribute, 3 skill, 4 general; -1 not recognised
  // What it holds depends on the kind: the line number of a strategy, the PrefabName of a
  // passer-by, the attribute's name or the skill's key. It stays empty for a general tip.
  std::string item;
  // The text after the blank line; for a strategy, which has no title, the whole quoted text.
  std::string body;
};

class TipKindsTest : public LoadingSceneTest {
 protected:
  // The tests of this class choose no language, so these must be the quotes of the language in
  // force after the reset.
  static std::string Quoted(const std::string& text) { return "『" + text + "』"; }

  // Works backwards from the label's text. A text without a blank line can only be a strategy; the
  // others are told apart by comparing the title with every localized name in turn. The first
  // match wins, so two kinds sharing a title would be confused.
  ReadTip Read() const {
    const std::string text = TipText();
    const std::size_t split = text.find("\n\n");
    if (split == std::string::npos) {
      // The strategy's number is also its localization key, so the text can be checked against the
      // very line the component says it picked.
      const int line = m_Harness->Get<RandomizeAStrategyText>(kTip)->RandomIndex();
      if (text == Quoted(Localization::Get(std::to_string(line)))) return {0, std::to_string(line), text};
      return {};
    }
    const std::string title = text.substr(0, split);
    const std::string body = text.substr(split + 2);
    if (title == Localization::Get("Loading.Tip")) return {4, "", body};
    for (const SoapBoxCustomerData& customer : ZanthoStaticData::TryGetCustomerTemplate()) {
      if (title == Quoted(Localization::Get(customer.CustomerDisplayName)))
        return {1, customer.PrefabName, body};
    }
    for (const char* attribute : {"Reaction", "Thoughtfulness", "Charm", "Reasoning", "Convincing"}) {
      if (title == Quoted(Localization::Get(std::string("PlayerData.") + attribute)))
        return {2, attribute, body};
    }
    for (const auto& [key, skill] : ZanthoStaticData::m_SkillSetting) {
      if (title == Quoted(Localization::Get(skill.DisplayName))) return {3, key, body};
    }
    return {};
  }

  // The tips of a returning player's loading scene for seeds 1 .. count.
  std::vector<ReadTip> TipsOfSeeds(int count) {
    AsReturningPlayer();
    std::vector<ReadTip> tips;
    for (int seed = 1; seed <= count; ++seed) {
      // Seeding comes before Open because the tip is picked as the scene starts. The same seeds
      // then give the same tips on every run.
      platform::Random::Seed(static_cast<std::uint64_t>(seed));
      Open("Loading");
      tips.push_back(Read());
    }
    return tips;
  }
};

TEST_F(TipKindsTest, EveryKindOfTipComesUpWithItsOwnBody) {
  const std::map<std::string, std::string> each10 = {
      {"Reaction", "1"}, {"Thoughtfulness", "10"}, {"Charm", "1"}, {"Reasoning", "10"}, {"Convincing", "1"}};
  std::set<std::string> generalBodies;
  // Keys 0 to 20 inclusive, 21 texts. The body does not tell which one was picked, so it is only
  // looked up in this set.
  for (int i = 0; i <= 20; ++i) generalBodies.insert(Localization::Get("Loading.Tip." + std::to_string(i)));
  const std::string hint = " " + Localization::Get("Loading.HideDescriptionHint");

  std::set<int> kinds;
  // Sixty seeds have to bring up all five kinds for the last check. If the tips come to draw their
  // random numbers differently, these seeds may miss a kind without anything else being wrong.
  for (const ReadTip& tip : TipsOfSeeds(60)) {
    SCOPED_TRACE(tip.item + ": " + tip.body);
    ASSERT_NE(tip.kind, -1) << "a tip of no known kind";
    kinds.insert(tip.kind);
    switch (tip.kind) {
      case 1: {  // a new player's followers are all below level 2: one seventh shows
        const std::string whole = Localization::Get("CustomerDescription." + tip.item);
        // Counted in characters and rounded down: a description of 20 characters keeps 20 / 7 = 2.
        // The mark straight after the prefix shows that no further character slipped through.
        const std::size_t kept = platform::CountUtf8Characters(whole) / 7;
        EXPECT_EQ(tip.body.rfind(std::string(platform::Utf8Prefix(whole, kept)) + "－", 0), 0u);
        EXPECT_TRUE(tip.body.ends_with(hint));
        break;
      }
      case 2: {
        std::string expected = Localization::Get("PlayerData.Description." + tip.item);
        // 7 is the length of "(value)". A description without it makes find answer npos and
        // replace throw, which fails the test.
        expected.replace(expected.find("(value)"), 7, each10.at(tip.item));
        EXPECT_EQ(tip.body, expected);
        break;
      }
      case 3:
        EXPECT_EQ(tip.body, Localization::Get(ZanthoStaticData::m_SkillSetting.at(tip.item).Description));
        break;
      case 4:
        EXPECT_EQ(generalBodies.count(tip.body), 1u);
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(TipKindsTest, FollowersOfTheHighestLevelShowTheWholeDescription) {
  // Level 7 shows seven sevenths, so nothing is left to hide. Every kind gets it, because a kind
  // without followers counts as level 1.
  for (std::string_view kind : CustomerKind::CONST_Keys)
    ZanthoStaticData::PlayerData().m_FollowerMaxLevel.TryAdd(kind, "7");
  const std::string hint = Localization::Get("Loading.HideDescriptionHint");
  int customerTips = 0;
  for (const ReadTip& tip : TipsOfSeeds(40)) {
    if (tip.kind != 1) continue;
    ++customerTips;
    EXPECT_EQ(tip.body, Localization::Get("CustomerDescription." + tip.item));
    EXPECT_EQ(tip.body.find(hint), std::string::npos);
  }
  // Without this the test would pass even if no seed had brought up a passer-by and the loop had
  // checked nothing.
  EXPECT_GT(customerTips, 0);
}

TEST_F(LoadingSceneTest, ADueStoryComesFirstAndKeepsItsIndexForTheStoryScene) {
  AddBareScene("Story");
  AddBareScene("Room");
  LoadingSetting::SetStoryIndex(1);
  LoadingSetting::ChangeSceneBySceneName("Room");
  m_Harness->Step();
  FramesUntilLeft();
  EXPECT_EQ(Active(), "Story");
  // The real story scene consumes the index and then goes on to s_SceneName, so the loading scene
  // must hand over both untouched. The bare scene used here consumes nothing.
  EXPECT_EQ(LoadingSetting::s_PlayStoryIndex, 1);
  EXPECT_EQ(LoadingSetting::s_SceneName, "Room");
}

TEST_F(LoadingSceneTest, ATargetThatIsEmptyOrNotInTheBuildLeadsToTheTitle) {
  struct Case {
    std::string target;
    bool returning;
    std::string logged;
  };
  const Case cases[] = {
      {"", false, "string.Empty == sceneName"},
      {"", true, "string.Empty == sceneName"},
      {"NoSuchScene", true, "LoadingSetting: the scene \"NoSuchScene\" is not in this build"},
      {"NoSuchScene", false, "LoadingSetting: the scene \"NoSuchScene\" is not in this build"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + (c.returning ? " returning" : " new"));
    // A fresh store drops the returning player's mark of the case before.
    KeyValueStore::OpenInMemory();
    if (c.returning) AsReturningPlayer();
    // Cleared for each case, or the messages of an earlier one would satisfy the checks below.
    m_Harness->Log().Clear();
    LoadingSetting::ChangeSceneBySceneName(c.target);
    m_Harness->Step();
    // Even a bad target opens the loading scene first; the title takes over when that scene leads
    // on.
    ASSERT_EQ(Active(), "Loading");
    FramesUntilLeft();
    EXPECT_EQ(Active(), "Title");
    EXPECT_TRUE(m_Harness->Log().Contains(c.logged));
    EXPECT_TRUE(m_Harness->Log().Contains("LoadingSetting: opening Title instead"));
  }
}

TEST_F(SceneFlowTest, TheTimedChangeOpensItsSceneOnceItsTimeHasPassed) {
  AddBareScene("Target");
  AddScene("Timed", R"({"objects": [{"name": "Timer", "components": [
      {"type": "WaitSecChangeScene", "m_SceneName": "Target", "m_WaitSec": 2}]}]})");
  Open("Timed");
  // 1.9 s is short of the 2 s wait and 1.9 + 0.2 = 2.1 s is past it.
  m_Harness->StepSeconds(1.9f);
  EXPECT_EQ(Active(), "Timed");
  m_Harness->StepSeconds(0.2f);
  EXPECT_EQ(Active(), "Target");
}

TEST_F(SceneFlowTest, TheTimedChangeTriesOnlyOnce) {
  AddScene("Timed", R"({"objects": [{"name": "Timer", "components": [
      {"type": "WaitSecChangeScene", "m_SceneName": "Nowhere", "m_WaitSec": 0.5}]}]})");
  Open("Timed");
  // Six times the wait of 0.5 s, so a control that tried again after each wait would log several
  // failures.
  m_Harness->StepSeconds(3.0f);
  EXPECT_EQ(Active(), "Timed");
  int tries = 0;
  // Each comparison adds 0 or 1, so the sum counts the lines that match the whole message exactly.
  for (const auto& line : m_Harness->Log().Lines())
    tries += line.text == "LoadScene() cannot open the scene Nowhere";
  EXPECT_EQ(tries, 1);
}

}  // namespace
}  // namespace zantho::test

// The scene "Questions" on its real scene file: the story, the two questions in sets of
// four options, the answers' effect on the language and the "NetizenLanguage" flag, and the
// way on to the tutorial.

#include "onboarding/QuestionSceneManager.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/world/AudioSource.h"
#include "tests/startup-story/SceneSandbox.h"

#include <optional>
#include <ostream>
#include <sqlite3.h>
#include <vector>

namespace zantho::test {
namespace {

const std::string CONST_Grid = "UIRoot/PlayerOptionScrollView/Grid";
const std::string CONST_Dialog = "UIRoot/CustomerDialog";
const std::string CONST_StartButton = "UIRoot/CompletePanel/Window/StartTutorialButton";

// What a value under `key` in the store file is, read past the game's own store.
std::optional<std::string> ReadWithSqlite(const std::filesystem::path& file, const std::string& key) {
  // A second, read-only connection sees only what has been written to the file, not what the
  // game's store may still hold in memory. The result is empty when the file cannot be opened or
  // the key has no row.
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr) == SQLITE_OK) {
      // Parameters are counted from 1, result columns from 0. The value is read as text, so a
      // stored number 1 comes back as "1".
      sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW)
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return value;
}

class QuestionSceneTest : public SceneSandboxTest {
 protected:
  // The base fixture sets up its sandbox first, and the story tables are added to it. A test that
  // wants them missing removes them afterwards, before it opens the scene.
  void SetUp() override {
    SceneSandboxTest::SetUp();
    UseShippedStoryTables();
  }
  // The language has to be stored before the scene opens, because opening already acts on it: with
  // "English" the scene goes straight on to the tutorial.
  void OpenQuestions(const std::string& language) {
    platform::KeyValueStore::Current().SetString("Language", language);
    ASSERT_TRUE(Open("Questions"));
    Harness().Step();
  }
  // Looked up at each call instead of being kept, since a test may open the scene more than once
  // and must then talk to the controller that is there now.
  QuestionSceneManager& Questions() {
    auto* controller = Harness().Get<QuestionSceneManager>("UIRoot/Controller");
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  void TapThroughStory() {
    // The limit of 20 taps turns a story that never ends into a failure instead of an endless
    // loop. Frames are stepped before each tap so that the scene can act on the one before.
    for (int taps = 0; taps < 20 && Questions().IsStory(); ++taps) {
      Harness().Step(2);
      Tap();
    }
    ASSERT_FALSE(Questions().IsStory()) << "the story did not end";
  }
  // Steps until a set of options is on show; false when none comes within 10 s.
  bool WaitForOptions() {
    for (int frame = 0; frame < 600; ++frame) {
      // Four buttons alone are not enough: right after a press the set still counts four, with an
      // option selected. Without the second condition an Answer that follows another would press
      // into the old set.
      if (Questions().ShownButtons().size() == 4 && !Questions().IsOptionSelected()) return true;
      Harness().Step();
    }
    return false;
  }
  // Waits first, because the next set comes only some time after the previous answer. The buttons
  // are found by name, which is the option's number counted from 0.
  void Answer(int option) {
    ASSERT_TRUE(WaitForOptions());
    ASSERT_TRUE(Harness().Press(CONST_Grid + "/" + std::to_string(option)));
  }
  // A missing label gives a text that names its path, so the comparison fails with a readable
  // message instead of reading through a null pointer.
  std::string Text(const std::string& path) {
    auto* label = Harness().Get<platform::Label>(path);
    return label != nullptr ? label->Text() : "<no label at " + path + ">";
  }
  // Three outcomes are kept apart: no such key gives an empty result, an int gives its value, and
  // a value of another type gives -999, which no case expects.
  static std::optional<int> StoredFlag() {
    const auto* value = platform::KeyValueStore::Current().Find("NetizenLanguage");
    if (value == nullptr) return std::nullopt;
    const int* number = std::get_if<int>(value);
    return number != nullptr ? std::optional<int>(*number) : std::optional<int>(-999);
  }
};

// An empty `flagBefore` leaves the key unwritten, and an empty `flagAfter` requires that it is
// still absent, which is not the same as a stored 0. `first` and `second` are the options pressed,
// counted from 0.
struct AnswerCase {
  const char* name;
  const char* language;
  std::optional<int> flagBefore;
  int first;
  int second;
  const char* languageAfter;
  std::optional<int> flagAfter;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// The fixture is already a test class, so only the parameter interface is added here. That way the
// plain tests and the parameterised one share the same helpers.
class QuestionAnswerTest : public QuestionSceneTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(QuestionAnswerTest, AnswersSetTheLanguageAndTheCompletionPanelLeadsToTheTutorial) {
  const AnswerCase& c = GetParam();
  // Written before the scene opens, as a flag left by an earlier questionnaire would be.
  if (c.flagBefore) platform::KeyValueStore::Current().SetInt("NetizenLanguage", *c.flagBefore);
  OpenQuestions(c.language);
  TapThroughStory();
  Answer(c.first);
  Answer(c.second);
  EXPECT_EQ(platform::Localization::Language(), c.languageAfter);
  EXPECT_EQ(StoredFlag(), c.flagAfter);
  EXPECT_FALSE(platform::KeyValueStore::Current().HasKey("PlayerData")) << "the player record was written";

  auto* panel = Harness().Get<platform::Panel>("UIRoot/CompletePanel");
  ASSERT_NE(panel, nullptr);
  // Time for the completion panel to fade in: it must be fully opaque before its button is
  // pressed.
  Harness().StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);
  ASSERT_TRUE(Harness().Press(CONST_StartButton));
  Harness().Step();
  EXPECT_EQ(OpenScene(), "Tutorial");
}

// The right options are 2 and then 3. Both right give the netizen language and the flag 1, and one
// miss gives the plain language. A miss does not take the flag away: with 1 stored before, answers
// 2 and 0 change the language back to "TraditionalChinese" and leave the flag at 1.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuestionAnswerTest,
    ::testing::Values(AnswerCase{"BothRightFromTraditionalChinese", "TraditionalChinese", std::nullopt, 2, 3,
                                 "TraditionalChineseNetizen", 1},
                      AnswerCase{"BothRightKeepsTheNetizenLanguage", "TraditionalChineseNetizen",
                                 std::nullopt, 2, 3, "TraditionalChineseNetizen", 1},
                      AnswerCase{"SecondMissedFromTheNetizenLanguage", "TraditionalChineseNetizen", 1, 2, 0,
                                 "TraditionalChinese", 1},
                      AnswerCase{"FirstMissedFromTheNetizenLanguageWithoutFlag", "TraditionalChineseNetizen",
                                 std::nullopt, 0, 3, "TraditionalChinese", std::nullopt},
                      AnswerCase{"AMissFromTraditionalChineseChangesNothing", "TraditionalChinese",
                                 std::nullopt, 1, 3, "TraditionalChinese", std::nullopt}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The flag and the language are written out at once: a phone may end the game before it saves
// again. From the netizen language only the flag changes, and it alone must reach the disk.
TEST_F(QuestionSceneTest, APerfectQuestionnaireIsOnDiskAtOnce) {
  for (const std::string language : {"TraditionalChinese", "TraditionalChineseNetizen"}) {
    // Each language has a file of its own, so the second pass starts without the flag that the
    // first one stored.
    const std::filesystem::path file = m_Resources.Dir() / (language + ".sqlite3");
    ASSERT_TRUE(platform::KeyValueStore::OpenFile(file));
    OpenQuestions(language);
    TapThroughStory();
    Answer(2);
    // One right answer is not enough to earn the flag, so after the first question nothing may be
    // in the file yet. This also proves that the value found below was written by the last answer.
    EXPECT_EQ(ReadWithSqlite(file, "NetizenLanguage"), std::nullopt) << language;
    Answer(3);
    EXPECT_EQ(ReadWithSqlite(file, "NetizenLanguage"), "1") << language;
    EXPECT_EQ(ReadWithSqlite(file, "Language"), "TraditionalChineseNetizen") << language;
  }
}

TEST_F(QuestionSceneTest, TheStoryComesFirstThenEachQuestionWithItsFourOptions) {
  OpenQuestions("TraditionalChinese");
  Harness().Step(3);
  EXPECT_EQ(Text("UIRoot/StoryPanel/Description"), platform::Localization::Get("Story.11.0"));
  // No tap is made during these five seconds: the story waits for the player, and the options must
  // wait for the story.
  Harness().StepSeconds(5.0f);
  EXPECT_TRUE(Questions().ShownButtons().empty()) << "options came during the story";
  TapThroughStory();
  EXPECT_FALSE(Harness().Find("UIRoot/StoryPanel")->ActiveSelf());

  for (int question = 0; question < 2; ++question) {
    ASSERT_TRUE(WaitForOptions());
    const std::string prefix = "QuestionOption." + std::to_string(question) + ".";
    EXPECT_EQ(Text(CONST_Dialog + "/Label"),
              platform::Localization::Get("Question." + std::to_string(question)));
    EXPECT_EQ(Harness().Find(CONST_Dialog)->GetTransform().LocalPosition(),
              QuestionSceneManager::CONST_CustomerDialogInitPos);
    for (int option = 0; option < 4; ++option) {
      const std::string button = CONST_Grid + "/" + std::to_string(option);
      EXPECT_EQ(Text(button + "/Label"), platform::Localization::Get(prefix + std::to_string(option)));
    }
    // Option 3 is pressed for both questions. It is wrong for the first and right for the second,
    // which is why the test ends with an index of 2 but only one correct answer.
    Answer(3);
    // The others are hidden at once, the chosen one is parked; the bubble moves away.
    EXPECT_EQ(Questions().ShownButtons().size(), 4u);
    // The set still counts four although these three are inactive, so ShownButtons tells which
    // buttons belong to the set and not which are visible.
    for (int option = 0; option < 3; ++option)
      EXPECT_FALSE(Harness().Find(CONST_Grid + "/" + std::to_string(option))->ActiveSelf());
    // The chosen button has been moved out of the grid to another parent and keeps its number as
    // its name, so from here on it is found under that path.
    EXPECT_NE(Harness().Find("UIRoot/PlayerOptionBankParent/3"), nullptr);
    EXPECT_EQ(Harness().Find(CONST_Dialog)->GetTransform().LocalPosition(),
              QuestionSceneManager::CONST_CustomerDialogOffPos);
  }
  EXPECT_EQ(Questions().CurrentIndex(), 2);
  EXPECT_EQ(Questions().CorrectTimes(), 1);
  // Twice the three seconds between sets, so a third set would have had time to appear. The parked
  // button must be gone from the set by then as well.
  Harness().StepSeconds(6.0f);
  EXPECT_TRUE(Questions().ShownButtons().empty()) << "a third set came";
  EXPECT_EQ(Harness().Find(CONST_Grid)->Children().size(), 0u) << "buttons were left behind";
}

TEST_F(QuestionSceneTest, SetsOfOptionsComeThreeSecondsApart) {
  OpenQuestions("TraditionalChinese");
  TapThroughStory();
  ASSERT_TRUE(WaitForOptions());
  // Both times are taken at the frame where WaitForOptions first sees a set, so they can be off by
  // about a frame. The tolerance of one and a half frames allows for that.
  const float firstSet = platform::GameClock::UnscaledTime();
  Answer(2);
  ASSERT_TRUE(WaitForOptions());
  EXPECT_NEAR(platform::GameClock::UnscaledTime() - firstSet, QuestionSceneManager::CONST_ButtonSetPeriodSec,
              1.5 * Harness().FrameTime());
}

TEST_F(QuestionSceneTest, APressWhileAnOptionIsChosenOrWhenNoneIsOnShowIsIgnored) {
  OpenQuestions("TraditionalChinese");
  TapThroughStory();
  Answer(2);
  auto* press = Harness().Get<platform::AudioSource>("UIRoot/Audio/Press");
  ASSERT_NE(press, nullptr);
  ASSERT_EQ(press->PlayedClips().size(), 1u);
  // The chosen option stays on screen while it is parked; pressing it again counts nothing.
  ASSERT_TRUE(Harness().Press("UIRoot/PlayerOptionBankParent/2"));
  // Option 3 is the right answer to the second question, so a press that got through would show as
  // an index of 2 and two correct answers. The unchanged number of played clips shows that an
  // ignored press is silent too.
  Questions().TryPressPlayerOption(3);
  EXPECT_EQ(Questions().CurrentIndex(), 1);
  EXPECT_EQ(Questions().CorrectTimes(), 1);
  EXPECT_EQ(press->PlayedClips().size(), 1u);
  // Between the routine's end and the next set nothing is on show to be chosen.
  Harness().StepSeconds(2.5f);
  // These two checks make sure the test has reached the gap between sets. With an option still
  // selected, the press below would be ignored for the earlier reason and this case would go
  // untested.
  ASSERT_FALSE(Questions().IsOptionSelected());
  ASSERT_TRUE(Questions().ShownButtons().empty());
  Questions().TryPressPlayerOption(3);
  EXPECT_EQ(Questions().CurrentIndex(), 1);
  EXPECT_TRUE(Harness().Log().Contains("TryPressPlayerOption() no option 3 on show"));
}

TEST_F(QuestionSceneTest, AnEnglishPlayerGoesStraightToTheTutorial) {
  platform::KeyValueStore::Current().SetString("Language", "English");
  // Opened directly and not through OpenQuestions, so the tutorial must be the open scene before
  // this test steps a single frame.
  ASSERT_TRUE(Open("Questions"));
  EXPECT_EQ(OpenScene(), "Tutorial");
  // Left running for a while to show that the questionnaire does not come back or act later: its
  // controller is gone and the tutorial is still open.
  Harness().StepSeconds(5.0f);
  EXPECT_EQ(Harness().Find("UIRoot/Controller"), nullptr);
  EXPECT_EQ(OpenScene(), "Tutorial");
}

// Without its story the questionnaire still asks: a player is never left on the story panel.
TEST_F(QuestionSceneTest, WithoutTheStoryTablesTheQuestionsStillCome) {
  // The tables have to go before the scene opens, as that is when the story is loaded.
  for (const char* table : {"StoryTable.tsv", "TakeTable.tsv"})
    std::filesystem::remove(m_Resources.Dir() / table);
  OpenQuestions("TraditionalChinese");
  Harness().Step();
  EXPECT_TRUE(Harness().Log().Contains("LoadConversationData() load fail"));
  EXPECT_TRUE(Harness().Log().Contains("QuestionSceneManager no story 11 to play: asking the questions"));
  EXPECT_FALSE(Questions().IsStory());
  EXPECT_FALSE(Harness().Find("UIRoot/StoryPanel")->ActiveSelf());
  // No tap has been made, so the questions must start by themselves once there is no story to wait
  // for.
  EXPECT_TRUE(WaitForOptions());
}

// Every text the questionnaire shows fits its label in the languages that see it ("English"
// skips the scene), as the headless metric measures.
TEST_F(QuestionSceneTest, ItsTextsFitTheirLabels) {
  OpenQuestions("TraditionalChinese");
  // The options are not on show while the story runs, so a button is created from its prefab just
  // to measure its label.
  platform::GameObject* button = platform::GameObject::Instantiate("Questions/OptionButton");
  ASSERT_NE(button, nullptr);
  struct Place {
    platform::Label* label;
    std::vector<std::string> keys;
  };
  // Each label is paired with the keys of the texts that it may show, so a text added to the
  // questionnaire has to be added here to be measured.
  const std::vector<Place> places{
      {Harness().Get<platform::Label>("UIRoot/StoryPanel/Description"),
       {"Story.11.0", "Story.11.1", "Story.11.2", "Story.11.3"}},
      {Harness().Get<platform::Label>(CONST_Dialog + "/Label"), {"Question.0", "Question.1"}},
      {button->Find("Label")->GetComponent<platform::Label>(),
       {"QuestionOption.0.0", "QuestionOption.0.1", "QuestionOption.0.2", "QuestionOption.0.3",
        "QuestionOption.1.0", "QuestionOption.1.1", "QuestionOption.1.2", "QuestionOption.1.3"}},
      {Harness().Get<platform::Label>("UIRoot/StoryPanel/TapLabel"), {"Story.TapToContinue"}},
      {Harness().Get<platform::Label>("UIRoot/CompletePanel/Window/Title"), {"Questions.Complete.Title"}},
      {Harness().Get<platform::Label>("UIRoot/CompletePanel/Window/Message"), {"Questions.Complete.Message"}},
      {Harness().Get<platform::Label>(CONST_StartButton + "/Label"), {"Questions.Complete.Start"}}};
  for (const std::string language : {"TraditionalChinese", "TraditionalChineseNetizen"}) {
    // Only the language is switched; the scene stays open and the same labels are used again. The
    // texts must therefore be fetched anew for each language, and set on the label before its
    // printed size is read.
    ASSERT_TRUE(platform::Localization::SetLanguage(language));
    for (const Place& place : places) {
      ASSERT_NE(place.label, nullptr);
      for (const std::string& key : place.keys) {
        place.label->SetText(platform::Localization::Get(key));
        EXPECT_LE(place.label->PrintedWidth(), place.label->Width()) << language << " " << key;
        EXPECT_LE(place.label->PrintedHeight(), place.label->Height()) << language << " " << key;
      }
    }
  }
}

}  // namespace
}  // namespace zantho::test

// The strategy examination on its real scene: three different candidates among the lines
// open to the player, the right line's numbers, a right answer clearing the marks and a
// wrong one changing nothing, fewer than three lines open, a short bonus list, and the
// way back to the room.

#include "examination/StrategyExaminationManager.h"

#include "app/ComponentTypes.h"
#include "data/ZanthoStaticData.h"
#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Json.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Random.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/world/AudioSource.h"
#include "progress/ZanthoPlayerData.h"
#include "ui/ReplacePlaceholder.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zantho::test {
namespace {

constexpr const char* kManager = "UIRoot/StrategyExaminationManager";
constexpr const char* kResult = "UIRoot/ResultPanel";
constexpr const char* kRibbon = "UIRoot/ResultPanel/Background/Ribbon";
constexpr const char* kContent = "UIRoot/ResultPanel/Background/Content";
constexpr const char* kBase = "UIRoot/ExamPanel/BasicRecognitionValue";
// The tests wait this long after the result panel is called up and then expect it fully opaque.
constexpr float CONST_FadeSec = 0.5f;

std::string AnswerPath(int i) { return "UIRoot/Answers/Answer" + std::to_string(i); }

// One engine serves a whole test, and Open() loads the scene into it again for each new question.
// What the player has, such as the open lines and the marks, must be set before Open(), because
// the question is drawn while the scene starts. Expected texts are looked up through the same
// localisation as the labels, so the tests do not depend on one language.
class StrategyExaminationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::KeyValueStore::OpenInMemory();
    ResetProcessState();
    platform::Random::Seed(11);
  }
  void TearDown() override { ResetProcessState(); }

  static ZanthoPlayerData& Player() { return ZanthoStaticData::PlayerData(); }
  // The tests only count marks, so the place and the numbers in this one are of no importance to
  // them.
  static void AddMark() {
    Player().m_CurrentForbiddens.push_back({"Room/RoomRegion/Background/Notebook", {105, 105}, 6});
  }
  void Open() {
    ASSERT_TRUE(m_Harness.LoadScene("StrategyExamination"));
    m_Harness.Step();
    ASSERT_NE(Manager(), nullptr);
  }
  StrategyExaminationManager* Manager() const { return m_Harness.Get<StrategyExaminationManager>(kManager); }
  std::string LabelText(std::string_view path) const {
    const platform::Label* label = m_Harness.Get<platform::Label>(path);
    return label != nullptr ? label->Text() : "<none>";
  }
  bool IsActive(std::string_view path) const {
    const platform::GameObject* object = m_Harness.Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  float ResultAlpha() const { return m_Harness.Get<platform::Panel>(kResult)->Alpha(); }
  // The audio sources are children of the manager, so a short name such as "UpAudio" is enough to
  // find one.
  std::vector<std::string> Played(const char* audio) const {
    return m_Harness.Get<platform::AudioSource>(std::string(kManager) + "/" + audio)->PlayedClips();
  }
  // The lines the examination drew from, as the scene loaded them.
  static std::vector<TalkStrategy> Lines() {
    // Candidates are indexes into this list, so its order has to be the one the scene uses.
    std::vector<TalkStrategy> lines;
    ZanthoStaticData::LoadStrategyListCheckPreload(lines);
    return lines;
  }
  static bool HasStoredRecord() {
    // The store is empty after the set-up and the tests write nothing to it themselves, so a
    // record here means the game has saved.
    return platform::KeyValueStore::Current().HasKey(ZanthoConstant::PrefsKey_PlayerData);
  }

  platform::SceneHarness m_Harness;
};

TEST_F(StrategyExaminationTest, ThreeDifferentCandidatesAmongTheOpenLinesAndTheRightOnesNumbers) {
  const std::vector<TalkStrategy> lines = Lines();
  ASSERT_GE(lines.size(), 6u);
  // 300 is a wide limit, 3 leaves exactly as many lines as there are buttons, and 4 and 6 lie just
  // above. Fifteen seeds for each limit make 60 questions, and each can be repeated from its seed.
  for (const int32_t limit : {300, 3, 4, 6}) {
    for (uint64_t seed = 1; seed <= 15; ++seed) {
      platform::Random::Seed(seed);
      Player().SetStrategyUpperLimit(limit);
      Open();
      const std::vector<int32_t>& candidates = Manager()->Candidates();
      ASSERT_EQ(candidates.size(), 3u);
      // A set drops duplicates, so it keeps three entries only if the three lines differ.
      EXPECT_EQ(std::set<int32_t>(candidates.begin(), candidates.end()).size(), 3u) << "different lines";
      for (size_t i = 0; i < 3; ++i) {
        // The bound is the smaller of the limit and the length of the list: with a limit of 4, the
        // indexes 0 to 3 are allowed.
        EXPECT_LT(candidates[i], std::min<int32_t>(limit, static_cast<int32_t>(lines.size())));
        EXPECT_EQ(LabelText(AnswerPath(static_cast<int>(i)) + "/Label"),
                  platform::Localization::Get(lines[static_cast<size_t>(candidates[i])].m_ContentKey));
      }
      const int32_t right = Manager()->CorrectIndex();
      ASSERT_GE(right, 0);
      ASSERT_LT(right, 3);
      const TalkStrategy& line = lines[static_cast<size_t>(candidates[static_cast<size_t>(right)])];
      EXPECT_EQ(LabelText(kBase), std::to_string(line.m_RecognitionBase));
      // Looks for the number inside the label, so a sign or other text around it does not matter.
      // The first bonus belongs to the old man.
      EXPECT_NE(LabelText("UIRoot/ExamPanel/RolesBuff/ScrollList/Grid/OldMan/Label")
                    .find(std::to_string(line.m_RolesBuff[0])),
                std::string::npos);
    }
  }
}

TEST_F(StrategyExaminationTest, ARightAnswerClearsEveryMarkAndSaves) {
  // Two marks, because with one the test could not tell clearing the whole list from removing a
  // single entry.
  AddMark();
  AddMark();
  Open();
  const int32_t right = Manager()->CorrectIndex();
  ASSERT_TRUE(m_Harness.Press(AnswerPath(right)));
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_TRUE(Player().m_CurrentForbiddens.empty());
  EXPECT_TRUE(Player().JustClearForbidden);
  ASSERT_TRUE(HasStoredRecord());
  // Reads the record back to show that the save came after the clearing: a save made before it
  // would still hold the two marks.
  const std::optional<platform::Json> stored =
      platform::ParseJson(platform::KeyValueStore::Current().GetString(ZanthoConstant::PrefsKey_PlayerData));
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE((*stored)["m_CurrentForbiddens"].empty());
  EXPECT_EQ((*stored)["JustClearForbidden"], true);
  EXPECT_FLOAT_EQ(ResultAlpha(), 1.0f);
  EXPECT_TRUE(IsActive(kRibbon));
  EXPECT_EQ(LabelText(kContent), platform::Localization::Get("StrategyExam.Result.Succeed"));
  EXPECT_EQ(Played("UpAudio"), std::vector<std::string>{"up"});
}

TEST_F(StrategyExaminationTest, AWrongAnswerChangesNothingAndShowsTheRightLine) {
  AddMark();
  Open();
  const int32_t right = Manager()->CorrectIndex();
  // Takes the next answer and wraps round at the end: when the right one is 2, the wrong one is 0.
  const int32_t wrong = (right + 1) % 3;
  ASSERT_TRUE(m_Harness.Press(AnswerPath(wrong)));
  m_Harness.StepSeconds(CONST_FadeSec);
  EXPECT_EQ(Player().m_CurrentForbiddens.size(), 1u);
  EXPECT_FALSE(Player().JustClearForbidden);
  // The mark was added in memory only, so the store stays without a record unless the wrong answer
  // saves one.
  EXPECT_FALSE(HasStoredRecord()) << "nothing saved";
  EXPECT_FLOAT_EQ(ResultAlpha(), 1.0f);
  EXPECT_FALSE(IsActive(kRibbon));
  // The failure text has a placeholder that is filled with the words on the right answer's button,
  // so the player learns which line it was.
  EXPECT_EQ(LabelText(kContent), ReplacePlaceholder(platform::Localization::Get("StrategyExam.Result.Fail"),
                                                    "(content)", LabelText(AnswerPath(right) + "/Label")));
  EXPECT_EQ(Played("DownAudio"), std::vector<std::string>{"down"});
  EXPECT_TRUE(Played("UpAudio").empty());
}

struct FewLinesCase {
  int32_t limit;
  size_t candidates;
};

// The draw of distinct candidates could never finish with fewer lines than buttons: the
// question has as many candidates as there are lines, and with none there is no question.
TEST_F(StrategyExaminationTest, WithFewerThanThreeLinesOpenTheQuestionHasFewerCandidates) {
  // Limits of 2 and 1 still give a question; 0 and a negative limit both give none.
  for (const FewLinesCase c :
       {FewLinesCase{2, 2}, FewLinesCase{1, 1}, FewLinesCase{0, 0}, FewLinesCase{-5, 0}}) {
    Player().SetStrategyUpperLimit(c.limit);
    AddMark();
    Open();
    EXPECT_EQ(Manager()->Candidates().size(), c.candidates) << c.limit;
    // Buttons without a candidate are hidden: with a limit of 2, answers 0 and 1 show and answer 2
    // does not.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(IsActive(AnswerPath(i)), static_cast<size_t>(i) < c.candidates) << c.limit;
    if (c.candidates == 0) {
      m_Harness.StepSeconds(CONST_FadeSec);
      // -1 stands for "no right answer", so it must not be used as an index into the candidates.
      EXPECT_EQ(Manager()->CorrectIndex(), -1);
      EXPECT_FLOAT_EQ(ResultAlpha(), 1.0f) << "the way back is open at once";
      EXPECT_EQ(LabelText(kContent), platform::Localization::Get("StrategyExam.NoQuestion"));
      EXPECT_TRUE(
          m_Harness.Log().Contains("InitializeExamination() no line is open to the player: no question"));
      // Called directly, since the answer buttons are hidden. It must leave the mark in place, as
      // an answer without a question cannot be right.
      Manager()->TryAnswer(0);
      EXPECT_EQ(Player().m_CurrentForbiddens.size(), 1u) << "nothing to answer";
    } else {
      EXPECT_LT(Manager()->CorrectIndex(), static_cast<int32_t>(c.candidates));
      // Even a question with a single candidate counts as a full one, and its right answer clears
      // the marks.
      ASSERT_TRUE(m_Harness.Press(AnswerPath(Manager()->CorrectIndex())));
      EXPECT_TRUE(Player().m_CurrentForbiddens.empty()) << c.limit;
    }
    // The rows without a question keep their mark. Left in place, it would make the next row count
    // two where one is expected.
    Player().m_CurrentForbiddens.clear();
  }
}

// A line whose bonus list is shorter than the kind list leaves the last kinds' numbers alone.
TEST_F(StrategyExaminationTest, AShortBonusListLeavesTheOtherKindsAsTheyWere) {
  // Replaces the shipped list and so must be set before the scene opens. With exactly three lines
  // all of them become candidates, so the right one has a short bonus list whichever is drawn.
  ZanthoStaticData::s_PreloadedStrategyFileContent =
      "1\t1\tLesson\t3\t5\t8\t0\t-2\t-6\n2\t2\tJoke\t2\t3\t3\t1\t1\t3\n3\t3\tGender\t1\t-5\t4\t-6\t9\t-9\n";
  Open();
  ASSERT_EQ(Manager()->Candidates().size(), 3u);
  const std::string grid = "UIRoot/ExamPanel/RolesBuff/ScrollList/Grid/";
  // The label keeps the empty text it has in the scene, because the list has no bonus for this
  // kind; the young man's label, checked next, is filled in.
  EXPECT_EQ(LabelText(grid + "YoungWoman/Label"), "") << "as the scene has it";
  EXPECT_NE(LabelText(grid + "YoungMan/Label"), "");
}

TEST_F(StrategyExaminationTest, TheResultPanelLeadsBackToTheRoom) {
  Open();
  // Whether answer 0 is right does not matter here, since both results bring up the same panel
  // with the way back.
  ASSERT_TRUE(m_Harness.Press(AnswerPath(0)));
  // The panel has to fade in before its button is pressed.
  m_Harness.StepSeconds(CONST_FadeSec);
  ASSERT_TRUE(m_Harness.Press("UIRoot/ResultPanel/Background/ToRoomButton"));
  m_Harness.Step(2);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "Room");
}

}  // namespace
}  // namespace zantho::test

// The conversation state machine on a bare object: which takes a story shows, in what
// order, how many taps end it, and what an unknown story does. Taps go through the pointer
// as a finger's do.

#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/GameObject.h"
#include "startup/story/ConversationManager_Zantho.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zantho {
namespace {

// Takes in the given row order, each with a speaker and a line named after its id.
std::vector<Take> Takes(const std::vector<int>& ids) {
  // Id 10 gives the speaker "Speaker10", an empty right portrait and the line "Line.10", so an
  // expected list shows directly which rows were used.
  std::vector<Take> takes;
  for (int id : ids) takes.push_back({id, "Speaker" + std::to_string(id), "", "Line." + std::to_string(id)});
  return takes;
}

class ConversationTest : public ::testing::Test {
 protected:
  // The handlers are attached before any story is activated, so the first take is recorded too. A
  // test may add its own handlers afterwards; these keep recording beside them.
  ConversationManager_Zantho& Make(std::vector<Story> stories, std::vector<Take> takes) {
    auto& conversation =
        platform::GameObject::Create("Conversation").AddComponent<ConversationManager_Zantho>();
    conversation.SetStories(std::move(stories));
    conversation.SetTakes(std::move(takes));
    conversation.onSetContnet.Add([this](std::string_view key) { m_Lines.emplace_back(key); });
    conversation.onSetPotrait.Add([this](std::string_view name) { m_Portraits.emplace_back(name); });
    conversation.onEndConversation.Add([this] { ++m_Ends; });
    return conversation;
  }
  // The release matters as much as the press: a pointer that stays down counts as one press, so
  // without it the next tap would not be noticed.
  void Tap() {
    m_Harness.SetPointerDown(true);
    m_Harness.SetPointerDown(false);
  }

  platform::SceneHarness m_Harness;
  std::vector<std::string> m_Lines;
  std::vector<std::string> m_Portraits;
  int m_Ends = 0;
};

// The story's values are its played flag, story id, first take id and last take id. The length of
// `shown` is also the number of taps the story needs.
struct StoryCase {
  const char* name;
  Story story;
  std::vector<int> takeRows;
  std::vector<std::string> shown;  // line keys, in the order shown
};

// GoogleTest finds this by its name and signature and prints the case name in failure messages
// instead of the raw bytes.
void PrintTo(const StoryCase& c, std::ostream* out) { *out << c.name; }

class ConversationStoryTest : public ConversationTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(ConversationStoryTest, ShowsItsTakesAndEndsOnTheTapAfterTheLast) {
  const StoryCase& c = GetParam();
  ConversationManager_Zantho& conversation = Make({c.story}, Takes(c.takeRows));
  conversation.ActiveConversation(c.story.m_StoryUID);
  // Activation alone does not show the take; the state machine needs frames to reach WaitForInput,
  // where a tap counts.
  m_Harness.Step(3);
  ASSERT_EQ(conversation.State(), ConversationManagerState::WaitForInput);
  // The first line appears without a tap, so n lines take n taps. With Line.10 and Line.11, tap 1
  // brings up Line.11 and tap 2 ends the story. Checking m_Ends before each tap catches a story
  // that ends early.
  for (size_t tap = 1; tap <= c.shown.size(); ++tap) {
    EXPECT_EQ(m_Ends, 0) << "ended before tap " << tap;
    Tap();
  }
  m_Harness.Step(2);
  EXPECT_EQ(m_Lines, c.shown);
  EXPECT_EQ(m_Ends, 1);
  EXPECT_TRUE(conversation.StoryIsPlayed(c.story.m_StoryUID));
  EXPECT_EQ(conversation.State(), ConversationManagerState::UnActive);
  // Further taps do nothing: the story played once.
  Tap();
  Tap();
  EXPECT_EQ(m_Lines, c.shown);
  EXPECT_EQ(m_Ends, 1);
}

// The walk starts at the row of the first take and stops after the row whose id equals the last
// take, or at the table's end if it never meets one. With rows 10, 11, 12 and a story from 11 to
// 10, it starts on the second row, never meets 10 again and shows 11 and 12. With rows 10, 30, 20,
// 11 and a story from 10 to 20, it shows 30 although that id is above 20, and leaves out 11
// although it lies between. The case names become test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Stories, ConversationStoryTest,
    ::testing::Values(StoryCase{"OneTakeEndsOnOneTap", {false, 1, 11, 11}, {10, 11, 12}, {"Line.11"}},
                      StoryCase{"StopsAtItsLastTakeThoughRowsFollow",
                                {false, 2, 10, 11},
                                {10, 11, 12},
                                {"Line.10", "Line.11"}},
                      StoryCase{"LastTakeBeforeTheFirstRunsToTheTableEnd",
                                {false, 3, 11, 10},
                                {10, 11, 12},
                                {"Line.11", "Line.12"}},
                      StoryCase{"LastTakeNotInTheTableRunsToTheTableEnd",
                                {false, 4, 10, 99},
                                {10, 11, 12},
                                {"Line.10", "Line.11", "Line.12"}},
                      StoryCase{"NextTakeIsTheNextRowNotTheNextId",
                                {false, 5, 10, 20},
                                {10, 30, 20, 11},
                                {"Line.10", "Line.30", "Line.20"}}),
    [](const ::testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

TEST_F(ConversationTest, EachTakeReportsItsPortraitBeforeItsLine) {
  ConversationManager_Zantho& conversation = Make({{false, 1, 10, 11}}, Takes({10, 11}));
  // One shared list is needed because m_Portraits and m_Lines are separate and cannot show which
  // report came first.
  std::vector<std::string> order;
  conversation.onSetPotrait.Add([&order](std::string_view name) { order.emplace_back(name); });
  conversation.onSetContnet.Add([&order](std::string_view key) { order.emplace_back(key); });
  conversation.ActiveConversation(1);
  m_Harness.Step(3);
  Tap();
  EXPECT_EQ(order, (std::vector<std::string>{"Speaker10", "Line.10", "Speaker11", "Line.11"}));
}

TEST_F(ConversationTest, AnUnknownStoryIsDroppedAndTheNextQueuedOnePlays) {
  ConversationManager_Zantho& conversation = Make({{false, 1, 10, 10}}, Takes({10}));
  conversation.ActiveConversation(7);
  m_Harness.Step(3);
  EXPECT_EQ(conversation.State(), ConversationManagerState::UnActive);
  EXPECT_TRUE(m_Lines.empty());
  EXPECT_FALSE(conversation.StoryIsPlayed(7));
  Tap();
  EXPECT_EQ(m_Ends, 0) << "an unknown story reports no end";

  // Both are queued before any frame runs, so story 1 plays only if dropping story 7 lets the
  // queue move on.
  conversation.ActiveConversation(7);
  conversation.ActiveConversation(1);
  m_Harness.Step(4);
  EXPECT_EQ(m_Lines, (std::vector<std::string>{"Line.10"}));
}

TEST_F(ConversationTest, APointerHeldDownIsOnePress) {
  Make({{false, 1, 10, 12}}, Takes({10, 11, 12})).ActiveConversation(1);
  m_Harness.Step(3);
  m_Harness.SetPointerDown(true);
  // Twenty frames would be enough to run through all three takes if each frame with the pointer
  // down counted as a press. Only Line.11 may follow Line.10.
  m_Harness.Step(20);
  m_Harness.SetPointerDown(false);
  m_Harness.Step(5);
  EXPECT_EQ(m_Lines, (std::vector<std::string>{"Line.10", "Line.11"}));
}

TEST_F(ConversationTest, NothingIsReportedBeforeAStoryRunsButTheBaseLogsItsHiddenDialogue) {
  Make({{false, 1, 10, 10}}, Takes({10}));
  // This object has no handlers attached, so m_Ends still counts only the one from Make.
  auto& plain = platform::GameObject::Create("Plain").AddComponent<ConversationManager>();
  m_Harness.Step(3);
  EXPECT_EQ(m_Ends, 0);
  EXPECT_TRUE(m_Harness.Log().Contains("CloseConversationGUI()"));
  EXPECT_EQ(plain.State(), ConversationManagerState::UnActive);
}

TEST_F(ConversationTest, AStoryWhoseFirstTakeIsMissingLogsAndCannotStart) {
  // Story 1 exists but its first take, 40, has no row; story 2 is complete; story 3 is not in the
  // table at all. CanPlay must tell the first and last from the second.
  ConversationManager_Zantho& conversation = Make({{false, 1, 40, 40}, {false, 2, 10, 10}}, Takes({10}));
  EXPECT_FALSE(conversation.CanPlay(1));
  EXPECT_TRUE(conversation.CanPlay(2));
  EXPECT_FALSE(conversation.CanPlay(3));
  conversation.ActiveConversation(1);
  m_Harness.Step(3);
  // The -1 is the row index for a take that was not found, and it is logged instead of being used
  // to read the table.
  EXPECT_TRUE(m_Harness.Log().Contains("takeIndex >= m_Takes.Count takeIndex=-1"));
  EXPECT_TRUE(m_Lines.empty());
}

}  // namespace
}  // namespace zantho

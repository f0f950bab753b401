// The tutorial's script as a table of (step, input) and where it leads.

#include "onboarding/TutorialScript.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace zantho::test {
namespace {

using S = SoapBoxTutorialState;
using I = TutorialInput;

// The walk through the script tries each of these on each step to prove that just one leads on. A
// new input has to be added here, or that proof does not cover it.
constexpr I CONST_AllInputs[] = {I::Entered,          I::GuidePressed,    I::OptionChosen, I::OptionHeld,
                                 I::CustomerStanding, I::CollectFinished, I::Increment};

// Relies on the steps being declared in playing order with consecutive values. It does not check
// for the last one, so callers must not use the result past the end.
S Next(S state) { return static_cast<S>(static_cast<int>(state) + 1); }

TEST(TutorialScript, EachStepMovesOnOnlyWithItsOwnInput) {
  struct Case {
    S state;
    I input;
    // Empty means the input must leave the step where it is.
    std::optional<S> next;
    // Rows that move on without a delay leave this out and so expect zero.
    float afterSec = 0.0f;
  };
  // Rows come in pairs where a likely wrong input exists: WaitFirstMessage moves on a guide press
  // but not on a chosen option. The last rows expect no move from End, Exception and the raw
  // number 99.
  const Case cases[] = {
      {S::Invalid, I::Increment, S::ShowFirstMessage},
      {S::Invalid, I::Entered, std::nullopt},
      {S::ShowFirstMessage, I::Entered, S::WaitFirstMessage},
      {S::WaitFirstMessage, I::GuidePressed, S::SendCustomer0},
      {S::WaitFirstMessage, I::OptionChosen, std::nullopt},
      {S::WaitShowStrategies0, I::OptionChosen, S::Customer0Enter},
      {S::WaitShowStrategies0, I::GuidePressed, std::nullopt},
      {S::WaitCustomer0Enter, I::CustomerStanding, S::ShowStrategies1},
      {S::WaitCustomer0Enter, I::Entered, std::nullopt},
      {S::WaitCustomerAngry1, I::Entered, S::ShowStrategies2, 2.0f},
      {S::WaitCustomerHappy2, I::Entered, S::ShowStrategies3_HoldOption, 2.0f},
      {S::WaitShowStrategies3_HoldOption, I::OptionHeld, S::ShowStrategies3, 1.0f},
      {S::WaitShowStrategies3_HoldOption, I::OptionChosen, std::nullopt},  // a tap is no hold
      {S::WaitShowStrategies3_HoldOption, I::GuidePressed, std::nullopt},
      {S::WaitCustomerCollect4, I::CollectFinished, S::SendCustomer_Duel},
      {S::WaitCustomerCollect4, I::OptionChosen, std::nullopt},
      {S::WaitBeforeShowStartEnterDuel, I::Entered, S::ShowStartEnterDuel, 1.0f},
      {S::WaitStrategies_Duel2, I::OptionChosen, S::CustomerHappy_Duel2},
      {S::WaitCustomerCollect_Duel, I::CollectFinished, S::DuelEndMessage},
      {S::WaitDuelEndMessage, I::GuidePressed, S::SendCustomerMassive},
      {S::WaitCustomerCollectMassive, I::CollectFinished, S::ShowComboMessage},
      {S::WaitComboMessage, I::GuidePressed, S::ShowVictory},
      {S::ShowVictory, I::Entered, S::End},
      {S::End, I::Entered, std::nullopt},
      {S::End, I::GuidePressed, std::nullopt},
      {S::Exception, I::Increment, std::nullopt},
      {static_cast<S>(99), I::Entered, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.state) + " on input " + std::to_string(static_cast<int>(c.input)));
    const std::optional<TutorialMove> move = TutorialLeave(c.state, c.input);
    // Must come first: once both sides agree on whether there is a move, the two values below can
    // be read.
    ASSERT_EQ(move.has_value(), c.next.has_value());
    if (!move) continue;
    EXPECT_EQ(move->next, *c.next);
    EXPECT_FLOAT_EQ(move->afterSec, c.afterSec);
  }
}

TEST(TutorialScript, TheGuideMovesOnOnlyItsFourWaitingSteps) {
  const std::set<S> guided{S::WaitFirstMessage, S::WaitCustomer0Message, S::WaitDuelEndMessage,
                           S::WaitComboMessage};
  // Goes through the whole table by number, so a step that wrongly reacts to the guide is found
  // without being listed.
  for (int i = 0; i < CONST_TutorialStateCount; ++i) {
    const S state = static_cast<S>(i);
    SCOPED_TRACE(EnumToString(state));
    const std::optional<TutorialMove> move = TutorialLeave(state, I::GuidePressed);
    EXPECT_EQ(move.has_value(), guided.contains(state));
    if (move) {
      EXPECT_EQ(move->next, Next(state));
    }
  }
}

TEST(TutorialScript, PlayedInOrderItGoesFromTheFirstMessageToTheEndThroughEveryStep) {
  S state = S::ShowFirstMessage;
  int moves = 0;
  // The limit on moves ends the loop if the table ever leads back to an earlier step.
  while (state != S::End && moves <= CONST_TutorialStateCount) {
    const TutorialStep& step = TutorialStepOf(state);
    // Checks that the lookup returns the row belonging to this step and not a neighbouring one.
    EXPECT_EQ(step.state, state);
    // Exactly one input moves each step on, and it leads to the step below it.
    int leaving = 0;
    for (const I input : CONST_AllInputs) {
      if (const auto move = TutorialLeave(state, input)) {
        ++leaving;
        EXPECT_EQ(move->next, Next(state)) << EnumToString(state);
      }
    }
    EXPECT_EQ(leaving, 1) << EnumToString(state);
    // Follows the input that the row itself names, so leaveOn and TutorialLeave are checked
    // against each other.
    state = TutorialLeave(state, step.leaveOn)->next;
    ++moves;
  }
  EXPECT_EQ(state, S::End);
  // Each move goes down one step, so the count equals the distance between the two values; a
  // skipped step would make it smaller.
  EXPECT_EQ(moves, static_cast<int>(S::End) - static_cast<int>(S::ShowFirstMessage));
}

TEST(TutorialScript, EveryPairOfOptionsIsFollowedByTheStepThatWaitsForIt) {
  int pairs = 0;
  for (int i = 0; i < CONST_TutorialStateCount; ++i) {
    const TutorialStep& step = TutorialStepOf(static_cast<S>(i));
    // A step offers two options or none, which is why testing option0 alone is enough below.
    EXPECT_EQ(step.option0.empty(), step.option1.empty()) << EnumToString(step.state);
    if (step.option0.empty()) continue;
    ++pairs;
    // The step that shows the pair leaves as soon as it is entered; waiting is the task of the
    // step after it.
    EXPECT_EQ(step.leaveOn, I::Entered) << EnumToString(step.state);
    const I waitedFor = TutorialStepOf(Next(step.state)).leaveOn;
    // A pair marked holdOptions needs a follower that leaves on OptionHeld, as
    // WaitShowStrategies3_HoldOption does; a follower waiting for a tap would let the hold be
    // skipped.
    EXPECT_EQ(waitedFor, step.holdOptions ? I::OptionHeld : I::OptionChosen) << EnumToString(step.state);
  }
  // Eight chosen pairs and the held one; the duel offer's pair comes with the offer.
  EXPECT_EQ(pairs, 9);
}

}  // namespace
}  // namespace zantho::test

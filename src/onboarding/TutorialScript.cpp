/*
 * Holds the tutorial as a constant table and answers two questions from it: what a state does on
 * entry, and where a given input leads. TutorialStepOf uses the enum value itself as the row
 * index, which a compile-time check keeps valid, and TutorialLeave finds its row through it. No
 * row stores its successor, because the next step is simply the next enum value. Nothing here
 * remembers a current step or runs a timer: the caller passes the state in and gets any wait back
 * as a number to honour.
 */
#include "onboarding/TutorialScript.h"

#include <cstddef>

namespace zantho {

namespace {

using S = SoapBoxTutorialState;
using A = TutorialAct;
using I = TutorialInput;

// Time for the first passer-by to walk up; a walk blocked for longer is cut short.
constexpr float CONST_WalkUpTimeOutSec = 8.0f;
// The rows using this keep the default input Entered, so the wait counts from the moment the
// step's entry has run.
constexpr float CONST_ReactionSec = 2.0f;
// Comes on top of the CONST_ReactionSec wait before it, so the duel offer follows the pleased
// customer by 2 + 1 = 3 seconds.
constexpr float CONST_BeforeDuelOfferSec = 1.0f;
// Counts from the OptionHeld input and not from entry; after it the same pair, 12 and 122, is
// shown again as an ordinary choice.
constexpr float CONST_AfterHoldSec = 1.0f;

// One row per step, in the order of the steps; each leads to the one below it. A row names
// only what its step does: the act, the options, the guide picture and text on entry, and
// the input that moves it on (with its wait, or the time after which it moves on anyway).
constexpr std::array<TutorialStep, CONST_TutorialStateCount> CONST_Steps{{
    {.state = S::Invalid, .leaveOn = I::Increment},
    {.state = S::ShowFirstMessage, .guideText = "Tutorial.FirstMessage"},
    {.state = S::WaitFirstMessage, .leaveOn = I::GuidePressed},
    {.state = S::SendCustomer0,
     .act = A::SendFirstCustomer,
     .picture = "Arrow_Pessenger",
     .guideText = "Tutorial.FirstPessenger"},
    {.state = S::WaitCustomer0Message, .leaveOn = I::GuidePressed},
    {.state = S::ShowStrategies0,
     .option0 = "33",
     .option1 = "34",
     .picture = "Arrow_Strategy",
     .guideText = "Tutorial.LetsCallHim"},
    {.state = S::WaitShowStrategies0, .leaveOn = I::OptionChosen},
    {.state = S::Customer0Enter, .act = A::CallFirstCustomer},
    {.state = S::WaitCustomer0Enter, .leaveOn = I::CustomerStanding, .timeOutSec = CONST_WalkUpTimeOutSec},
    {.state = S::ShowStrategies1, .option0 = "53", .option1 = "131", .guideText = "Tutorial.BadWordAngerHim"},
    {.state = S::WaitShowStrategies1, .leaveOn = I::OptionChosen},
    {.state = S::CustomerAngry1, .act = A::AngerCustomer},
    {.state = S::WaitCustomerAngry1, .afterSec = CONST_ReactionSec},
    {.state = S::ShowStrategies2, .option0 = "96", .option1 = "38", .guideText = "Tutorial.GoodWord"},
    {.state = S::WaitShowStrategies2, .leaveOn = I::OptionChosen},
    {.state = S::CustomerHappy2, .act = A::PleaseCustomer},
    {.state = S::WaitCustomerHappy2, .afterSec = CONST_ReactionSec},
    {.state = S::ShowStrategies3_HoldOption,
     .option0 = "12",
     .option1 = "122",
     .holdOptions = true,
     .picture = "HoldOption",
     .guideText = "Tutorial.HoldOption"},
    {.state = S::WaitShowStrategies3_HoldOption, .leaveOn = I::OptionHeld, .afterSec = CONST_AfterHoldSec},
    {.state = S::ShowStrategies3, .option0 = "12", .option1 = "122", .guideText = "Tutorial.KeepGoing"},
    {.state = S::WaitShowStrategies3, .leaveOn = I::OptionChosen},
    {.state = S::CustomerHappy3, .act = A::FireCustomer},
    {.state = S::WaitCustomerHappy3, .afterSec = CONST_ReactionSec},
    {.state = S::ShowStrategies4,
     .option0 = "41",
     .option1 = "42",
     .picture = "Arrow_Collect",
     .guideText = "Tutorial.Collect"},
    {.state = S::WaitShowStrategies4, .leaveOn = I::OptionChosen},
    {.state = S::CustomerCollect4, .act = A::CollectFirstCustomer},
    {.state = S::WaitCustomerCollect4, .leaveOn = I::CollectFinished},
    {.state = S::SendCustomer_Duel,
     .act = A::SendDuelCustomer,
     .option0 = "81",
     .option1 = "83",
     .guideText = "Tutorial.SecondPessenger"},
    {.state = S::WaitStrategies_Duel, .leaveOn = I::OptionChosen},
    {.state = S::CustomerHappyDuel1, .act = A::PleaseCustomer},
    {.state = S::WaitCustomerHappy_Duel1, .afterSec = CONST_ReactionSec},
    {.state = S::BeforeShowStartEnterDuel},
    {.state = S::WaitBeforeShowStartEnterDuel, .afterSec = CONST_BeforeDuelOfferSec},
    {.state = S::ShowStartEnterDuel,
     .act = A::ShowDuelOffer,
     .picture = "StartEnterDuelSignal",
     .guideText = "Tutorial.StartEnterDullSignal"},
    // The accepted offer shows the options that move this step on.
    {.state = S::WaitStrategies_Duel2, .leaveOn = I::OptionChosen},
    {.state = S::CustomerHappy_Duel2, .act = A::PleaseCustomer},
    {.state = S::WaitCustomerHappy_Duel2, .afterSec = CONST_ReactionSec},
    {.state = S::ShowStrategies_Duel3, .option0 = "116", .option1 = "114"},
    {.state = S::WaitStrategies_Duel3, .leaveOn = I::OptionChosen},
    {.state = S::EndDuel, .act = A::EndDuel},
    {.state = S::WaitCustomerCollect_Duel, .leaveOn = I::CollectFinished},
    {.state = S::DuelEndMessage, .guideText = "Tutorial.EndDuelMessage"},
    {.state = S::WaitDuelEndMessage, .leaveOn = I::GuidePressed},
    {.state = S::SendCustomerMassive, .act = A::SendCrowd, .guideText = "Tutorial.MassivePessenger"},
    {.state = S::ShowStrategiesMassive, .option0 = "31", .option1 = "2"},
    {.state = S::WaitShowStrategiesMassive, .leaveOn = I::OptionChosen},
    {.state = S::CustomerCollectMassive, .act = A::CollectCrowd},
    {.state = S::WaitCustomerCollectMassive, .leaveOn = I::CollectFinished},
    {.state = S::ShowComboMessage, .guideText = "Tutorial.Combo"},
    {.state = S::WaitComboMessage, .leaveOn = I::GuidePressed},
    {.state = S::ShowVictory, .act = A::ShowVictory},
    {.state = S::End, .leaveOn = I::Never},
    {.state = S::Exception, .leaveOn = I::Never},
}};

// Row i must hold the state whose value is i, since lookups go by index and moves by adding one.
constexpr bool RowsAreInStepOrder() {
  for (std::size_t i = 0; i < CONST_Steps.size(); ++i) {
    if (static_cast<std::size_t>(CONST_Steps[i].state) != i) return false;
  }
  return true;
}
// Also catches a forgotten row: CONST_TutorialStateCount fixes the array's length, so the unfilled
// last row has state 0, which does not match its index.
static_assert(RowsAreInStepOrder(), "a row of the tutorial script is out of place");

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run of the
// program.
const TutorialStep& TutorialStepOf(SoapBoxTutorialState state) {
  // A negative value becomes a huge unsigned one, so the single upper bound below rejects both
  // ends of the range.
  const auto index = static_cast<std::size_t>(state);
  // The last row is Exception, which no input leaves, so a bad state stops the script.
  return index < CONST_Steps.size() ? CONST_Steps[index] : CONST_Steps.back();
}

// Only the wait after the input is reported. A step's timeOutSec is not looked at here, so a
// caller has to read it from the row and make that move itself.
std::optional<TutorialMove> TutorialLeave(SoapBoxTutorialState state, TutorialInput input) {
  const TutorialStep& step = TutorialStepOf(state);
  // Never is tested on its own because it would otherwise match itself: passing Never in End would
  // lead to Exception, and in Exception to a value past the table.
  if (step.leaveOn == TutorialInput::Never || step.leaveOn != input) return std::nullopt;
  // Adding one cannot leave the table, as the last row has already returned above. It starts from
  // the row's state, not the argument, which may have been out of range. For example, Invalid (0)
  // with Increment gives ShowFirstMessage (1) after 0 seconds.
  return TutorialMove{static_cast<SoapBoxTutorialState>(static_cast<int32_t>(step.state) + 1), step.afterSec};
}

}  // namespace zantho

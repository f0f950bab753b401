#pragma once
// The tutorial session as data: for each step what it does when it is entered and what
// moves it on to the next step. SoapBoxSceneManager_Tutorial runs the rows in order; the
// steps themselves decide nothing.

#include "onboarding/SoapBoxTutorialState.h"

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

namespace zantho {

// What a step does when it is entered, beside its options, picture and guide text.
enum class TutorialAct : uint8_t {
  None,
  SendFirstCustomer,     // a young man walks the street, dark until he listens
  CallFirstCustomer,     // he is caught and comes to stand in front of the preacher
  AngerCustomer,         // crows and the down sound over him
  PleaseCustomer,        // hearts and the up sound
  FireCustomer,          // flames and the flame sound
  CollectFirstCustomer,  // collected with the plain report
  SendDuelCustomer,      // a young woman stands in front, counted as a follower won
  ShowDuelOffer,
  EndDuel,       // the partner collected with the duel report; the normal interface
  SendCrowd,     // the five other kinds stand in front, on fire
  CollectCrowd,  // all collected at once with the crowd report
  ShowVictory,
};

// What moves a step on.
enum class TutorialInput : uint8_t {
  Entered,  // its entry has run
  GuidePressed,
  OptionChosen,
  OptionHeld,
  CustomerStanding,  // looked at every frame
  CollectFinished,   // the collect effect has landed
  Increment,         // IncrementState, bound in a layout that starts at Invalid
  Never,             // the script ends here
};

struct TutorialStep {
  SoapBoxTutorialState state;
  TutorialAct act = TutorialAct::None;
  // The pair of options shown on entry (strategy content keys), held rather than chosen
  // when `holdOptions`.
  std::string_view option0;
  std::string_view option1;
  bool holdOptions = false;
  std::string_view picture;    // the only guide picture shown from entry on; "" leaves them
  std::string_view guideText;  // the guide shown on entry; "" shows none
  TutorialInput leaveOn = TutorialInput::Entered;
  float afterSec = 0.0f;    // the move waits this long after its input
  float timeOutSec = 0.0f;  // a looked-at step moves on after this long all the same
};

// A move to the next step, `afterSec` after the input that caused it.
struct TutorialMove {
  SoapBoxTutorialState next;
  float afterSec = 0.0f;
};

// The row of a step; a value outside the script gives the row of Exception.
const TutorialStep& TutorialStepOf(SoapBoxTutorialState state);
// Where `input` leads from `state`; nothing when that input does not move that step.
std::optional<TutorialMove> TutorialLeave(SoapBoxTutorialState state, TutorialInput input);

// What a collect report adds to the session's counts when its coin lands, whatever the
// passer-by would have paid.
struct TutorialCollectReport {
  int money = 0;
  int followers = 0;
};
inline constexpr TutorialCollectReport CONST_PlainReport{10, 0};
inline constexpr TutorialCollectReport CONST_DuelReport{100, 1};
// The crowd's report stands for all five of them, so it counts their five followers.
inline constexpr TutorialCollectReport CONST_CrowdReport{890, 5};

// The script's passers-by. The first comes along the far pavement (on the screen's right), in sight
// of the street camera (further back he would walk behind the houses).
inline constexpr std::string_view CONST_FirstCustomerKind = "YoungMan";
inline constexpr glm::vec3 CONST_FirstCustomerPosition{-3.6f, 0.0f, -9.0f};
inline constexpr std::string_view CONST_DuelCustomerKind = "YoungWoman";
inline constexpr std::array<std::string_view, 5> CONST_CrowdKinds{"YoungMan", "AdultWoman", "AdultMan",
                                                                  "OldWoman", "OldMan"};
// The options the accepted duel offer shows.
inline constexpr std::string_view CONST_DuelOption0 = "102";
inline constexpr std::string_view CONST_DuelOption1 = "111";
// How long the hold step wants an option held.
inline constexpr float CONST_TutorialHoldSec = 0.5f;

}  // namespace zantho

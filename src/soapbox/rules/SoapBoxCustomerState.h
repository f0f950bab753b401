#pragma once
// What a passer-by is doing.

#include "data/EnumNames.h"

#include <cstdint>

namespace zantho {

enum class SoapBoxCustomerState : int32_t {
  Inactive = 0,                // before the session sets a state
  Patrolling = 1,              // walking the patrol route
  DrawAttentionEnter = 2,      // caught by a line; one frame
  MoveTowardPlayerTarget = 3,  // walking to a standing spot in front of the preacher
  StandBy = 4,                 // standing and listening
  ChangeMindLeavePlayer = 5,   // walking back to the patrol area
  VictoryEnter = 6,            // being collected; one frame
  WaitVictoryAnimation = 7,    // trembling before leaving
  EndDestroy = 8,              // paying out and leaving the scene
  EndInActive = 9,             // gone, or frozen as stone
};

template <>
struct EnumNames<SoapBoxCustomerState> {
  static constexpr std::array<EnumEntry<SoapBoxCustomerState>, 10> s_Entries{{
      {SoapBoxCustomerState::Inactive, "Inactive"},
      {SoapBoxCustomerState::Patrolling, "Patrolling"},
      {SoapBoxCustomerState::DrawAttentionEnter, "DrawAttentionEnter"},
      {SoapBoxCustomerState::MoveTowardPlayerTarget, "MoveTowardPlayerTarget"},
      {SoapBoxCustomerState::StandBy, "StandBy"},
      {SoapBoxCustomerState::ChangeMindLeavePlayer, "ChangeMindLeavePlayer"},
      {SoapBoxCustomerState::VictoryEnter, "VictoryEnter"},
      {SoapBoxCustomerState::WaitVictoryAnimation, "WaitVictoryAnimation"},
      {SoapBoxCustomerState::EndDestroy, "EndDestroy"},
      {SoapBoxCustomerState::EndInActive, "EndInActive"},
  }};
};

}  // namespace zantho

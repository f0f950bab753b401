/*
 * Supplies the name tables through which the templates in EnumNames.h turn both enumerations into
 * text and back.
 */
#pragma once
// The activities a calendar day can carry and the four days of a fetched calendar.

#include "data/EnumNames.h"

#include <cstdint>

namespace zantho {

// SemesterBegin is the zero value, so it is also what a converter's GetEnum returns for an unknown
// key.
enum class CalanderActivity : int32_t {
  SemesterBegin = 0,
  FilmPremiere = 1,
  KpopSinger = 2,
  AnniversarySale = 3,
  HikingActivity = 4
};

enum class CalanderDay : int32_t { Yesterday = 0, Today = 1, Tomorrow = 2, Overmorrow = 3 };

template <>
struct EnumNames<CalanderActivity> {
  // The size must match the list: a sixth, unfilled entry would pair SemesterBegin with an empty
  // name and raise EnumCount to 6.
  static constexpr std::array<EnumEntry<CalanderActivity>, 5> s_Entries{{
      {CalanderActivity::SemesterBegin, "SemesterBegin"},
      {CalanderActivity::FilmPremiere, "FilmPremiere"},
      {CalanderActivity::KpopSinger, "KpopSinger"},
      {CalanderActivity::AnniversarySale, "AnniversarySale"},
      {CalanderActivity::HikingActivity, "HikingActivity"},
  }};
};

template <>
struct EnumNames<CalanderDay> {
  static constexpr std::array<EnumEntry<CalanderDay>, 4> s_Entries{{
      {CalanderDay::Yesterday, "Yesterday"},
      {CalanderDay::Today, "Today"},
      {CalanderDay::Tomorrow, "Tomorrow"},
      {CalanderDay::Overmorrow, "Overmorrow"},
  }};
};

}  // namespace zantho

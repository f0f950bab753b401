/*
 * Numbers the kinds of talk line and pairs each value with its name in a constant table.
 */
#pragma once
// The kind of a talk line.

#include "data/EnumNames.h"

#include <cstdint>

namespace zantho {

enum class SoapBoxStrategy : int32_t {
  Undefined = 0,
  Rap = 1,
  Lesson = 2,
  Fortune = 3,
  Gender = 4,
  Joke = 5
};

template <>
struct EnumNames<SoapBoxStrategy> {
  // A new value needs its own entry and a larger array size; too large a size leaves zeroed
  // entries at the end.
  static constexpr std::array<EnumEntry<SoapBoxStrategy>, 6> s_Entries{{
      {SoapBoxStrategy::Undefined, "Undefined"},
      {SoapBoxStrategy::Rap, "Rap"},
      {SoapBoxStrategy::Lesson, "Lesson"},
      {SoapBoxStrategy::Fortune, "Fortune"},
      {SoapBoxStrategy::Gender, "Gender"},
      {SoapBoxStrategy::Joke, "Joke"},
  }};
};

}  // namespace zantho

/*
 * Numbers the interface languages and pairs each value with its name in a constant table.
 */
#pragma once
// The device's interface language as the platform reports it.

#include "data/EnumNames.h"

#include <cstdint>

namespace zantho {

enum class SystemLanguage : int32_t {
  Unknown = 0,
  English = 1,
  ChineseTraditional = 2,
  ChineseSimplified = 3
};

template <>
struct EnumNames<SystemLanguage> {
  // The size is written by hand: raise it with each added entry, since extra initialisers do not
  // compile and missing ones become zeroed entries.
  static constexpr std::array<EnumEntry<SystemLanguage>, 4> s_Entries{{
      {SystemLanguage::Unknown, "Unknown"},
      {SystemLanguage::English, "English"},
      {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
      {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
  }};
};

}  // namespace zantho

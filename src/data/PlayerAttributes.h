#pragma once
// The player's five attributes. Both enumerations share values: 0..4 is also the index
// into every five-element per-attribute array (study effects, blackboard, getters).

#include "data/EnumNames.h"

#include <cstdint>
#include <string_view>

namespace zantho {

enum class ZanthoPlayerDataAttribute : int32_t {
  Reaction = 0,
  Thoughtfulness = 1,
  Charm = 2,
  Reasoning = 3,
  Convincing = 4
};

// Indexes the attribute-effect blackboard of the registry.
enum class PlayerDataType : int32_t {
  Reaction = 0,
  Thoughtfulness = 1,
  Charm = 2,
  Reasoning = 3,
  Convincing = 4
};

inline constexpr int CONST_PlayerAttributeCount = 5;

template <>
struct EnumNames<ZanthoPlayerDataAttribute> {
  static constexpr std::array<EnumEntry<ZanthoPlayerDataAttribute>, CONST_PlayerAttributeCount> s_Entries{{
      {ZanthoPlayerDataAttribute::Reaction, "Reaction"},
      {ZanthoPlayerDataAttribute::Thoughtfulness, "Thoughtfulness"},
      {ZanthoPlayerDataAttribute::Charm, "Charm"},
      {ZanthoPlayerDataAttribute::Reasoning, "Reasoning"},
      {ZanthoPlayerDataAttribute::Convincing, "Convincing"},
  }};
};

template <>
struct EnumNames<PlayerDataType> {
  static constexpr std::array<EnumEntry<PlayerDataType>, CONST_PlayerAttributeCount> s_Entries{{
      {PlayerDataType::Reaction, "Reaction"},
      {PlayerDataType::Thoughtfulness, "Thoughtfulness"},
      {PlayerDataType::Charm, "Charm"},
      {PlayerDataType::Reasoning, "Reasoning"},
      {PlayerDataType::Convincing, "Convincing"},
  }};
};

// The per-attribute array index of an attribute.
constexpr int AttributeIndex(ZanthoPlayerDataAttribute attribute) { return static_cast<int>(attribute); }
constexpr int AttributeIndex(PlayerDataType type) { return static_cast<int>(type); }

// What 10 points of an attribute do, in percent, as its description ("(value)") tells the
// player. The session's formulas decide it: Reaction and Charm 0.1% a point, Convincing
// a 1 in 1000 chance a point, Thoughtfulness and Reasoning 1% a point.
constexpr std::string_view AttributeEffectEach10(PlayerDataType type) {
  switch (type) {
    case PlayerDataType::Thoughtfulness:
    case PlayerDataType::Reasoning:
      return "10";
    case PlayerDataType::Reaction:
    case PlayerDataType::Charm:
    case PlayerDataType::Convincing:
      break;
  }
  return "1";
}

}  // namespace zantho

#pragma once
// The player's five attributes. Both enumerations share values: 0..4 is also the index
// into every five-element per-attribute array (study effects, blackboard, getters).

#include "data/EnumNames.h"

#include <cstdint>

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

}  // namespace zantho

#pragma once
// Names tables of the game's enumerations. A value's name is its key in tables, saves
// and localisation keys, so every enumeration lists its names once, here or next to it:
//
//   template <> struct EnumNames<CalanderDay> {
//     static constexpr std::array<EnumEntry<CalanderDay>, 4> s_Entries{{{CalanderDay::Yesterday,
//     "Yesterday"}, ...}};
//   };

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace zantho {

template <class E>
struct EnumEntry {
  E m_Value;
  std::string_view m_Name;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::s_Entries;
};

// The value's own name; empty for a value the table does not list.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumNames<E>::s_Entries) {
    if (entry.m_Value == value) return entry.m_Name;
  }
  return {};
}

// The value's name, or its number for a value without a name (as a stored cast value prints).
template <NamedEnum E>
std::string EnumToString(E value) {
  const std::string_view name = EnumName(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Case-sensitive: stored keys are spelled exactly as the names.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumNames<E>::s_Entries) {
    if (entry.m_Name == name) return entry.m_Value;
  }
  return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
  return EnumNames<E>::s_Entries.size();
}

}  // namespace zantho

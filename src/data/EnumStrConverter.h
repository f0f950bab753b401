#pragma once
// Two-way map between an enumeration and the key strings of tables, saves and
// localisation keys. Filled lazily on first lookup; a subclass says which keys it knows.

#include "data/EnumNames.h"

#include <map>
#include <string>
#include <string_view>

namespace zantho {

template <NamedEnum S>
class EnumStrConverter {
 public:
  virtual ~EnumStrConverter() = default;

  virtual void DoInitialize() { m_IsInitialized = true; }

  // Keys are case-sensitive; an unknown key gives the enumeration's zero value.
  virtual S GetEnum(std::string_view key) {
    if (!m_IsInitialized) DoInitialize();
    const auto found = m_Converter.find(key);
    return found == m_Converter.end() ? S{} : found->second;
  }

  virtual std::string GetString(S value) { return EnumToString(value); }

 protected:
  // Adds every name of the enumeration's names table, in table order.
  void AddAllNames() {
    for (const auto& entry : EnumNames<S>::s_Entries)
      m_Converter.emplace(std::string(entry.m_Name), entry.m_Value);
  }

  std::map<std::string, S, std::less<>> m_Converter;
  bool m_IsInitialized = false;
};

}  // namespace zantho

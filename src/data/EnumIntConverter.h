#pragma once
// The integer-keyed twin of EnumStrConverter, for tables that store kinds as numbers.

#include "data/EnumNames.h"

#include <cstdint>
#include <map>
#include <string>

namespace zantho {

template <NamedEnum S>
class EnumIntConverter {
 public:
  virtual ~EnumIntConverter() = default;

  virtual void DoInitialize() { m_IsInitialized = true; }

  // An unknown integer gives the enumeration's zero value.
  virtual S GetEnum(int32_t key) {
    if (!m_IsInitialized) DoInitialize();
    const auto found = m_Converter.find(key);
    return found == m_Converter.end() ? S{} : found->second;
  }

  // The key of the last entry holding the value (several keys may map to one value); 0 when none does.
  virtual int32_t GetInteger(S value) {
    if (!m_IsInitialized) DoInitialize();
    int32_t key = 0;
    for (const auto& [candidate, mapped] : m_Converter) {
      if (mapped == value) key = candidate;
    }
    return key;
  }

  virtual std::string GetString(S value) { return EnumToString(value); }

 protected:
  std::map<int32_t, S> m_Converter;
  bool m_IsInitialized = false;
};

}  // namespace zantho

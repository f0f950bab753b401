#pragma once
// The game's key converters.

#include "data/Calander.h"
#include "data/EnumStrConverter.h"
#include "data/PlayerAttributes.h"
#include "data/SoapBoxStrategy.h"
#include "data/SystemLanguage.h"

#include <string>

namespace zantho {

// The strategy table's kind cell.
class SoapBoxStrategyEnumConverter : public EnumStrConverter<SoapBoxStrategy> {
 public:
  void DoInitialize() override;
};

class PlayerAttributeEnumHelper : public EnumStrConverter<ZanthoPlayerDataAttribute> {
 public:
  void DoInitialize() override;
};

// The activity keys of the fetched calendar.
class CalanderActivityEnumHelper : public EnumStrConverter<CalanderActivity> {
 public:
  void DoInitialize() override;
};

// The game's language keys for the device languages the game speaks.
class ZanthoLanguageKeys : public EnumStrConverter<SystemLanguage> {
 public:
  void DoInitialize() override;
  // The first key mapped to the language; empty when the game has no key for it.
  std::string GetString(SystemLanguage language) override;
};

}  // namespace zantho

#pragma once
// The localisation table the game shows its texts from: text by key in the current
// language. The language is kept in the key-value store under "Language".

#include "platform/core/HandlerList.h"
#include "platform/widgets/LocalizationTable.h"

#include <string>
#include <string_view>

namespace platform {

class Localization {
 public:
  static constexpr std::string_view CONST_PrefsKey = "Language";
  static constexpr std::string_view CONST_DefaultLanguage = "TraditionalChinese";
  static constexpr std::string_view CONST_ShippedTable = "Localization";

  // Replaces the table with the CSV text. On a text that cannot be read the table
  // stays as it was, the error is logged and the answer is false. Listeners of
  // OnLocalize are told, since every text may have changed.
  static bool LoadCsv(std::string_view csv);
  // The table that ships with the game (resources/Localization.csv). Also loaded
  // by the first lookup when no table was loaded before.
  static bool LoadShipped();

  // The key's text in the current language; a missing key (or a key without a text
  // in that language) gives the key itself and is logged once.
  static std::string Get(std::string_view key);
  // The same without a copy: the table's own text (or `key` itself when it has none),
  // good until the table is loaded again or `key` is gone.
  static std::string_view GetView(std::string_view key);
  static bool Exists(std::string_view key);

  static std::string Language();
  // Stores the language and, when it changed, tells the listeners. A language the
  // loaded table has no column for is refused with a warning.
  static bool SetLanguage(std::string_view language);
  // Called after the language or the table changed.
  static HandlerList<>& OnLocalize();

  static const LocalizationTable& Table();
  // Forgets the table, the logged keys and the listeners (tests).
  static void Reset();
};

}  // namespace platform

// The localisation table on arbitrary CSV text: loading it, switching to each of its
// languages and looking up its keys.

#include "FuzzSupport.h"

#include "platform/services/KeyValueStore.h"
#include "platform/widgets/Csv.h"
#include "platform/widgets/Localization.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Enough to reach every column without making a wide table slow.
constexpr size_t CONST_MaxLanguagesTried = 8;
constexpr size_t CONST_MaxKeysTried = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietConsole();
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  platform::KeyValueStore::OpenInMemory();
  platform::Localization::Reset();

  const std::vector<platform::CsvRow> rows = platform::ParseCsv(csv);
  if (!platform::Localization::LoadCsv(csv)) {
    platform::Localization::Reset();
    return 0;
  }
  const platform::LocalizationTable& table = platform::Localization::Table();
  const std::vector<std::string> languages = table.Languages();
  for (size_t l = 0; l < std::min(languages.size(), CONST_MaxLanguagesTried); ++l) {
    platform::Localization::SetLanguage(languages[l]);
    for (size_t r = 1; r < std::min(rows.size(), CONST_MaxKeysTried); ++r) {
      const std::string& key = rows[r].front();
      if (!key.empty() && !table.HasKey(key)) fuzz::Fail("a row's key is not in the table");
      (void)platform::Localization::Get(key);
    }
  }
  platform::Localization::Reset();
  return 0;
}

// The tab-separated sheet loader and every table reader built on it, on arbitrary text.

#include "FuzzSupport.h"

#include "data/ConsultSetting.h"
#include "data/CustomerKind.h"
#include "data/SoapBoxCustomerData.h"
#include "data/SpreadSheetLoader.h"
#include "data/TalkStrategy.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStudySetting.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace zantho;

// Tables read without a header row.
void ReadPlainTables(const SheetRows& rows) {
  std::vector<ConsultSetting> consults;
  ConsultSetting::FillFromRows(consults, rows);
  std::vector<TalkStrategy> strategies;
  SoapBoxStrategyEnumConverter converter;
  TalkStrategy::AppendFromRows(strategies, rows, CustomerKind::CONST_Count, converter);
  for (const TalkStrategy& strategy : strategies) (void)strategy.ToString();
  SoapBoxCustomerData kind;
  kind.ReadResponseRows(rows);
}

// Tables whose first row is a header.
void ReadHeadedTables(const SheetRows& rows, const SheetRow& header) {
  ZanthoSkillTable skills;
  ZanthoSkillSetting::FillFromRows(skills, rows, header);
  std::vector<ZanthoStudySetting> studies;
  ZanthoStudySetting::FillFromRows(studies, rows);
  std::vector<SoapBoxCustomerData> templates;
  SoapBoxCustomerData::AppendTemplatesFromRows(templates, rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietConsole();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  SheetRows plain;
  SheetRow unused;
  SpreadSheetLoader::ParseSpreadSheet(text, plain, false, unused);
  SheetRows headed;
  SheetRow header;
  SpreadSheetLoader::ParseSpreadSheet(text, headed, true, header);
  // With a header, the first row moves to the header and the rest stay as they were.
  if (!plain.empty()) {
    if (header != plain.front()) fuzz::Fail("the header is not the first row");
    if (!std::equal(headed.begin(), headed.end(), plain.begin() + 1, plain.end()))
      fuzz::Fail("rows after the header differ");
  } else if (!headed.empty() || !header.empty()) {
    fuzz::Fail("a text without rows gave a header or rows");
  }

  ReadPlainTables(plain);
  ReadHeadedTables(headed, header);
  return 0;
}

#pragma once
// One consultation question for followers of one kind.

#include "data/SpreadSheetLoader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

struct ConsultSetting {
  int32_t ID = 0;
  std::string Customer;  // the kind key it applies to
  std::string Question;
  std::string Answer;
  int32_t ReligionValue = 0;

  // Clears and fills the registry's consultation list (ZanthoStaticData::m_ConsultSetting).
  static bool LoadConsultSetting();
  // Clears `list` and fills it from "ConsultSetting" (no header); whether it holds a row.
  static bool LoadConsultSetting(std::vector<ConsultSetting>& list);
  // The same from rows already parsed; rows too short are skipped with a logged error.
  static bool FillFromRows(std::vector<ConsultSetting>& list, const SheetRows& rows);

  static constexpr std::string_view CONST_Table = "ConsultSetting";
  static constexpr size_t CONST_Cells = 5;
};

}  // namespace zantho

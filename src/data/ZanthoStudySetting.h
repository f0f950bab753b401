#pragma once
// One study item: what it costs and how much it adds to each attribute.

#include "data/PlayerAttributes.h"
#include "data/SpreadSheetLoader.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

struct ZanthoStudySetting {
  std::string StudyKey;
  std::string DisplayName;
  std::string Description;
  int32_t Price = 0;
  // Added to each attribute, indexed by ZanthoPlayerDataAttribute.
  std::array<int32_t, CONST_PlayerAttributeCount> Data{};

  // Clears and fills the registry's study list (ZanthoStaticData::m_StudySetting).
  static bool InitializeStudySetting();
  // Clears `list` and fills it from "StudySetting" (header row). False when the table
  // is missing.
  static bool InitializeStudySetting(std::vector<ZanthoStudySetting>& list);
  // The same from rows already parsed; rows too short are skipped with a logged error.
  static void FillFromRows(std::vector<ZanthoStudySetting>& list, const SheetRows& rows);

  static constexpr std::string_view CONST_Table = "StudySetting";
  static constexpr size_t CONST_Cells = 9;
  static constexpr size_t CONST_FirstDataColumn = 4;
};

}  // namespace zantho

/*
 * Reads the skill sheet into a ZanthoSkillTable. The loading overload fetches rows and header and
 * hands both to FillFromRows, which pairs the kind keys in the header with the numbers in the same
 * columns of a row. EnsureSkillSetting starts a load while the registry's table is empty and
 * otherwise leaves it alone.
 */
#include "data/ZanthoSkillSetting.h"

#include "data/TableRow.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"

namespace zantho {

bool ZanthoSkillSetting::InitializeSkillSetting() {
  return InitializeSkillSetting(ZanthoStaticData::m_SkillSetting);
}

bool ZanthoSkillSetting::EnsureSkillSetting() {
  return !ZanthoStaticData::m_SkillSetting.empty() || InitializeSkillSetting();
}

bool ZanthoSkillSetting::InitializeSkillSetting(ZanthoSkillTable& table) {
  SheetRows rows;
  SheetRow header;
  if (!SpreadSheetResourceLoader::ResourceLoadSpreadSheet(CONST_Table, rows, true, header)) {
    table.clear();
    platform::Log::Error("InitializeSkillSetting() load fail");
    return false;
  }
  return FillFromRows(table, rows, header);
}

bool ZanthoSkillSetting::FillFromRows(ZanthoSkillTable& table, const SheetRows& rows,
                                      const SheetRow& header) {
  table.clear();
  if (header.size() < CONST_FirstConditionColumn + CONST_ConditionColumns) {
    platform::Log::Error("InitializeSkillSetting() header row has " + std::to_string(header.size()) +
                         " cells, needs the kind keys in cells 5 to 10");
    return false;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow row("InitializeSkillSetting()", i + 1, rows[i]);
    if (!row.RequireCells(CONST_Cells)) continue;
    // The first row with a key wins; a later one is logged and dropped, so the earlier numbers
    // stay.
    if (table.contains(row.Text(0))) {
      platform::Log::Error("InitializeSkillSetting() skip repeated skill key " + row.Text(0));
      continue;
    }
    ZanthoSkillSetting skill;
    skill.SkillKey = row.Text(0);
    skill.DisplayName = row.Text(1);
    skill.Description = row.Text(2);
    skill.ElapsedTime = row.Real(3);
    skill.CooldownTime = row.Real(4);
    // Columns 5 to 10, as 5 + 6 = 11 ends the loop: with "X" in header cell 7 and 3 in cell 7 of
    // the row, Conditions["X"] becomes 3. The header size check above keeps header[column] in
    // range.
    for (size_t column = CONST_FirstConditionColumn;
         column < CONST_FirstConditionColumn + CONST_ConditionColumns; ++column) {
      skill.Conditions[std::string(header[column])] = row.Int(column);
    }
    skill.EitherCondition = row.Int(CONST_EitherColumn);
    table.emplace(skill.SkillKey, std::move(skill));
  }
  return true;
}

}  // namespace zantho

/*
 * Turns the rows of the consultation sheet into records in two steps, loading the sheet and then
 * converting its cells by position, so rows from another source can enter at the second step.
 */
#include "data/ConsultSetting.h"

#include "data/TableRow.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"

namespace zantho {

bool ConsultSetting::LoadConsultSetting() { return LoadConsultSetting(ZanthoStaticData::m_ConsultSetting); }

bool ConsultSetting::LoadConsultSetting(std::vector<ConsultSetting>& list) {
  SheetRows rows;
  SheetRow header;
  list.clear();
  // The list is already cleared here, so a failed load leaves it empty and not with its old
  // records.
  if (!SpreadSheetResourceLoader::ResourceLoadSpreadSheet(CONST_Table, rows, false, header)) {
    platform::Log::Error("LoadConsultSetting() load fail");
    return false;
  }
  return FillFromRows(list, rows);
}

bool ConsultSetting::FillFromRows(std::vector<ConsultSetting>& list, const SheetRows& rows) {
  list.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow row("LoadConsultSetting()", i + 1, rows[i]);
    // Checked before the record is added, so a short row leaves no half-filled entry behind.
    if (!row.RequireCells(CONST_Cells)) continue;
    ConsultSetting& setting = list.emplace_back();
    setting.ID = row.Int(0);
    setting.Customer = row.Text(1);
    setting.Question = row.Text(2);
    setting.Answer = row.Text(3);
    setting.ReligionValue = row.Int(4);
  }
  return !list.empty();
}

}  // namespace zantho

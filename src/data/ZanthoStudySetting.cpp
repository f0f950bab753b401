/*
 * Reads the study sheet into a list of items in row order, with the loading overload handing its
 * rows to FillFromRows. Rows with a repeated StudyKey are all kept, unlike in the skill table.
 */
#include "data/ZanthoStudySetting.h"

#include "data/TableRow.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"

namespace zantho {

bool ZanthoStudySetting::InitializeStudySetting() {
  return InitializeStudySetting(ZanthoStaticData::m_StudySetting);
}

bool ZanthoStudySetting::InitializeStudySetting(std::vector<ZanthoStudySetting>& list) {
  SheetRows rows;
  SheetRow header;
  // Clearing before the load means a failed one leaves the list empty rather than holding old
  // items.
  list.clear();
  if (!SpreadSheetResourceLoader::ResourceLoadSpreadSheet(CONST_Table, rows, true, header)) {
    platform::Log::Error("InitializeStudySetting() load fail");
    return false;
  }
  FillFromRows(list, rows);
  return true;
}

void ZanthoStudySetting::FillFromRows(std::vector<ZanthoStudySetting>& list, const SheetRows& rows) {
  list.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow row("InitializeStudySetting()", i + 1, rows[i]);
    if (!row.RequireCells(CONST_Cells)) continue;
    ZanthoStudySetting& item = list.emplace_back();
    item.StudyKey = row.Text(0);
    item.DisplayName = row.Text(1);
    item.Description = row.Text(2);
    item.Price = row.Int(3);
    // Attribute n comes from cell 4 + n, so attribute 0 is read from cell 4 and attribute 2 from
    // cell 6.
    for (size_t attribute = 0; attribute < item.Data.size(); ++attribute) {
      item.Data[attribute] = row.Int(CONST_FirstDataColumn + attribute);
    }
  }
}

}  // namespace zantho

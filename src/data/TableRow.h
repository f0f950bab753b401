#pragma once
// One row of a setting table as its reader sees it: cells by position, numbers parsed
// the way every table expects ("." as decimal point, a cell that is not a number counts
// as 0). Problems are logged under the reader's operation name so a bad table can be
// traced to its row without stopping the game.

#include "data/SpreadSheetLoader.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zantho {

class TableRow {
 public:
  // `operation` begins every logged line, e.g. "InitializeSkillSetting()"; `number` is
  // the row's 1-based position among the table's data rows.
  TableRow(std::string_view operation, size_t number, const SheetRow& cells);

  size_t Size() const { return m_Cells.size(); }
  // False, with a logged error, when the row has fewer than `count` cells.
  bool RequireCells(size_t count) const;

  std::string Text(size_t column) const { return std::string(m_Cells[column]); }
  // 0 for an empty cell; 0 and a logged warning for a cell that is not a number. The
  // whole cell must be the number; spaces around it and a leading "+" are allowed.
  int Int(size_t column) const;
  float Real(size_t column) const;

 private:
  void LogNotANumber(size_t column) const;

  std::string_view m_Operation;
  size_t m_Number;
  const SheetRow& m_Cells;
};

}  // namespace zantho

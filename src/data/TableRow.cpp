/*
 * Reads a row's cells as numbers and reports short rows or unreadable cells with operation name
 * and row number, so a reader can skip or carry on.
 */
#include "data/TableRow.h"

#include "data/NumberText.h"
#include "platform/services/Log.h"

namespace zantho {

// Keeps a view of the name and a reference to the row, so both must outlive this object.
TableRow::TableRow(std::string_view operation, size_t number, const SheetRow& cells)
    : m_Operation(operation), m_Number(number), m_Cells(cells) {}

bool TableRow::RequireCells(size_t count) const {
  if (m_Cells.size() >= count) return true;
  platform::Log::Error(std::string(m_Operation) + " skip short row " + std::to_string(m_Number) + ": " +
                       std::to_string(m_Cells.size()) + " cells, needs " + std::to_string(count));
  return false;
}

int TableRow::Int(size_t column) const {
  int value = 0;
  // Columns are not range-checked here; callers test the row's length first. An empty cell
  // bypasses the parser and gives 0 without a warning.
  if (!m_Cells[column].empty() && !TryParseNumber(m_Cells[column], value)) LogNotANumber(column);
  return value;
}

float TableRow::Real(size_t column) const {
  float value = 0.0f;
  if (!m_Cells[column].empty() && !TryParseNumber(m_Cells[column], value)) LogNotANumber(column);
  return value;
}

void TableRow::LogNotANumber(size_t column) const {
  platform::Log::Warning(std::string(m_Operation) + " not a number in row " + std::to_string(m_Number) +
                         " cell " + std::to_string(column) + ": \"" + std::string(m_Cells[column]) +
                         "\", using 0");
}

}  // namespace zantho

#include "data/TableRow.h"

#include "platform/services/Log.h"

#include <charconv>
#include <system_error>

namespace zantho {
namespace {

std::string_view TrimForNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  return text;
}

template <class T>
bool ParseWhole(std::string_view text, T& out) {
  text = TrimForNumber(text);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  out = value;
  return true;
}

}  // namespace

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
  if (!m_Cells[column].empty() && !ParseWhole(m_Cells[column], value)) LogNotANumber(column);
  return value;
}

float TableRow::Real(size_t column) const {
  float value = 0.0f;
  if (!m_Cells[column].empty() && !ParseWhole(m_Cells[column], value)) LogNotANumber(column);
  return value;
}

void TableRow::LogNotANumber(size_t column) const {
  platform::Log::Warning(std::string(m_Operation) + " not a number in row " + std::to_string(m_Number) +
                         " cell " + std::to_string(column) + ": \"" + std::string(m_Cells[column]) + "\", using 0");
}

}  // namespace zantho

/*
 * Stores a row in one block of 32-bit words: first the end offset of each cell, then the
 * tab-separated text. Rows built from a parsed line and from separate cells get the same layout,
 * and copying duplicates the block.
 */
#include "data/SheetRow.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace zantho {

SheetRow::SheetRow(std::initializer_list<std::string_view> cells) { Assign(cells.begin(), cells.size()); }

SheetRow::SheetRow(const std::vector<std::string>& cells) {
  // The views point into the caller's strings, which is enough because Assign copies the text
  // before returning.
  std::vector<std::string_view> views(cells.begin(), cells.end());
  Assign(views.data(), views.size());
}

char* SheetRow::Allocate(size_t count, size_t textSize) {
  m_Count = static_cast<uint32_t>(count);
  // The text size is rounded up to whole words: 3 cells with 5 characters take 3 + 2 = 5 words.
  m_Block.reset(new uint32_t[count + (textSize + sizeof(uint32_t) - 1) / sizeof(uint32_t)]);
  return reinterpret_cast<char*>(m_Block.get() + count);
}

// The tabs are ascending offsets into the line. An empty line without tabs still makes one empty
// cell.
SheetRow::SheetRow(std::string_view line, const uint32_t* tabs, size_t tabCount) {
  char* text = Allocate(tabCount + 1, line.size());
  // Each tab ends a cell; the line's end ends the last one.
  std::copy(tabs, tabs + tabCount, m_Block.get());
  m_Block[tabCount] = static_cast<uint32_t>(line.size());
  if (!line.empty()) std::memcpy(text, line.data(), line.size());
}

void SheetRow::Assign(const std::string_view* cells, size_t count) {
  size_t textSize = 0;
  // Each cell after the first needs one more character for its tab.
  for (size_t i = 0; i < count; ++i) textSize += cells[i].size() + (i == 0 ? 0 : 1);
  if (count == 0) return;
  char* text = Allocate(count, textSize);
  uint32_t at = 0;
  for (size_t i = 0; i < count; ++i) {
    if (i != 0) text[at++] = '\t';
    if (!cells[i].empty()) std::memcpy(text + at, cells[i].data(), cells[i].size());
    at += static_cast<uint32_t>(cells[i].size());
    // The end offset excludes the following tab: "ab", "" and "c" are stored as "ab\t\tc" with
    // ends 2, 3 and 5.
    m_Block[i] = at;
  }
}

SheetRow::SheetRow(const SheetRow& other) {
  if (other.m_Count == 0) return;
  char* text = Allocate(other.m_Count, other.TextSize());
  std::copy(other.m_Block.get(), other.m_Block.get() + m_Count, m_Block.get());
  if (other.TextSize() != 0) std::memcpy(text, other.Text(), other.TextSize());
}

SheetRow& SheetRow::operator=(const SheetRow& other) {
  // The copy is complete before this row changes, so a failed allocation leaves it intact.
  if (this != &other) *this = SheetRow(other);
  return *this;
}

bool operator==(const SheetRow& a, const SheetRow& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

std::ostream& operator<<(std::ostream& out, const SheetRow& row) {
  out << '{';
  for (size_t i = 0; i < row.size(); ++i) out << (i == 0 ? "\"" : ", \"") << row[i] << '"';
  return out << '}';
}

}  // namespace zantho

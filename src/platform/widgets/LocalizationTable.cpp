/*
 * Turns CSV text into rows of texts by key and answers lookups by key and language. The header row
 * fixes the column order; a language name is first resolved to a column index, which then picks
 * the text from the key's row. Texts are unescaped once while reading, so lookups return pointers
 * into the table without copying.
 */
#include "platform/widgets/LocalizationTable.h"

#include "platform/services/Log.h"
#include "platform/widgets/Csv.h"

namespace platform {
namespace {

// The table writes a line break inside a text as the two characters "\n". One pass in
// place: replacing each in turn would move the rest of the text every time.
std::string ExpandLineBreaks(std::string text) {
  // The write position never passes the read position, so no unread character is overwritten. The
  // four characters a, \, n, b become three, and the tail is cut off by the resize.
  size_t out = 0;
  for (size_t in = 0; in < text.size(); ++in, ++out) {
    if (text[in] == '\\' && in + 1 < text.size() && text[in + 1] == 'n') {
      text[out] = '\n';
      ++in;
    } else {
      text[out] = text[in];
    }
  }
  text.resize(out);
  return text;
}

}  // namespace

std::optional<LocalizationTable> LocalizationTable::FromCsv(std::string_view csv, std::string& error) {
  bool unterminated = false;
  std::vector<CsvRow> rows = ParseCsv(csv, &unterminated);
  if (unterminated) {
    error = "a quoted text is not closed";
    return std::nullopt;
  }
  if (rows.empty() || rows.front().size() < 2) {
    error = "no header row with languages";
    return std::nullopt;
  }
  LocalizationTable table;
  table.m_Languages.assign(rows.front().begin() + 1, rows.front().end());
  for (size_t r = 1; r < rows.size(); ++r) {
    CsvRow& row = rows[r];
    if (row.front().empty()) continue;
    std::vector<std::string> texts;
    texts.reserve(row.size() - 1);
    // Cells beyond the header's languages are dropped; a short row simply keeps fewer texts, which
    // Find checks for.
    for (size_t c = 1; c < row.size() && c <= table.m_Languages.size(); ++c) {
      texts.push_back(ExpandLineBreaks(std::move(row[c])));
    }
    const std::string& key = row.front();
    // A false second means the key was already there and its texts were replaced.
    if (!table.m_Rows.insert_or_assign(key, std::move(texts)).second) {
      Log::Warning("LocalizationTable duplicate key " + key + ", the last row wins");
    }
  }
  return table;
}

int LocalizationTable::LanguageIndex(std::string_view language) const {
  for (size_t i = 0; i < m_Languages.size(); ++i) {
    if (m_Languages[i] == language) return static_cast<int>(i);
  }
  return -1;
}

const std::string* LocalizationTable::Find(std::string_view key, std::string_view language) const {
  const int column = LanguageIndex(language);
  if (column < 0) return nullptr;
  const auto row = m_Rows.find(key);
  if (row == m_Rows.end() || static_cast<size_t>(column) >= row->second.size()) return nullptr;
  return &row->second[column];
}

bool LocalizationTable::HasKey(std::string_view key) const { return m_Rows.find(key) != m_Rows.end(); }

bool LocalizationTable::HasLanguage(std::string_view language) const { return LanguageIndex(language) >= 0; }

}  // namespace platform

#include "platform/widgets/Csv.h"

namespace platform {
namespace {

constexpr std::string_view CONST_Bom = "\xEF\xBB\xBF";

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : m_Text(text) {}

  std::vector<CsvRow> ReadAll(bool& unterminated) {
    while (m_Pos < m_Text.size()) ReadRow(unterminated);
    return std::move(m_Rows);
  }

 private:
  void ReadRow(bool& unterminated) {
    CsvRow row;
    bool rowHasContent = false;
    for (;;) {
      std::string field;
      bool quoted = false;
      if (m_Pos < m_Text.size() && m_Text[m_Pos] == '"') {
        quoted = true;
        ++m_Pos;
        if (!ReadQuoted(field)) unterminated = true;
      }
      ReadPlain(field);
      rowHasContent = rowHasContent || quoted || !field.empty();
      row.push_back(std::move(field));
      if (m_Pos >= m_Text.size()) break;
      const char c = m_Text[m_Pos++];
      if (c == ',') {
        rowHasContent = true;
        continue;
      }
      // End of line; "\r\n" is consumed as one break.
      if (c == '\r' && m_Pos < m_Text.size() && m_Text[m_Pos] == '\n') ++m_Pos;
      break;
    }
    if (rowHasContent) m_Rows.push_back(std::move(row));
  }

  // Reads up to the closing quote; false when the text ends first.
  bool ReadQuoted(std::string& field) {
    while (m_Pos < m_Text.size()) {
      const char c = m_Text[m_Pos++];
      if (c != '"') {
        field.push_back(c);
      } else if (m_Pos < m_Text.size() && m_Text[m_Pos] == '"') {
        field.push_back('"');
        ++m_Pos;
      } else {
        return true;
      }
    }
    return false;
  }

  // Unquoted characters up to the next comma or line break (after a closing quote
  // these are kept as they stand, as lenient readers do).
  void ReadPlain(std::string& field) {
    while (m_Pos < m_Text.size()) {
      const char c = m_Text[m_Pos];
      if (c == ',' || c == '\n') return;
      if (c == '\r' && (m_Pos + 1 == m_Text.size() || m_Text[m_Pos + 1] == '\n')) return;
      field.push_back(c);
      ++m_Pos;
    }
  }

  std::string_view m_Text;
  size_t m_Pos = 0;
  std::vector<CsvRow> m_Rows;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, bool* unterminated) {
  if (text.starts_with(CONST_Bom)) text.remove_prefix(CONST_Bom.size());
  bool open = false;
  auto rows = CsvReader(text).ReadAll(open);
  if (unterminated != nullptr) *unterminated = open;
  return rows;
}

}  // namespace platform

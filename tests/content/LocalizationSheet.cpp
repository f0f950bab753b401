/*
 * Reads the localisation CSV into texts per key and language and notes what is wrong with its
 * rows. FromCsv first lets the game's own loader judge the text, then parses it again row by row
 * to give each problem a row number. The lookups work on the map it fills and rely on two things:
 * each entry has exactly one text per language, and the keys are sorted.
 */
#include "LocalizationSheet.h"

#include "KeyScan.h"

#include "platform/widgets/Csv.h"
#include "platform/widgets/LocalizationTable.h"

#include <algorithm>
#include <cctype>

namespace zantho::content {
namespace {

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string JoinPlaceholders(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& item : list) text += item;
  return text.empty() ? "none" : text;
}

}  // namespace

// Accepts a bracket pair with nothing but letters between, at least one of them.
std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  // The search goes on just behind the last opening bracket, not behind the failed match, so
  // "((cost)" still yields "(cost)".
  for (size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
    // The loop casts to unsigned char because bytes of Chinese text can be negative as plain char,
    // which isalpha does not allow.
    size_t end = open + 1;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    if (end == open + 1 || end == text.size() || text[end] != ')') continue;
    std::string placeholder(text.substr(open, end - open + 1));
    if (std::find(found.begin(), found.end(), placeholder) == found.end()) found.push_back(placeholder);
  }
  return found;
}

LocalizationSheet LocalizationSheet::FromCsv(std::string_view csv) {
  LocalizationSheet sheet;
  std::string error;
  // A failed load is recorded and reading continues, so the row problems below can be listed along
  // with it.
  if (!platform::LocalizationTable::FromCsv(csv, error)) {
    sheet.m_Problems.push_back(std::string(CONST_LocalizationFile) + ": the game cannot load it: " + error);
  }
  const std::vector<platform::CsvRow> rows = platform::ParseCsv(csv);
  if (rows.empty()) return sheet;
  // The first header cell names the key column and is left out; the min keeps the range valid for
  // a header without cells.
  sheet.m_Languages.assign(rows.front().begin() + std::min<size_t>(1, rows.front().size()),
                           rows.front().end());
  const size_t cells = rows.front().size();
  for (size_t r = 1; r < rows.size(); ++r) {
    const platform::CsvRow& row = rows[r];
    const std::string where = std::string(CONST_LocalizationFile) + " row " + std::to_string(r + 1) + " ";
    const std::string& key = row.front();
    if (key.empty()) {
      sheet.m_Problems.push_back(where + "has no key");
      continue;
    }
    // A key of digits alone, such as "17", passes too. A key that fails is reported but its row is
    // still stored.
    if (!IsKeyShaped(key) && key.find_first_not_of("0123456789") != std::string::npos) {
      sheet.m_Problems.push_back(where + "key " + Quote(key) + " is not a dotted key or a number");
    }
    if (row.size() != cells) {
      sheet.m_Problems.push_back(where + Quote(key) + " has " + std::to_string(row.size()) +
                                 " cells, the header " + std::to_string(cells));
    }
    // Must come before the row is stored at the end of the loop, where a repeated key replaces the
    // earlier texts.
    if (sheet.m_Texts.count(key) != 0) sheet.m_Problems.push_back(where + "repeats the key " + Quote(key));
    std::vector<std::string> texts(row.begin() + 1, row.end());
    // Fills a short row with empty texts and cuts a long one, so that texts and languages share
    // their indexes here and in MissingLanguages.
    texts.resize(sheet.m_Languages.size());
    std::vector<std::string> reference;
    for (size_t l = 0; l < texts.size(); ++l) {
      if (texts[l].find_first_of("\r\n") != std::string::npos) {
        sheet.m_Problems.push_back(where + Quote(key) + " has a real line break in " + sheet.m_Languages[l] +
                                   " (write \\n)");
      }
      std::vector<std::string> placeholders = Placeholders(texts[l]);
      // Sorted because word order differs between languages: "(cost)(sec)" and "(sec)(cost)" count
      // as equal.
      std::sort(placeholders.begin(), placeholders.end());
      // The first language is the measure for the others. An empty translation of a text with
      // "(cost)" is therefore reported as "none".
      if (l == 0) {
        reference = placeholders;
      } else if (placeholders != reference) {
        sheet.m_Problems.push_back(where + Quote(key) + " placeholders differ: " + sheet.m_Languages[0] +
                                   " " + JoinPlaceholders(reference) + ", " + sheet.m_Languages[l] + " " +
                                   JoinPlaceholders(placeholders));
      }
    }
    sheet.m_Texts[key] = std::move(texts);
  }
  return sheet;
}

std::vector<std::string> LocalizationSheet::MissingLanguages(std::string_view key) const {
  const auto row = m_Texts.find(key);
  if (row == m_Texts.end()) return m_Languages;
  std::vector<std::string> missing;
  for (size_t l = 0; l < m_Languages.size(); ++l) {
    if (row->second[l].empty()) missing.push_back(m_Languages[l]);
  }
  return missing;
}

// In sorted order the keys that begin with the prefix stand together, starting at the first key
// not less than it, so looking at that one key is enough. "Room.Pl" lands on "Room.Placeholder".
bool LocalizationSheet::HasKeyWithPrefix(std::string_view prefix) const {
  const auto it = m_Texts.lower_bound(prefix);
  return it != m_Texts.end() && std::string_view(it->first).substr(0, prefix.size()) == prefix;
}

std::set<std::string, std::less<>> LocalizationSheet::Areas() const {
  std::set<std::string, std::less<>> areas;
  for (const auto& [key, texts] : m_Texts) {
    // Leaves out plain number keys, which have no area.
    if (IsKeyShaped(key)) areas.emplace(FirstPart(key));
  }
  return areas;
}

}  // namespace zantho::content

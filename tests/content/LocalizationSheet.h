#pragma once
// The shipped localisation table as the content check reads it: every row with its
// texts per language, and what is wrong with the table's own rows.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zantho::content {

inline constexpr std::string_view CONST_LocalizationFile = "Localization.csv";

class LocalizationSheet {
 public:
  // Reads the CSV text; rows that break the table's rules become problems.
  static LocalizationSheet FromCsv(std::string_view csv);

  const std::vector<std::string>& Languages() const { return m_Languages; }
  const std::vector<std::string>& Problems() const { return m_Problems; }

  bool HasKey(std::string_view key) const { return m_Texts.find(key) != m_Texts.end(); }
  // The languages in which the key has no text (all of them for a missing key).
  std::vector<std::string> MissingLanguages(std::string_view key) const;
  bool HasKeyWithPrefix(std::string_view prefix) const;
  // The first parts of all keys ("Room", "SoapBox", ...).
  std::set<std::string, std::less<>> Areas() const;

 private:
  std::vector<std::string> m_Languages;
  std::map<std::string, std::vector<std::string>, std::less<>> m_Texts;
  std::vector<std::string> m_Problems;
};

// The round-bracket placeholders of a text, "(money)", "(cost)", ... in order of
// appearance, each once.
std::vector<std::string> Placeholders(std::string_view text);

}  // namespace zantho::content

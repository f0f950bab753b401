#pragma once
// The texts of the localisation table: one row per key, one column per language.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class LocalizationTable {
 public:
  // Reads CSV text whose header row is "KEY" followed by the language names. The two
  // characters "\n" inside a text become a line break. A row shorter than the header
  // has no text in the languages it leaves out. Nothing (and `error` set) when there
  // is no header row or a quote is left open.
  static std::optional<LocalizationTable> FromCsv(std::string_view csv, std::string& error);

  // The text of the key in the language; null when the key or its text in that
  // language is missing.
  const std::string* Find(std::string_view key, std::string_view language) const;
  bool HasKey(std::string_view key) const;
  bool HasLanguage(std::string_view language) const;
  const std::vector<std::string>& Languages() const { return m_Languages; }
  size_t Size() const { return m_Rows.size(); }

 private:
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  int LanguageIndex(std::string_view language) const;

  std::vector<std::string> m_Languages;
  std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>> m_Rows;
};

}  // namespace platform

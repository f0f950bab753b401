/*
 * Gathers strings from C++ source and JSON, and decides which of them look like localisation keys.
 * A key is made of parts joined by dots, and its first part must be a known area. The scanning
 * works on plain text, without a real parser.
 */
#include "KeyScan.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace zantho::content {
namespace {

// The cast matters: passing a negative char to these functions is undefined.
bool StartsPart(char c) {
  return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
}
bool InPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

// Walks the source once, skipping comments and character literals so that quotes inside them open
// no string.
std::vector<SourceString> StringLiterals(std::string_view source) {
  std::vector<SourceString> literals;
  int line = 1;
  size_t i = 0;
  const size_t n = source.size();
  while (i < n) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < n && source[i + 1] == '/') {
      while (i < n && source[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
      i += 2;
      while (i + 1 < n && !(source[i] == '*' && source[i + 1] == '/')) line += source[i++] == '\n';
      i += 2;
    } else if (c == '\'') {
      // A character literal; skip it so that '"' opens no string.
      ++i;
      while (i < n && source[i] != '\'' && source[i] != '\n') i += source[i] == '\\' ? 2 : 1;
      ++i;
    } else if (c == '"') {
      // Keeps the line of the opening quote.
      SourceString literal{"", line};
      ++i;
      while (i < n && source[i] != '"' && source[i] != '\n') {
        // Copies the backslash and the character after it, so an escaped quote does not end the
        // string; escapes stay undecoded.
        if (source[i] == '\\' && i + 1 < n) {
          literal.text += source[i];
          ++i;
        }
        literal.text += source[i++];
      }
      ++i;
      literals.push_back(std::move(literal));
    } else {
      ++i;
    }
  }
  return literals;
}

// Visits values at any depth; object member names are not collected.
void CollectJsonStrings(const nlohmann::ordered_json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    out.push_back(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const auto& item : value) CollectJsonStrings(item, out);
  }
}

std::string_view StripLeadingColourCodes(std::string_view text) {
  while (!text.empty() && text.front() == '[') {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) break;
    const std::string_view code = text.substr(1, close - 1);
    // "[FF0000]Hi[-]" becomes "Hi[-]", while "[Name]" is left alone.
    const bool colour =
        code == "-" ||
        (code.size() == 6 && code.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos);
    if (!colour) break;
    text.remove_prefix(close + 1);
  }
  return text;
}

// "Skill.Name" and the prefix "Skill." pass; "Skill", "skill.Name" and "Skill..Name" do not.
bool IsKeyShaped(std::string_view text) {
  size_t parts = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (!StartsPart(text[i])) return false;
    while (i < text.size() && InPart(text[i])) ++i;
    ++parts;
    if (i == text.size()) break;
    if (text[i] != '.') return false;
    ++i;  // a trailing "." ends a prefix
  }
  return parts >= 2 || (parts == 1 && !text.empty() && text.back() == '.');
}

std::string_view FirstPart(std::string_view key) { return key.substr(0, key.find('.')); }

// The shape alone would admit a number such as "3.5"; the area test rules it out unless "3" is an
// area.
bool IsKeyInAreas(std::string_view text, const std::set<std::string, std::less<>>& areas) {
  return IsKeyShaped(text) && areas.find(FirstPart(text)) != areas.end();
}

}  // namespace zantho::content

#pragma once
// Finding localisation keys in code and scene files. A key is dot-separated, every part
// beginning with a capital or a digit ("Room.Message.PayRent", "QuestionOption.0.1");
// a key that ends in "." is a prefix the code completes at run time ("Skill.Name.").
// Only texts whose first part is a known key area count, so file names, log texts and
// object paths are never taken for keys.

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zantho::content {

struct SourceString {
  std::string text;
  int line = 0;
};

// The string literals of C++ source text, with their line numbers; comments are skipped.
std::vector<SourceString> StringLiterals(std::string_view source);

// Every string value (not member names) inside a JSON document.
void CollectJsonStrings(const nlohmann::ordered_json& value, std::vector<std::string>& out);

// The text without the label colour codes it begins with ("[00FF00]", "[-]").
std::string_view StripLeadingColourCodes(std::string_view text);

// True for "A.B", "A.B.C", "A.B." ... with every part starting with a capital or a digit.
bool IsKeyShaped(std::string_view text);
std::string_view FirstPart(std::string_view key);

// Key-shaped and in one of the areas.
bool IsKeyInAreas(std::string_view text, const std::set<std::string, std::less<>>& areas);

}  // namespace zantho::content

/*
 * Gathers the localisation keys the game refers to and compares them with the table. KnownAreas
 * decides which texts can be keys at all; the code and scene collectors filter with it and sort
 * each hit through AddLiteral, while the table and pattern collectors add their keys unfiltered.
 * The collectors append to one KeyUses, which MissingKeys then reads, so they have to run first.
 * Their order decides which place is named for a key that is used in several.
 */
#include "KeyUses.h"

#include "ContentTables.h"
#include "ContentTree.h"
#include "KeyPatterns.h"
#include "KeyScan.h"

#include "platform/services/Resources.h"

#include <nlohmann/json.hpp>

namespace zantho::content {
namespace {

// Sorts one text into keys or prefixes. The text must not be empty, since its last character is
// read; both callers pass only texts that IsKeyInAreas accepted.
void AddLiteral(std::string_view literal, const std::string& where, KeyUses& uses) {
  if (const KeyPattern* pattern = FindKeyPattern(literal)) {
    // The pattern's keys are checked anyway; a bare prefix that is also a key
    // ("Loading.Tip") is checked as one.
    if (literal.back() != '.' && literal != pattern->prefix)
      uses.keys.push_back({std::string(literal), where});
    // Leaves before the prefix branch, so a prefix that a pattern describes does not get the
    // weaker test that some key begins with it; CollectPatternKeys adds its full keys instead.
    return;
  }
  // "Skill.Name." goes to the prefixes, "Room.Message.PayRent" to the keys.
  if (literal.back() == '.') {
    uses.prefixes.push_back({std::string(literal), where});
  } else {
    uses.keys.push_back({std::string(literal), where});
  }
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

// The fixed list keeps an area known even when the table has lost all its keys. With the table's
// own areas alone, texts of such an area would no longer count as keys and the gap would go
// unseen.
KeyAreas KnownAreas(const LocalizationSheet& sheet) {
  KeyAreas areas = sheet.Areas();
  for (const char* area : {"Room",
                           "SoapBox",
                           "Consult",
                           "Customer",
                           "CustomerDisplayName",
                           "Skill",
                           "PlayerData",
                           "StrategyType",
                           "StrategyExam",
                           "Tutorial",
                           "Question",
                           "QuestionOption",
                           "Loading",
                           "Download",
                           "CrossAdvertisement",
                           "Story",
                           "Title",
                           "FollowerFamillyName",
                           "MaleFollowerName",
                           "FemaleFollowerName"}) {
    areas.emplace(area);
  }
  return areas;
}

void CollectCodeKeys(const KeyAreas& areas, KeyUses& uses) {
  for (const auto& file : FilesUnder(SourceRoot() / "src", {".h", ".cpp"})) {
    const auto text = platform::Resources::ReadFile(file);
    // An unreadable file becomes a problem line and the scan goes on, so one bad file does not
    // hide the findings in the others.
    if (!text) {
      uses.problems.push_back(ShortName(file) + ": cannot be read");
      continue;
    }
    for (const SourceString& literal : StringLiterals(*text)) {
      if (!IsKeyInAreas(literal.text, areas)) continue;
      AddLiteral(literal.text, ShortName(file) + ":" + std::to_string(literal.line), uses);
    }
  }
}

void CollectSceneKeys(const KeyAreas& areas, KeyUses& uses) {
  for (const auto& file : FilesUnder(ResourcesRoot() / "scenes", {".scene.json"})) {
    const auto text = platform::Resources::ReadFile(file);
    if (!text) {
      uses.problems.push_back(ShortName(file) + ": cannot be read");
      continue;
    }
    // A scene that is not JSON is the scene loader's to report.
    const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    // The false passed to parse makes a syntax error return a discarded value instead of throwing.
    if (json.is_discarded()) continue;
    std::vector<std::string> strings;
    CollectJsonStrings(json, strings);
    for (const std::string& value : strings) {
      // Has to happen before the area test, because a text that begins with "[00FF00]" is not
      // key-shaped. The result is a view into value, and AddLiteral copies it into the use.
      const std::string_view shown = StripLeadingColourCodes(value);
      if (IsKeyInAreas(shown, areas)) AddLiteral(shown, ShortName(file), uses);
    }
  }
}

// No area filter here: a cell in a key column is meant as a key whatever it looks like, so a
// misspelt area is reported rather than skipped.
void CollectTableKeys(KeyUses& uses) {
  for (const KeyColumns& layout : TablesWithKeys()) {
    const auto table = ReadTable(layout.table, layout.hasHeader);
    if (!table) continue;  // a missing table is reported by the table checks
    for (size_t r = 0; r < table->rows.size(); ++r) {
      const SheetRow& row = table->rows[r];
      // A copy for each row, because the following cells added below depend on that row's length.
      // With 2 as the last listed column, a row of 5 cells adds 3 and 4.
      std::vector<size_t> columns = layout.columns;
      if (layout.andFollowing) {
        for (size_t c = columns.back() + 1; c < row.size(); ++c) columns.push_back(c);
      }
      for (size_t c : columns) {
        if (c >= row.size()) continue;  // short rows are reported by the table checks
        const std::string where = RowName(*table, r) + " cell " + std::to_string(c);
        if (row[c].empty()) {
          uses.problems.push_back(where + ": empty key");
        } else {
          uses.keys.push_back({row[c], where});
        }
      }
    }
  }
}

// Spells out each key the code builds at run time, prefix plus suffix, so a single missing one is
// found even though no literal names it.
void CollectPatternKeys(KeyUses& uses) {
  for (const KeyPattern& pattern : KnownKeyPatterns()) {
    for (const std::string& suffix : pattern.suffixes) {
      uses.keys.push_back({pattern.prefix + suffix, "built from \"" + pattern.prefix + "\""});
    }
  }
  for (const std::string& key : TutorialOptionKeys()) uses.keys.push_back({key, "tutorial option"});
}

// Reads only keys and prefixes; the problems gathered in uses are left for the caller to report.
std::vector<std::string> MissingKeys(const KeyUses& uses, const LocalizationSheet& sheet) {
  std::vector<std::string> problems;
  std::set<std::string, std::less<>> reported;
  for (const KeyUse& use : uses.keys) {
    // The set holds keys already reported, so a key missing at ten places gives one line, at its
    // first use.
    if (reported.count(use.key) != 0) continue;
    const std::vector<std::string> missing = sheet.MissingLanguages(use.key);
    if (missing.empty()) continue;
    reported.insert(use.key);
    problems.push_back(
        use.where + ": \"" + use.key + "\" " +
        (sheet.HasKey(use.key) ? "has no text in " + JoinNames(missing) : "is not in the table"));
  }
  for (const KeyUse& use : uses.prefixes) {
    // The insert runs only when no key matches, so the set takes in failures alone, and a repeated
    // prefix is dropped by the failed insert.
    if (sheet.HasKeyWithPrefix(use.key) || !reported.insert(use.key).second) continue;
    problems.push_back(use.where + ": no key begins with \"" + use.key + "\"");
  }
  return problems;
}

}  // namespace zantho::content

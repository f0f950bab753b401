/*
 * Checks the game's tables against their layouts, against each other and against the names the
 * code knows. Each check reads its tables afresh, shares no state with the others and returns one
 * line per problem, so they can run in any order. They split the work: CheckTablesExist reports
 * missing or empty tables and CheckCellCounts short rows, and the other checks pass over both so
 * that a fault is not listed twice. The portrait check also reads the story scene.
 */
#include "TableChecks.h"

#include "ContentTables.h"
#include "ContentTree.h"
#include "KeyPatterns.h"

#include "data/CustomerKind.h"
#include "data/SoapBoxStrategy.h"
#include "data/ZanthoSkill.h"
#include "platform/services/Resources.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace zantho::content {
namespace {

// The number of cells is a minimum; CheckCellCounts accepts longer rows.
struct Layout {
  std::string table;
  bool hasHeader;
  size_t cells;
};

// The table list for both the existence and the cell count check. The strategy list has four fixed
// cells and one per customer kind, so its width grows with the kinds, as does the number of
// response tables.
std::vector<Layout> Layouts() {
  std::vector<Layout> layouts{
      {"SkillSetting", true, 12},
      {"StudySetting", true, 9},
      {"CharacterTemplates", true, 9},
      {"ConsultSetting", false, 5},
      {"StrategyList", false, 4 + CustomerKind::CONST_Count},
      {"StoryTable", true, 3},
      {"TakeTable", true, 4},
  };
  for (std::string_view kind : CustomerKind::CONST_Keys) {
    layouts.push_back({"CustomerResponses/" + std::string(kind), false, 2});
  }
  return layouts;
}

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Strategy ids of the shipped list, in row order.
std::vector<int> StrategyIds() {
  std::vector<int> ids;
  if (const auto list = ReadTable("StrategyList", false)) {
    for (const SheetRow& row : list->rows) {
      // Ids that are not numbers are left out here because CheckStrategyList reports them.
      if (const auto id = CellInt(row.front())) ids.push_back(*id);
    }
  }
  return ids;
}

// Searches depth first for an object "Region" directly under a "StoryPanel" and returns its
// children's names. No value means there is no such object; an empty set means it exists but has
// no children. The caller treats the two differently.
std::optional<std::set<std::string>> RegionChildren(const nlohmann::ordered_json& objects,
                                                    bool parentIsPanel) {
  if (!objects.is_array()) return std::nullopt;
  for (const auto& object : objects) {
    if (!object.is_object()) continue;
    const std::string name = object.value("name", "");
    const auto children = object.find("children");
    // The flag tells only about the direct parent, so a "Region" elsewhere, or deeper below the
    // panel, is not taken.
    if (parentIsPanel && name == "Region") {
      std::set<std::string> names;
      if (children != object.end() && children->is_array()) {
        for (const auto& child : *children) {
          if (child.is_object()) names.insert(child.value("name", ""));
        }
      }
      return names;
    }
    if (children != object.end()) {
      // Stops at the first region found; a later one is not merged in.
      if (auto found = RegionChildren(*children, name == "StoryPanel")) return found;
    }
  }
  return std::nullopt;
}

// The lambda takes unsigned char because tolower does not allow the negative values a plain char
// can have.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::vector<std::string> CheckTablesExist() {
  std::vector<std::string> problems;
  for (const Layout& layout : Layouts()) {
    const auto table = ReadTable(layout.table, layout.hasHeader);
    // A table that is missing and one that is there without rows get different messages, since the
    // first has to be added and the second filled.
    if (!table) {
      problems.push_back(layout.table + ": the table is missing");
    } else if (table->rows.empty()) {
      problems.push_back(layout.table + ": the table has no rows");
    }
  }
  return problems;
}

std::vector<std::string> CheckCellCounts() {
  std::vector<std::string> problems;
  for (const Layout& layout : Layouts()) {
    const auto table = ReadTable(layout.table, layout.hasHeader);
    if (!table) continue;
    for (size_t r = 0; r < table->rows.size(); ++r) {
      if (table->rows[r].size() >= layout.cells) continue;
      problems.push_back(RowName(*table, r) + ": " + std::to_string(table->rows[r].size()) +
                         " cells, the layout needs " + std::to_string(layout.cells));
    }
  }
  return problems;
}

// Ids must rise by one from row to row, the second cell must be the row's position, and the third
// must name a talk kind.
std::vector<std::string> CheckStrategyList() {
  std::vector<std::string> problems;
  const auto list = ReadTable("StrategyList", false);
  if (!list) return problems;
  // Empty until a first numeric id is seen, so the list may start at any number.
  std::optional<int> previous;
  for (size_t r = 0; r < list->rows.size(); ++r) {
    const SheetRow& row = list->rows[r];
    const std::string where = RowName(*list, r) + ": ";
    const auto id = CellInt(row.front());
    if (!id) {
      problems.push_back(where + "id " + Quote(row.front()) + " is not a number");
      // Leaves previous as it was, so the next id is compared with the last good one. The other
      // cells of this row are not looked at.
      continue;
    }
    if (previous && *id != *previous + 1) {
      problems.push_back(where + "id " + std::to_string(*id) + " does not follow " +
                         std::to_string(*previous));
    }
    // Taking over the actual id even after a gap keeps one gap to one report: 1, 2, 5, 6 complains
    // about 5 but not about 6.
    previous = id;
    // The strategy dictionary opens a line by its content key read as its position.
    if (row.size() > 1 && row[1] != std::to_string(r + 1)) {
      problems.push_back(where + "content key " + Quote(row[1]) + " is not its position " +
                         std::to_string(r + 1));
    }
    if (row.size() > 2) {
      const auto kind = EnumFromName<SoapBoxStrategy>(row[2]);
      // Undefined is refused as well, although the enum may know its name.
      if (!kind || *kind == SoapBoxStrategy::Undefined)
        problems.push_back(where + "unknown talk kind " + Quote(row[2]));
    }
  }
  return problems;
}

// Each response row must name a strategy of the list, at most once per customer kind.
std::vector<std::string> CheckResponses() {
  std::vector<std::string> problems;
  const std::vector<int> ids = StrategyIds();
  const std::set<int> known(ids.begin(), ids.end());
  for (const std::string& kind : TemplateKinds()) {
    const auto table = ReadTable("CustomerResponses/" + kind, false);
    if (!table) continue;
    // Starts anew for each table, because different kinds may answer the same strategy.
    std::set<int> seen;
    for (size_t r = 0; r < table->rows.size(); ++r) {
      const std::string& cell = table->rows[r].front();
      const auto id = CellInt(cell);
      if (!id) {
        problems.push_back(RowName(*table, r) + ": strategy id " + Quote(cell) + " is not a number");
      } else if (!seen.insert(*id).second) {
        problems.push_back(RowName(*table, r) + ": strategy id " + cell + " repeated");
      } else if (!known.empty() && known.count(*id) == 0) {
        problems.push_back(RowName(*table, r) + ": strategy id " + cell + " is not in StrategyList");
      }
    }
  }
  return problems;
}

// Ids must be unique over the whole table, answer keys only within their kind. The rows are
// grouped by kind on the way, and the groups are counted at the end.
std::vector<std::string> CheckConsultSetting() {
  std::vector<std::string> problems;
  const auto table = ReadTable("ConsultSetting", false);
  if (!table) return problems;
  std::set<int> ids;
  std::map<std::string, std::set<std::string>> questionsOfKind;
  std::map<std::string, std::set<std::string>> answersOfKind;
  for (size_t r = 0; r < table->rows.size(); ++r) {
    const SheetRow& row = table->rows[r];
    // The fixed indexes up to 4 need five cells, the same number the layout asks for.
    if (row.size() < 5) continue;
    const std::string where = RowName(*table, r) + ": ";
    const auto id = CellInt(row[0]);
    // The insert runs only for a number, so a text and a repeated id share one message and the set
    // holds real ids alone.
    if (!id || !ids.insert(*id).second)
      problems.push_back(where + "id " + Quote(row[0]) + " is not a new number");
    if (CustomerKind::IndexOf(row[1]) < 0)
      problems.push_back(where + "unknown follower kind " + Quote(row[1]));
    if (!CellInt(row[4])) problems.push_back(where + "religion value " + Quote(row[4]) + " is not a number");
    // A set, because several rows may carry the same question with different answers. Three rows
    // with one question count as 1.
    questionsOfKind[row[1]].insert(row[2]);
    // A pressed answer is found by its key among all the kind's rows.
    if (!answersOfKind[row[1]].insert(row[3]).second) {
      problems.push_back(where + "answer key " + Quote(row[3]) + " repeated for " + row[1]);
    }
  }
  // The same question never comes twice in a row, so a kind needs two for a longer talk.
  for (std::string_view kind : CustomerKind::CONST_Keys) {
    const auto found = questionsOfKind.find(std::string(kind));
    // A kind without rows has no entry and counts as 0, so it is reported too.
    const size_t count = found == questionsOfKind.end() ? 0 : found->second.size();
    if (count < 2)
      problems.push_back(table->name + ": " + std::string(kind) + " has " + std::to_string(count) +
                         " question(s), a consultation of two needs 2");
  }
  return problems;
}

// Ties the skill table to the code in both directions: each row must name a known skill, and each
// skill must have a row. For the study table only repeated keys are looked for.
std::vector<std::string> CheckSkillAndStudyTables() {
  std::vector<std::string> problems;
  if (const auto skills = ReadTable("SkillSetting", true)) {
    for (size_t c = 0; c < CustomerKind::CONST_Count; ++c) {
      // The kind columns start at cell 5, counted from 0, in the order of the kind keys, so the
      // third kind belongs in cell 7.
      const size_t column = 5 + c;
      // The size test comes first, so a header that is too short is reported instead of being read
      // past its end.
      if (skills->header.size() <= column || skills->header[column] != CustomerKind::CONST_Keys[c]) {
        problems.push_back("SkillSetting header cell " + std::to_string(column) + ": should be " +
                           std::string(CustomerKind::CONST_Keys[c]));
      }
    }
    std::set<std::string> keys;
    for (size_t r = 0; r < skills->rows.size(); ++r) {
      const std::string& key = skills->rows[r].front();
      if (!EnumFromName<ZanthoSkill>(key))
        problems.push_back(RowName(*skills, r) + ": unknown skill " + Quote(key));
      if (!keys.insert(key).second)
        problems.push_back(RowName(*skills, r) + ": skill " + Quote(key) + " repeated");
    }
    // Finds skills without a row, which the loop over the rows cannot see.
    for (const auto& entry : EnumNames<ZanthoSkill>::s_Entries) {
      if (keys.count(std::string(entry.m_Name)) == 0) {
        problems.push_back("SkillSetting: no row for skill " + std::string(entry.m_Name));
      }
    }
  }
  if (const auto study = ReadTable("StudySetting", true)) {
    std::set<std::string> keys;
    for (size_t r = 0; r < study->rows.size(); ++r) {
      const std::string& key = study->rows[r].front();
      if (!keys.insert(key).second)
        problems.push_back(RowName(*study, r) + ": study key " + Quote(key) + " repeated");
    }
  }
  return problems;
}

std::vector<std::string> CheckTemplates() {
  std::vector<std::string> problems;
  const auto templates = ReadTable("CharacterTemplates", true);
  if (!templates) return problems;
  // The per-kind columns of the strategy list and the kind-swapping skills use this order.
  for (size_t i = 0; i < CustomerKind::CONST_Keys.size(); ++i) {
    const std::string expected(CustomerKind::CONST_Keys[i]);
    if (i >= templates->rows.size() || templates->rows[i].front() != expected) {
      problems.push_back("CharacterTemplates row " + std::to_string(i + 1) + ": should be the kind " +
                         expected);
    }
  }
  return problems;
}

// A story is a range of takes given by its first and last id. Both ids must exist, and the last
// must not stand before the first.
std::vector<std::string> CheckStories() {
  std::vector<std::string> problems;
  const auto stories = ReadTable("StoryTable", true);
  const auto takes = ReadTable("TakeTable", true);
  if (!stories || !takes) return problems;
  // Emplace keeps the first row of a repeated id, so the order test below works with that row and
  // the repeat gets its own line.
  std::map<int, size_t> takeRow;  // take id -> its first row
  for (size_t r = 0; r < takes->rows.size(); ++r) {
    const auto id = CellInt(takes->rows[r].front());
    if (!id) {
      problems.push_back(RowName(*takes, r) + ": take id " + Quote(takes->rows[r].front()) +
                         " is not a number");
    } else if (!takeRow.emplace(*id, r).second) {
      problems.push_back(RowName(*takes, r) + ": take id " + takes->rows[r].front() + " repeated");
    }
  }
  std::set<int> storyIds;
  for (size_t r = 0; r < stories->rows.size(); ++r) {
    const SheetRow& row = stories->rows[r];
    if (row.size() < 3) continue;
    const std::string where = RowName(*stories, r) + ": ";
    const auto id = CellInt(row[0]), first = CellInt(row[1]), last = CellInt(row[2]);
    if (!id || !first || !last) {
      problems.push_back(where + "story, first and last take must be numbers");
      continue;
    }
    // Entered before the takes are checked, so a story with a wrong take is not also reported as
    // absent by the last loop.
    storyIds.insert(*id);
    const auto firstRow = takeRow.find(*first), lastRow = takeRow.find(*last);
    if (firstRow == takeRow.end())
      problems.push_back(where + "first take " + row[1] + " is not in TakeTable");
    if (lastRow == takeRow.end()) problems.push_back(where + "last take " + row[2] + " is not in TakeTable");
    // Order means row position, not the size of the ids: with take 12 in an earlier row than take
    // 11, a story from 12 to 11 is accepted. First and last may be the same take. Both iterators
    // must be valid before they are read.
    if (firstRow != takeRow.end() && lastRow != takeRow.end() && lastRow->second < firstRow->second) {
      problems.push_back(where + "last take " + row[2] + " comes before the first");
    }
  }
  // Looks from the other side, for stories the game plays that have no usable row.
  for (int story : PlayedStories()) {
    if (storyIds.count(story) == 0) problems.push_back("StoryTable: no story " + std::to_string(story));
  }
  return problems;
}

// The names under the portrait region, or no value if the scene is not an object or has no such
// region. The search starts with false, since a "Region" at the top level has no panel above it.
std::optional<std::set<std::string>> StoryPortraitSlots(const nlohmann::ordered_json& scene) {
  if (!scene.is_object()) return std::nullopt;
  return RegionChildren(scene.value("objects", nlohmann::ordered_json::array()), false);
}

std::vector<std::string> CheckStoryPortraits() {
  std::vector<std::string> problems;
  const auto takes = ReadTable("TakeTable", true);
  if (!takes) return problems;
  for (const auto& file : FilesUnder(ResourcesRoot() / "scenes", {".scene.json"})) {
    // Compared in lower case, so the file is found however its name is capitalised.
    if (Lower(file.filename().string()) != "story.scene.json") continue;
    const auto text = platform::Resources::ReadFile(file);
    // An unreadable file is parsed as empty text, which is not JSON, and so leaves through the
    // same skip as a broken scene.
    const auto json = nlohmann::ordered_json::parse(text.value_or(""), nullptr, false);
    if (json.is_discarded()) continue;  // the scene loader reports a broken scene
    const auto portraits = StoryPortraitSlots(json);
    if (!portraits) {
      problems.push_back(ShortName(file) + ": no object \"StoryPanel/Region\" for the portraits");
      continue;
    }
    for (size_t r = 0; r < takes->rows.size(); ++r) {
      const SheetRow& row = takes->rows[r];
      // An empty portrait cell is accepted. Other names must match a child of the region exactly,
      // including capitals.
      if (row.size() > 1 && !row[1].empty() && portraits->count(row[1]) == 0) {
        problems.push_back(RowName(*takes, r) + ": portrait " + Quote(row[1]) +
                           " is not under StoryPanel/Region in " + ShortName(file));
      }
    }
  }
  return problems;
}

}  // namespace zantho::content

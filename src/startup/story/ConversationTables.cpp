/*
 * Fills a ConversationManager from the story and take spreadsheets. Each table is loaded into raw
 * rows, converted by its own reader and handed over whole, replacing what the manager held. Story
 * rows need all their cells, while take rows may be short.
 */
#include "startup/story/ConversationTables.h"

#include "data/TableRow.h"
#include "platform/services/Log.h"
#include "startup/story/ConversationManager.h"

namespace zantho {
namespace {

constexpr std::string_view CONST_Operation = "LoadConversationData()";
constexpr size_t CONST_StoryCells = 3;

// The rows below the table's header; nothing (logged) when the table cannot be read.
bool LoadRows(std::string_view table, SheetRows& rows) {
  // The loader hands the header back separately; it is dropped here because columns are read by
  // position.
  SheetRow header;
  if (SpreadSheetResourceLoader::ResourceLoadSpreadSheet(table, rows, true, header)) return true;
  platform::Log::Error(std::string(CONST_Operation) + " load fail");
  return false;
}

}  // namespace

// Both tables are read and set even when one fails, so the manager gets whatever was read; the
// result is true only if both loads succeeded.
bool ConversationTables::LoadConversationData(ConversationManager& manager) {
  SheetRows storyRows;
  SheetRows takeRows;
  const bool storiesRead = LoadRows(CONST_StoryTable, storyRows);
  const bool takesRead = LoadRows(CONST_TakeTable, takeRows);
  manager.SetStories(ReadStories(storyRows));
  manager.SetTakes(ReadTakes(takeRows));
  return storiesRead && takesRead;
}

std::vector<Story> ConversationTables::ReadStories(const SheetRows& rows) {
  std::vector<Story> stories;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow row(CONST_Operation, i + 1, rows[i]);
    // Checked before the story is appended, so a short row leaves no half-filled entry behind.
    if (!row.RequireCells(CONST_StoryCells)) continue;
    Story& story = stories.emplace_back();
    story.m_StoryUID = row.Int(0);
    story.m_StartTakeUID = row.Int(1);
    story.m_EndTakeUID = row.Int(2);
  }
  return stories;
}

// Row order is kept because PlayNext walks the takes in that order. No row is skipped: one with
// only an id still becomes a take, with empty texts.
std::vector<Take> ConversationTables::ReadTakes(const SheetRows& rows) {
  std::vector<Take> takes;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TableRow row(CONST_Operation, i + 1, rows[i]);
    // Editors drop trailing empty cells; a missing portrait or line reads as empty.
    const auto text = [&row](size_t column) {
      return column < row.Size() ? row.Text(column) : std::string();
    };
    Take& take = takes.emplace_back();
    take.m_TakeUID = row.Int(0);
    take.m_PotraitLeft = text(1);
    take.m_PotraitRight = text(2);
    take.m_ContentString = text(3);
  }
  return takes;
}

}  // namespace zantho

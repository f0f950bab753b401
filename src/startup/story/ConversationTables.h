#pragma once
// The story and take tables that ship with the game ("StoryTable", "TakeTable"), each with
// a header row: story id, first take id, last take id; take id, left portrait, right
// portrait, line key. Cells that are not numbers read as 0.

#include "data/SpreadSheetLoader.h"
#include "startup/story/Story.h"
#include "startup/story/Take.h"

#include <string_view>
#include <vector>

namespace zantho {

class ConversationManager;

class ConversationTables {
 public:
  static constexpr std::string_view CONST_StoryTable = "StoryTable";
  static constexpr std::string_view CONST_TakeTable = "TakeTable";

  // Fills the player's stories and takes; a table that cannot be read logs
  // "LoadConversationData() load fail" and leaves its list empty. True when both were read.
  static bool LoadConversationData(ConversationManager& manager);

  // Rows without their header, in table order.
  static std::vector<Story> ReadStories(const SheetRows& rows);
  static std::vector<Take> ReadTakes(const SheetRows& rows);
};

}  // namespace zantho

#pragma once
// Tab-separated game tables. A sheet is text; each non-empty line is a row and its
// cells are the pieces between tabs, taken as they stand (no trimming, quoting or
// escapes). Lines end in "\n" or "\r\n"; a lone "\r" stays inside its cell.

#include "data/SheetRow.h"

#include <string_view>
#include <vector>

namespace zantho {

using SheetRows = std::vector<SheetRow>;

class SpreadSheetLoader {
 public:
  // Appends the rows of `text` to `result` (not cleared first). With `hasHeader`, the
  // first row's cells replace `header` and that row is not appended; otherwise `header`
  // is left as it was. True when `result` holds at least one row afterwards.
  static bool ParseSpreadSheet(std::string_view text, SheetRows& result, bool hasHeader, SheetRow& header);
};

// The same for a table that ships with the game, by resource path without extension.
class SpreadSheetResourceLoader {
 public:
  // False, with a logged error and `result` untouched, when the resource is missing.
  static bool ResourceLoadSpreadSheet(std::string_view assetPath, SheetRows& result, bool hasHeader,
                                      SheetRow& header);
};

}  // namespace zantho

#include "data/SpreadSheetLoader.h"

#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <algorithm>
#include <cstring>

namespace zantho {
namespace {

// Splits one line at its tabs, keeping empty cells; the row is sized once so that a
// long sheet costs one allocation per row plus one per cell too long for inline storage.
void SplitCells(std::string_view line, SheetRow& row) {
  row.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) + 1);
  const char* cell = line.data();
  const char* const end = line.data() + line.size();
  while (true) {
    const void* tab = std::memchr(cell, '\t', static_cast<size_t>(end - cell));
    if (tab == nullptr) {
      row.emplace_back(cell, end);
      return;
    }
    const char* tabChar = static_cast<const char*>(tab);
    row.emplace_back(cell, tabChar);
    cell = tabChar + 1;
  }
}

}  // namespace

bool SpreadSheetLoader::ParseSpreadSheet(std::string_view text, SheetRows& result, bool hasHeader,
                                         SheetRow& header) {
  bool headerPending = hasHeader;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t newline = text.find('\n', pos);
    const size_t lineEnd = newline == std::string_view::npos ? text.size() : newline;
    std::string_view line = text.substr(pos, lineEnd - pos);
    // "\r\n" is one line break; a "\r" not followed by "\n" is cell content.
    if (newline != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = lineEnd + 1;
    if (line.empty()) continue;
    if (headerPending) {
      SheetRow cells;
      SplitCells(line, cells);
      header = std::move(cells);
      headerPending = false;
      continue;
    }
    SplitCells(line, result.emplace_back());
  }
  return !result.empty();
}

bool SpreadSheetResourceLoader::ResourceLoadSpreadSheet(std::string_view assetPath, SheetRows& result,
                                                        bool hasHeader, SheetRow& header) {
  const auto text = platform::Resources::LoadText(assetPath);
  if (!text) {
    platform::Log::Error("ResourceLoadSpreadSheet() null == ta _AssetPath=" + std::string(assetPath));
    return false;
  }
  return SpreadSheetLoader::ParseSpreadSheet(*text, result, hasHeader, header);
}

}  // namespace zantho

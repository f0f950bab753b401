#include "data/SpreadSheetLoader.h"

#include "platform/services/Log.h"
#include "platform/services/Resources.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace zantho {
namespace {

// Downloaded tables run to megabytes, so rows are built in one pass: lines are found
// with memchr, the tabs of a line eight bytes at a time, and each row is one block
// holding its line and its cell ends (one allocation per row).
class SheetSplitter {
 public:
  SheetSplitter(SheetRows& result, bool hasHeader, SheetRow& header)
      : m_Result(result), m_HeaderPending(hasHeader), m_Header(header) {}

  void Split(std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* line = text.data();
    while (line != end) {
      const void* found = std::memchr(line, '\n', static_cast<size_t>(end - line));
      const char* newline = found == nullptr ? end : static_cast<const char*>(found);
      // "\r\n" is one line break; a "\r" anywhere else is cell content.
      const char* lineEnd =
          (found != nullptr && newline != line && newline[-1] == '\r') ? newline - 1 : newline;
      if (line != lineEnd) EmitLine(line, lineEnd);
      line = found == nullptr ? end : newline + 1;
    }
  }

 private:
  void EmitLine(const char* begin, const char* end) {
    m_Tabs.clear();
    ForEachTab(begin, end,
               [this, begin](const char* tab) { m_Tabs.push_back(static_cast<uint32_t>(tab - begin)); });
    SheetRow row(std::string_view(begin, static_cast<size_t>(end - begin)), m_Tabs.data(), m_Tabs.size());
    if (m_HeaderPending) {
      m_Header = std::move(row);
      m_HeaderPending = false;
    } else {
      m_Result.push_back(std::move(row));
    }
  }

  // Calls `onTab` with each tab of [begin, end) in order, testing eight bytes at a time.
  template <class OnTab>
  static void ForEachTab(const char* begin, const char* end, OnTab&& onTab) {
    const char* p = begin;
    if constexpr (std::endian::native == std::endian::little) {
      constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
      constexpr uint64_t kTabs = 0x0909090909090909ull;
      for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        const uint64_t x = word ^ kTabs;  // tab bytes become zero
        uint64_t zeroBytes = ~(((x & kLow7) + kLow7) | x | kLow7);
        while (zeroBytes != 0) {
          onTab(p + std::countr_zero(zeroBytes) / 8);
          zeroBytes &= zeroBytes - 1;
        }
      }
    }
    for (; p != end; ++p) {
      if (*p == '\t') onTab(p);
    }
  }

  SheetRows& m_Result;
  bool m_HeaderPending;
  SheetRow& m_Header;
  std::vector<uint32_t> m_Tabs;  // offsets of the current line's tabs, reused line after line
};

}  // namespace

bool SpreadSheetLoader::ParseSpreadSheet(std::string_view text, SheetRows& result, bool hasHeader,
                                         SheetRow& header) {
  SheetSplitter(result, hasHeader, header).Split(text);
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

#pragma once
// One page of the strategy dictionary: up to ten talk lines from a page start, never past
// the player's strategy upper limit nor past the end of the strategy list, each marked
// revealed when the player has used it.

#include "data/TalkStrategy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho {

struct StrategyDictionaryItem {
  TalkStrategy Setting;
  bool IsReveal = false;
};

struct StrategyDictionaryPage {
  std::vector<StrategyDictionaryItem> Items;
  // "first~last/limit", counted from 1 ("1~10/300").
  std::string RangeText;
};

class StrategyDictionaryPaging {
 public:
  static constexpr int32_t CONST_ListMax = 10;

  // Where the pages end: the smaller of the limit and the list's size.
  static int32_t End(const std::vector<TalkStrategy>& bank, int32_t limit);
  // The page at `start`; nothing when the start is not before the limit.
  static std::optional<StrategyDictionaryPage> Build(const std::vector<TalkStrategy>& bank,
                                                     const std::vector<std::string>& used, int32_t start,
                                                     int32_t limit);
  // The next or previous page start, or the same start when there is no such page.
  static int32_t Right(int32_t start, const std::vector<TalkStrategy>& bank, int32_t limit);
  static int32_t Left(int32_t start);

  static bool IsUsed(const std::vector<std::string>& used, std::string_view contentKey);
  // What the player sees of a line: its text, or as many "?" as it has characters.
  static std::string ShownText(std::string_view text, bool revealed);
};

}  // namespace zantho

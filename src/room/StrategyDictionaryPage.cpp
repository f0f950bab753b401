/*
 * Cuts the strategy list into pages and works out the page starts on either side. The functions
 * keep no state: the caller holds the current start and passes it in with the list and the limit.
 * End is the shared bound, so Build and Right agree on where the list stops.
 */
#include "room/StrategyDictionaryPage.h"

#include "platform/widgets/Utf8.h"

#include <algorithm>
#include <limits>

namespace zantho {

// With 25 lines, a limit of 300 gives 25 and a limit of 12 gives 12; a negative limit gives 0. The
// size is capped before the cast so that it cannot wrap.
int32_t StrategyDictionaryPaging::End(const std::vector<TalkStrategy>& bank, int32_t limit) {
  const auto size =
      static_cast<int64_t>(std::min<std::size_t>(bank.size(), std::numeric_limits<int32_t>::max()));
  return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(limit, size), 0));
}

std::optional<StrategyDictionaryPage> StrategyDictionaryPaging::Build(const std::vector<TalkStrategy>& bank,
                                                                      const std::vector<std::string>& used,
                                                                      int32_t start, int32_t limit) {
  if (start < 0 || start >= limit) return std::nullopt;
  StrategyDictionaryPage page;
  // With 25 lines, a limit of 300 and start 20, this takes indexes 20 to 24 and the text reads
  // "21~25/300".
  const int32_t end = std::min(End(bank, limit), start + CONST_ListMax);
  for (int32_t i = start; i < end; ++i) {
    const TalkStrategy& strategy = bank[static_cast<std::size_t>(i)];
    page.Items.push_back({strategy, IsUsed(used, strategy.m_ContentKey)});
  }
  const auto shown = static_cast<int64_t>(page.Items.size());
  page.RangeText =
      std::to_string(int64_t{start} + 1) + "~" + std::to_string(start + shown) + "/" + std::to_string(limit);
  return page;
}

int32_t StrategyDictionaryPaging::Right(int32_t start, const std::vector<TalkStrategy>& bank, int32_t limit) {
  // With an end of 25, start 10 moves to 20, but 20 stays, since 30 is past the end.
  const int64_t next = int64_t{start} + CONST_ListMax;
  return next < End(bank, limit) ? static_cast<int32_t>(next) : start;
}

int32_t StrategyDictionaryPaging::Left(int32_t start) {
  const int64_t previous = int64_t{start} - CONST_ListMax;
  return previous >= 0 ? static_cast<int32_t>(previous) : start;
}

bool StrategyDictionaryPaging::IsUsed(const std::vector<std::string>& used, std::string_view contentKey) {
  return std::find(used.begin(), used.end(), contentKey) != used.end();
}

std::string StrategyDictionaryPaging::ShownText(std::string_view text, bool revealed) {
  if (revealed) return std::string(text);
  return std::string(platform::CountUtf8Characters(text), '?');
}

}  // namespace zantho

#pragma once
// The draw of the examination's candidates: distinct lines among the first n, as many as
// there are answer buttons, or all n when there are fewer.

#include <cstdint>
#include <vector>

namespace zantho {

class ExaminationCandidates {
 public:
  // min(n, count) distinct positions of 0 .. n-1, each as likely, in the order drawn;
  // empty for n <= 0.
  static std::vector<int32_t> Draw(int32_t n, int32_t count);
  // How many lines take part: the smaller of the player's upper limit and the list's size.
  static int32_t OpenLines(int32_t strategyUpperLimit, std::size_t listSize);
};

}  // namespace zantho

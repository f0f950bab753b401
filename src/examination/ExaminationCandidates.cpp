/*
 * Picks which lines the examination asks about: OpenLines bounds the pool and Draw takes distinct
 * positions from it.
 */
#include "examination/ExaminationCandidates.h"

#include "platform/services/Random.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zantho {

std::vector<int32_t> ExaminationCandidates::Draw(int32_t n, int32_t count) {
  const int32_t drawn = std::max(0, std::min(n, count));
  std::vector<int32_t> positions(static_cast<size_t>(std::max(0, n)));
  std::iota(positions.begin(), positions.end(), 0);
  // The first `drawn` places of a partial shuffle: distinct, uniform, and always finished.
  for (int32_t i = 0; i < drawn; ++i) {
    // Picking from i on leaves earlier places alone, so nothing repeats. With n = 5, count = 3 and
    // picks 3, 3, 2, the result is 3, 0, 2.
    const int32_t pick = platform::Random::Range(i, n);
    std::swap(positions[static_cast<size_t>(i)], positions[static_cast<size_t>(pick)]);
  }
  positions.resize(static_cast<size_t>(drawn));
  return positions;
}

int32_t ExaminationCandidates::OpenLines(int32_t strategyUpperLimit, std::size_t listSize) {
  // Capped before the cast so a huge size cannot turn negative.
  const auto size = static_cast<int32_t>(std::min<std::size_t>(listSize, INT32_MAX));
  return std::max(0, std::min(strategyUpperLimit, size));
}

}  // namespace zantho

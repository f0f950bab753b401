#pragma once
// Per-frame figures for frame benchmarks: every frame is kept, so a benchmark reports the
// tail (p99, max) beside the mean, as a player feels a stutter that a mean hides.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class FrameStats {
 public:
  void Reserve(std::size_t frames) { m_Values.reserve(frames); }
  void Add(double value) { m_Values.push_back(value); }
  std::size_t Count() const { return m_Values.size(); }

  // The value below which `share` of the values lie (nearest rank); 0 without values.
  double Percentile(double share) const {
    if (m_Values.empty()) return 0.0;
    std::vector<double> sorted = m_Values;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[rank];
  }
  double Mean() const {
    if (m_Values.empty()) return 0.0;
    double sum = 0.0;
    for (double v : m_Values) sum += v;
    return sum / static_cast<double>(m_Values.size());
  }
  double ShareAbove(double limit) const {
    if (m_Values.empty()) return 0.0;
    const auto above =
        std::count_if(m_Values.begin(), m_Values.end(), [limit](double v) { return v > limit; });
    return static_cast<double>(above) / static_cast<double>(m_Values.size());
  }
  double Max() const { return m_Values.empty() ? 0.0 : *std::max_element(m_Values.begin(), m_Values.end()); }

  // Counters "<prefix>mean", "<prefix>p50", "<prefix>p99", "<prefix>max".
  void Report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "mean"] = Mean();
    state.counters[prefix + "p50"] = Percentile(0.50);
    state.counters[prefix + "p99"] = Percentile(0.99);
    state.counters[prefix + "max"] = Max();
  }

 private:
  std::vector<double> m_Values;
};

// Milliseconds `step` takes.
template <class Step>
double TimeMs(Step&& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench

#include "platform/services/Random.h"

#include <random>

namespace platform {
namespace {

constexpr uint64_t CONST_StartSeed = 0x5eedu;

std::mt19937_64& Engine() {
  static std::mt19937_64 engine(CONST_StartSeed);
  return engine;
}

}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

void Random::Reset() { Seed(CONST_StartSeed); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Multiply-shift keeps the result independent of the standard library's distributions.
  const uint64_t r = Engine()() >> 32;
  return static_cast<int>(a + static_cast<int64_t>((r * span) >> 32));
}

float Random::Value() {
  // 24 random bits cover [0, 1] with both ends reachable.
  constexpr double kTop = static_cast<double>((1u << 24) - 1);
  return static_cast<float>(static_cast<double>(Engine()() >> 40) / kTop);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

}  // namespace platform

#pragma once
// The game's one seedable random source.

#include <cstdint>

namespace platform {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Back to the sequence a new process starts with.
  static void Reset();
  // Integers in [a, b); gives a when b <= a.
  static int Range(int a, int b);
  // Reals in [a, b], both ends included.
  static float Range(float a, float b);
  // Real in [0, 1].
  static float Value();
};

}  // namespace platform

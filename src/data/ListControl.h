#pragma once
// List helpers shared by the session and the room.

#include "platform/services/Random.h"

#include <utility>
#include <vector>

namespace zantho {

class ListControl {
 public:
  // Swaps each position i (from the back) with one drawn from 0..i-1: with two or more
  // elements every element moves (a two-element list always swaps). Not uniform, on purpose.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
      const int j = platform::Random::Range(0, i);
      std::swap(list[i], list[j]);
    }
  }
};

}  // namespace zantho

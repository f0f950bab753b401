#pragma once
// One follower, and the run-time table that groups the followers by passer-by kind.
// Followers are shared objects: the table, the consultation's set of consulted
// followers and the scenes all refer to the same follower, as the game expects.

#include "data/OrderedDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zantho {

class ZanthoFollowerData {
 public:
  static constexpr int CONST_MaxReligionLevel = 7;
  static constexpr int CONST_Level3ReligionValue = 3;
  static constexpr int CONST_MaxLevelReligionValue = 8;

  std::string Prefab;
  float ReligionValue = 0.0f;
  int32_t ReligionLevel = 1;
  int32_t ID = 0;  // 0: not numbered yet
  std::string FollowerName;
  int64_t Time = 0;  // local ticks of 100 ns since 0001-01-01; 0: not set yet

  template <class V>
  void Members(V&& v) {
    v("Prefab", Prefab);
    v("ReligionValue", ReligionValue);
    v("ReligionLevel", ReligionLevel);
    v("ID", ID);
    v("FollowerName", FollowerName);
    v("Time", Time);
  }

  void CopyFrom(const ZanthoFollowerData& source) { *this = source; }
  void IncreaseReligionLevel();
  // The level for levels 1 to 3; 0 for any other level.
  int32_t GetWeightedReligionValue() const;
};

using ZanthoFollowerRef = std::shared_ptr<ZanthoFollowerData>;

// The followers of one kind, in the order the follower operations keep.
struct ZanthoFollowerArray {
  std::vector<ZanthoFollowerRef> Followers;
};

// Kind name -> its followers; pages enumerate in the order they were created.
struct ZanthoFollowerTable {
  OrderedDictionary<std::string, ZanthoFollowerArray> Pages;
};

}  // namespace zantho

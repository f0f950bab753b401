// The follower operations of the player record.

#include "data/CustomerKind.h"
#include "data/ZanthoStaticData.h"
#include "platform/widgets/Localization.h"
#include "progress/LocalTicks.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace zantho {

// Keeps the player's followers as shared objects grouped in one page per kind, and answers the
// counts, weights and skill checks drawn from them. The table is built from the saved
// m_FollowerArray the first time an operation asks for it, and from then on it is the live form.
// Additions and removals touch only the table, so ClearAndPrepareFollowerArray must run before a
// save. An array replaced after the table exists is not seen until ParseFromFollowerData runs
// again.
ZanthoFollowerTable& ZanthoPlayerData::FollowerData() {
  if (!m_FollowerOperator) ParseFromFollowerData();
  return *m_FollowerOperator;
}

// A read through a const record may still build the table; the cast is sound because the build
// writes only m_FollowerOperator, which is mutable.
const ZanthoFollowerTable& ZanthoPlayerData::FollowerData() const {
  return const_cast<ZanthoPlayerData&>(*this).FollowerData();
}

// Each array entry is copied into a new shared object, so a rebuild leaves references taken from
// the former table pointing at followers the record no longer holds.
void ZanthoPlayerData::ParseFromFollowerData() {
  ZanthoFollowerTable table;
  for (const ZanthoFollowerData& follower : m_FollowerArray) {
    table.Pages[follower.Prefab].Followers.push_back(std::make_shared<ZanthoFollowerData>(follower));
  }
  m_FollowerOperator = std::move(table);
}

// Flattens the table page by page, so the saved order is grouped by kind: entries loaded as A, B,
// A are saved as A, A, B.
void ZanthoPlayerData::ClearAndPrepareFollowerArray() {
  // The table first: built on first use from the very array about to be replaced.
  const ZanthoFollowerTable& table = FollowerData();
  // Assigned over the array's own entries, whose texts keep their room from the last save.
  m_FollowerArray.resize(static_cast<size_t>(CalculateTotalFollowerNumber()));
  size_t next = 0;
  for (const auto& [kind, page] : table.Pages) {
    for (const ZanthoFollowerRef& follower : page.Followers) {
      if (next == m_FollowerArray.size()) m_FollowerArray.emplace_back();
      m_FollowerArray[next++] = *follower;
    }
  }
  m_FollowerArray.resize(next);
}

ZanthoFollowerRef ZanthoPlayerData::AddFollower(ZanthoFollowerData follower) {
  if (follower.Time == 0) follower.Time = CurrentLocalTicks();
  if (follower.ID == 0) follower.ID = TakeFollowerNumber();
  auto added = std::make_shared<ZanthoFollowerData>(std::move(follower));
  // The kind is read from the shared object because the parameter has been moved from. Indexing
  // creates the page for a kind not held yet.
  FollowerData().Pages[added->Prefab].Followers.push_back(added);
  return added;
}

int32_t ZanthoPlayerData::TakeFollowerNumber() {
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  int32_t& next = ZanthoStaticData::s_TempMaxFollowerID;
  if (next > 0) {
    const int32_t taken = next;
    // Zero marks the counter as unset, so after the largest int the next call searches for a gap
    // instead of overflowing.
    next = taken == kLargest ? 0 : taken + 1;
    return taken;
  }
  std::vector<int32_t> used;
  used.reserve(static_cast<size_t>(CalculateTotalFollowerNumber()));
  for (const auto& [kind, page] : FollowerData().Pages) {
    for (const ZanthoFollowerRef& held : page.Followers) {
      if (held->ID > 0) used.push_back(held->ID);
    }
  }
  std::sort(used.begin(), used.end());
  // Walks the sorted numbers to the first gap: 1, 2, 4 gives 3 and leaves the counter unset, so
  // the next call searches again; 1, 2, 3 gives 4 and sets the counter to 5.
  int32_t lowest = 1;
  for (const int32_t id : used) {
    if (id > lowest) break;
    if (id == lowest) ++lowest;  // ids are unique, so this walks past each one held
  }
  // With no gap below, counting on from here is the quick way again.
  if (used.empty() || lowest > used.back()) next = lowest == kLargest ? 0 : lowest + 1;
  return lowest;
}

// The template should have ID 0, since a number already set would be repeated on all n copies.
void ZanthoPlayerData::AddFollowers(const ZanthoFollowerData& templ, int n) {
  for (int i = 0; i < n; ++i) AddFollower(templ);
}

// Adds to whatever the table holds, so a second call gives each kind another level 1 follower.
void ZanthoPlayerData::CreateBasicFollowerFromZero() {
  for (std::string_view kind : CustomerKind::CONST_Keys) {
    ZanthoFollowerData follower;
    follower.Prefab = std::string(kind);
    follower.ReligionLevel = 1;
    follower.ReligionValue = 0.0f;
    follower.FollowerName = platform::Localization::Get("FemaleFollowerName.Default" + std::string(kind));
    AddFollower(std::move(follower));
  }
}

// Null means the kind has no page; the lookup does not create one, unlike indexing.
const ZanthoFollowerArray* ZanthoPlayerData::FindPage(std::string_view kind) const {
  const auto& pages = FollowerData().Pages;
  const auto it = pages.find(std::string(kind));
  return it == pages.end() ? nullptr : &it->second;
}

int32_t ZanthoPlayerData::SummarizeFollowerNumber(std::string_view kind, int minLevel) const {
  const ZanthoFollowerArray* page = FindPage(kind);
  if (page == nullptr) return 0;
  return static_cast<int32_t>(
      std::count_if(page->Followers.begin(), page->Followers.end(),
                    [minLevel](const ZanthoFollowerRef& f) { return f->ReligionLevel >= minLevel; }));
}

int32_t ZanthoPlayerData::CalculateTotalFollowerNumber() const {
  size_t total = 0;
  for (const auto& [kind, page] : FollowerData().Pages) total += page.Followers.size();
  return static_cast<int32_t>(total);
}

bool ZanthoPlayerData::HasOneMaxLevelFollower() const {
  for (const auto& [kind, page] : FollowerData().Pages) {
    for (const ZanthoFollowerRef& follower : page.Followers) {
      if (follower->ReligionLevel == CONST_FollowerMaxLevel) return true;
    }
  }
  return false;
}

void ZanthoPlayerData::RemoveMaxLevelFollower() {
  for (auto& [kind, page] : FollowerData().Pages) {
    // Takes level 7 and anything above it; an emptied page stays in the table.
    std::erase_if(page.Followers,
                  [](const ZanthoFollowerRef& f) { return f->ReligionLevel > CONST_FollowerMaxLevel - 1; });
  }
}

void ZanthoPlayerData::RemoveAboveSpecifiedLevelFollower(std::string_view kind, int level, int n) {
  auto& pages = FollowerData().Pages;
  const auto it = pages.find(std::string(kind));
  if (it == pages.end()) return;
  std::vector<ZanthoFollowerRef>& followers = it->second.Followers;
  // Sorting and reversing puts the lowest level first, and the page keeps that order afterwards.
  // With levels 5, 1, 3, 2, `level` 2 and `n` 2, the 2 and 3 go and 1, 5 remain.
  SortFollowersFromBigLevel(followers);
  std::reverse(followers.begin(), followers.end());
  int collected = 0;
  std::erase_if(followers, [&](const ZanthoFollowerRef& f) {
    if (collected >= n || f->ReligionLevel < level) return false;
    ++collected;
    return true;
  });
}

// Equal levels are ordered by the higher ReligionValue; followers equal in both may end in any
// order.
void ZanthoPlayerData::SortFollowersFromBigLevel(std::vector<ZanthoFollowerRef>& followers) {
  std::sort(followers.begin(), followers.end(), [](const ZanthoFollowerRef& a, const ZanthoFollowerRef& b) {
    if (a->ReligionLevel != b->ReligionLevel) return a->ReligionLevel > b->ReligionLevel;
    return a->ReligionValue > b->ReligionValue;
  });
}

int32_t ZanthoPlayerData::CalculateWeightedFollower(std::string_view kind) const {
  const ZanthoFollowerArray* page = FindPage(kind);
  if (page == nullptr) return 0;
  const auto& followers = page->Followers;
  const bool anyLevel3 = std::any_of(followers.begin(), followers.end(), [](const ZanthoFollowerRef& f) {
    return f->ReligionLevel >= ZanthoFollowerData::CONST_Level3ReligionValue;
  });
  // One follower of level 3 or more lifts the whole kind to 3 each: levels 1, 2, 2 give 5, but 1,
  // 2, 3 give 9.
  if (anyLevel3)
    return ZanthoFollowerData::CONST_Level3ReligionValue * static_cast<int32_t>(followers.size());
  int32_t sum = 0;
  for (const ZanthoFollowerRef& follower : followers) sum += std::max(follower->ReligionLevel, 0);
  return sum;
}

void ZanthoPlayerData::CalculateAndSetWeightedFollowers(const std::vector<std::string>& kinds) const {
  auto& weighted = ZanthoStaticData::s_WightedFollowerNum;
  weighted.clear();
  // A level 7 follower of any kind, even one not in `kinds`, switches every listed kind to 8 per
  // follower: two of level 1 then weigh 16 instead of 2.
  const bool maxLevel = HasOneMaxLevelFollower();
  for (const std::string& kind : kinds) {
    weighted[kind] = maxLevel
                         ? ZanthoFollowerData::CONST_MaxLevelReligionValue * SummarizeFollowerNumber(kind, 1)
                         : CalculateWeightedFollower(kind);
  }
}

bool ZanthoPlayerData::CheckSkillAbleToShown_Each(
    const std::vector<std::string>& kinds, const std::map<std::string, int, std::less<>>& conditions) const {
  for (size_t i = 0; i < kinds.size() && i < conditions.size(); ++i) {
    const auto required = conditions.find(kinds[i]);
    // A positive condition asks only for one follower of level 1 or more, so 1 and 5 demand the
    // same; a kind without a condition passes.
    if (required != conditions.end() && required->second > 0 && SummarizeFollowerNumber(kinds[i], 1) == 0) {
      return false;
    }
  }
  return true;
}

// An empty list answers false here, while the Each form answers true.
bool ZanthoPlayerData::CheckSkillAbleToShown_Either(const std::vector<std::string>& kinds) const {
  return std::any_of(kinds.begin(), kinds.end(),
                     [this](const std::string& kind) { return SummarizeFollowerNumber(kind, 1) > 0; });
}

}  // namespace zantho

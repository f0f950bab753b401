// Which kinds arrive and which lines are offered.

#include "data/CustomerKind.h"
#include "platform/services/Random.h"
#include "soapbox/rules/SoapBoxCalculation.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace zantho {

namespace {

// While m_Skill is active, an arriving kind listed in m_Replaced becomes one of those in
// m_ReplacedBy.
struct KindSwap {
  ZanthoSkill m_Skill;
  std::initializer_list<int> m_Replaced;
  std::initializer_list<int> m_ReplacedBy;
};

// Kind indices: 0 OldMan, 1 OldWoman, 2 AdultMan, 3 AdultWoman, 4 YoungMan, 5 YoungWoman.
const std::array<KindSwap, 4> kKindSwaps{{
    {ZanthoSkill::Pheromone, {0, 2, 4}, {1, 3, 5}},
    {ZanthoSkill::YoungProtestor, {0, 1, 2, 3}, {4, 5}},
    {ZanthoSkill::OldIdiom, {2, 3, 4, 5}, {0, 1}},
    {ZanthoSkill::Alpha, {0, 1, 4, 5}, {2, 3}},
}};

// Active outranks equipped, so a skill that is both counts 2, not 3.
int Favour(bool active, bool equipped) { return active ? 2 : (equipped ? 1 : 0); }

}  // namespace

// The first row whose skill is active decides alone, and a kind it does not replace stays as it is
// without a random draw. With Alpha active, index 5 becomes 2 or 3, while index 2 stays and the
// answer is false.
bool SoapBoxCalculation::CheckSkillSpawnCustomer(int& kindIndex) {
  for (const KindSwap& swap : kKindSwaps) {
    if (!CheckSkillIs(swap.m_Skill)) continue;
    if (std::find(swap.m_Replaced.begin(), swap.m_Replaced.end(), kindIndex) == swap.m_Replaced.end())
      return false;
    // pick is an offset into the list, so it has to stay below size().
    const int pick = platform::Random::Range(0, static_cast<int>(swap.m_ReplacedBy.size()));
    kindIndex = *(swap.m_ReplacedBy.begin() + pick);
    return true;
  }
  return false;
}

int SoapBoxCalculation::CalculateAddDuplicateTime(std::string_view kind, bool isOldFirstActive,
                                                  bool isClassmateActive, bool isCareerRelationActive,
                                                  bool isMensLoveActive, bool isGossipActive,
                                                  bool isOldFirstEquipped, bool isClassmateEquipped,
                                                  bool isCareerRelationEquipped, bool isMensLoveEquipped,
                                                  bool isGossipEquipped) {
  int age = 0;
  if (kind == CustomerKind::OldMan || kind == CustomerKind::OldWoman) {
    age = Favour(isOldFirstActive, isOldFirstEquipped);
  } else if (kind == CustomerKind::YoungMan || kind == CustomerKind::YoungWoman) {
    age = Favour(isClassmateActive, isClassmateEquipped);
  } else if (kind == CustomerKind::AdultMan || kind == CustomerKind::AdultWoman) {
    age = Favour(isCareerRelationActive, isCareerRelationEquipped);
  } else {
    // An unknown kind leaves here, so the sex skills cannot favour it either.
    return 0;
  }
  // An age skill that is merely equipped still hides an active sex skill: an OldWoman with
  // OldFirst equipped and Gossip active gets 1, not 2.
  if (age != 0) return age;
  return CustomerKind::IsFemale(kind) ? Favour(isGossipActive, isGossipEquipped)
                                      : Favour(isMensLoveActive, isMensLoveEquipped);
}

int SoapBoxCalculation::SearchForAStrategy(bool findAbove, const SoapBoxCustomerData& reference,
                                           const std::vector<int>& shownIndices, const std::vector<int>& pool,
                                           const std::vector<TalkStrategy>& bank) {
  auto fits = [&](int v) {
    if (std::find(shownIndices.begin(), shownIndices.end(), v) != shownIndices.end()) return false;
    // The pool's value is a position in the pool again (the session's pool is 0, 1, 2 ...).
    if (v < 0 || static_cast<size_t>(v) >= pool.size()) return false;
    const int position = pool[v];
    if (position < 0 || static_cast<size_t>(position) >= bank.size()) return false;
    // Judged by the buff for the kind alone, without the line's base or the active skill. A buff
    // of exactly 0 counts as not pleasing.
    const float buff = CalculateRecognitionBuff(reference, bank[position], false, false);
    return (buff > 0.0f) == findAbove;
  };
  // Counted, one drawn, then found again: the same draw as from a list of the fitting
  // lines, without making that list on each new row of options.
  int count = 0;
  for (const int v : pool) count += fits(v) ? 1 : 0;
  if (count == 0) return -1;
  int chosen = platform::Random::Range(0, count);
  for (const int v : pool) {
    // chosen drops only on fitting values, because fits is tested first. With pool 0, 1, 2, 3
    // where 0 and 3 fit, count is 2, and a draw of 1 passes over 0 and returns 3.
    if (fits(v) && chosen-- == 0) return v;
  }
  return -1;
}

}  // namespace zantho

// The end of a session: the money and the followers won go into the player record, the
// followers spent on skills leave it, and the record is saved.

#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "progress/LoadPlayerData.h"
#include "progress/LocalTicks.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxSceneManager.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace zantho {

namespace {

// A follower of this level or above weighs the most, and so does every one after it.
constexpr int CONST_FullWeightFromLevel = ZanthoFollowerData::CONST_Level3ReligionValue + 1;

// An empty list yields an empty name, since calling front() on an empty deque is undefined.
std::string TakeFront(std::deque<std::string>& names) {
  if (names.empty()) return {};
  std::string name = std::move(names.front());
  names.pop_front();
  return name;
}

}  // namespace

// The order matters. Cash in the air joins the total before the record is credited and the panel
// text is built. Spent followers are removed before the newly won ones are added, so this
// session's winnings are neither weighed against the remaining numbers nor removed with them.
void SoapBoxSceneManager::SwitchVictory() {
  m_IsNormalTimerStop = true;
  m_IsSessionSettled = true;
  // Coins still in the air count, though they land after the panel shows.
  AddMoneyNumber(m_FlyingCash);
  ZanthoStaticData::s_HasConsulted.clear();
  SummirizeFollowersToPlayerData();

  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  if (m_MoneyNumber > 0) record.Money += m_MoneyNumber;

  ZanthoStaticData::s_TempMaleFollwerNames.clear();
  ZanthoStaticData::s_TempFemaleFollwerNames.clear();
  ZanthoStaticData::GenerateFollowerNames(static_cast<int>(m_CustomerFollowerList.size()));
  for (const std::string& kind : m_CustomerFollowerList) {
    ZanthoFollowerData follower;
    follower.Prefab = kind;
    follower.ReligionLevel = 1;
    follower.ReligionValue = 0.0f;
    follower.Time = CurrentLocalTicks();
    // A kind whose key contains "Woman", in exactly that case, takes a female name; other kinds
    // draw from the male list.
    const bool woman = kind.find("Woman") != std::string::npos;
    follower.FollowerName = TakeFront(woman ? ZanthoStaticData::s_TempFemaleFollwerNames
                                            : ZanthoStaticData::s_TempMaleFollwerNames);
    record.AddFollower(std::move(follower));
  }

  if (m_FollowerIncreased || m_MoneyNumber > 0) LoadPlayerData::Save();
  ShowVictoryPanel(true);
}

// Fits each kind's followers, highest level first, into the weight left for that kind and removes
// those that do not fit. Without a current skill or stored weights it changes nothing.
void SoapBoxSceneManager::SummirizeFollowersToPlayerData() {
  const auto& weighted = ZanthoStaticData::s_WightedFollowerNum;
  if (m_CurrentSkill.empty() || weighted.empty()) return;
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  bool removedAny = false;
  for (const std::string& kind : ZanthoStaticData::CustomerNames()) {
    const auto remaining = weighted.find(kind);
    if (remaining == weighted.end()) {
      platform::Log::Warning("customerNumber is empty");
      continue;
    }
    if (remaining->second >= record.CalculateWeightedFollower(kind)) continue;
    auto& pages = record.FollowerData().Pages;
    const auto page = pages.find(kind);
    if (page == pages.end() || page->second.Followers.empty()) continue;

    // Sorting a copy keeps the order of the stored list, from which just the spent entries are
    // erased.
    std::vector<ZanthoFollowerRef> byLevel = page->second.Followers;
    ZanthoPlayerData::SortFollowersFromBigLevel(byLevel);
    std::vector<ZanthoFollowerRef> spent;
    int sum = 0;
    bool fullWeight = false;
    for (const ZanthoFollowerRef& follower : byLevel) {
      fullWeight = fullWeight || follower->ReligionLevel >= CONST_FullWeightFromLevel;
      const int weight =
          fullWeight ? ZanthoFollowerData::CONST_Level3ReligionValue : follower->GetWeightedReligionValue();
      // A follower that does not fit is spent, yet lighter ones after it can still stay: with 5
      // left and weights 4, 2 and 1, the 4 stays, the 2 would make 6 and goes, and the 1 brings
      // the sum to exactly 5.
      if (sum + weight > remaining->second) {
        spent.push_back(follower);
      } else {
        sum += weight;
      }
    }
    std::erase_if(page->second.Followers, [&spent](const ZanthoFollowerRef& follower) {
      return std::find(spent.begin(), spent.end(), follower) != spent.end();
    });
    removedAny = removedAny || !spent.empty();
  }
  if (removedAny) LoadPlayerData::Save();
}

}  // namespace zantho

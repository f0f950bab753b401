// Passers-by arriving: when one may come, which kind it is, and making it.

#include "data/ZanthoSkill.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/SceneFile.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Localization.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxScenePaths.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CoordinateTools.h"
#include "ui/CustomerOutfit.h"

#include <algorithm>

namespace zantho {

namespace {

constexpr std::string_view CONST_CustomerNamePrefix = "Customer_";
constexpr std::string_view CONST_CustomerAddKey = "SoapBox.MessageQueue.CustomerAdd";

// The kinds the first sessions bring, by the introduction counter, so that a new player
// meets the ages and sexes a few at a time.
const std::vector<int>& IntroductionKinds(int counter) {
  // The counter is used as an index without a check, so the caller must keep it from 0 to 4, the
  // rows listed here. BuildCandidateKindIndices tests it against CONST_IntroductionLastSession, so
  // raising that constant above five needs more rows.
  static const std::vector<std::vector<int>> s_Kinds{{4, 5}, {2, 3}, {0, 1}, {1, 3, 5}, {4, 5, 2, 3}};
  return s_Kinds[static_cast<size_t>(counter)];
}

// A kind matches when the one attribute the activity looks at is exactly 1. SemesterBegin, and a
// value without a case of its own, end at the Young test.
bool ActivityWants(CalanderActivity activity, const RoleAttribute& role) {
  switch (activity) {
    case CalanderActivity::FilmPremiere:
      return role.Male == 1;
    case CalanderActivity::KpopSinger:
      return role.Female == 1;
    case CalanderActivity::AnniversarySale:
      return role.Adult == 1;
    case CalanderActivity::HikingActivity:
      return role.Old == 1;
    case CalanderActivity::SemesterBegin:
      break;
  }
  return role.Young == 1;
}

bool IsEquipped(std::string_view equipped, ZanthoSkill skill) { return equipped == EnumToString(skill); }

}  // namespace

// Counts the customers that still exist, whatever their state; CalculateValidCustomerNumber counts
// just those standing by.
int SoapBoxSceneManager::CalculateValidCustomer() const {
  return CountCustomers([](const SoapBoxCustomerAI&) { return true; });
}

int SoapBoxSceneManager::CalculateFreezeCustomer() const {
  return CountCustomers(
      [](const SoapBoxCustomerAI& ai) { return ai.IsState(SoapBoxCustomerState::EndInActive); });
}

int SoapBoxSceneManager::CalculatePatrollerCustomerNumber() const {
  return CountCustomers([](const SoapBoxCustomerAI& ai) { return ai.IsPatrolling(); });
}

int SoapBoxSceneManager::CalculateValidCustomerNumber() const {
  return CountCustomers([](const SoapBoxCustomerAI& ai) { return ai.IsStanby(); });
}

// The test is a plain function pointer, so the lambdas passed in cannot capture anything. Entries
// whose customer is gone are skipped before the test sees them.
int SoapBoxSceneManager::CountCustomers(bool (*counts)(const SoapBoxCustomerAI&)) const {
  int count = 0;
  for (const auto& customer : m_Customers) {
    const SoapBoxCustomerAI* ai = customer.Get();
    if (ai != nullptr && counts(*ai)) ++count;
  }
  return count;
}

// Lets at most one passer-by in per call. An empty street does not wait for the timer unless the
// last arrival failed; with somebody present, the time set by the previous arrival must have
// passed.
void SoapBoxSceneManager::CheckAndReleaseCustomer() {
  const float now = platform::GameClock::Time();
  const int present = CalculateValidCustomer();
  // A failed arrival (missing content) waits the interval too, so it is not retried every frame.
  if ((present > 0 || m_LastArrivalFailed) && now <= m_ReleaseCustomerNextTime) return;
  if (present >= m_MaxCustomerNumNow) return;
  // BuildCandidateKindIndices dereferences the template and needs at least one kind in it, or the
  // draw below would have an empty list to index.
  if (m_CustomerTemplateData == nullptr || m_CustomerTemplateData->empty()) return;

  const std::vector<int> candidates = BuildCandidateKindIndices();
  int kind = candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
  // The kind drawn is counted before the skill check gets it, and the count stays even if the
  // arrival then fails. These counts make a kind rarer in later draws.
  ++m_CustomerShownTimeMap[kind];
  const bool swapped = SoapBoxCalculation::CheckSkillSpawnCustomer(kind);
  const int kindCount = static_cast<int>(m_CustomerTemplateData->size());
  if (kind >= 0 && kind < kindCount) {
    SoapBoxCustomerData data;
    // The doubled cash and the ID go into a local copy, so the shared template keeps its values
    // for later arrivals.
    data.CopyFrom((*m_CustomerTemplateData)[static_cast<size_t>(kind)]);
    if (swapped) data.Cash *= 2;
    // InitializeCustomer appends the customer only on success, so the ID equals the position it
    // will take in m_Customers, and a failed arrival leaves the number for the next one.
    data.ID = static_cast<int32_t>(m_Customers.size());
    m_LastArrivalFailed = InitializeCustomer(data.ID, data) == nullptr;
  }
  // The jitter is a fraction of the interval: an interval of 10 with a jitter of 0.2 would put the
  // next arrival 8 to 12 after now.
  const float jitter = m_ReleaseCustomerInterval * CONST_ArrivalJitter;
  m_ReleaseCustomerNextTime =
      now + platform::Random::Range(m_ReleaseCustomerInterval - jitter, m_ReleaseCustomerInterval + jitter);
}

// Returns kind indices to draw from evenly, where a repeated index makes that kind likelier. The
// first source that yields something wins: the introduction list, then the day's activity, then
// the weighted list.
std::vector<int> SoapBoxSceneManager::BuildCandidateKindIndices() const {
  const std::vector<SoapBoxCustomerData>& kinds = *m_CustomerTemplateData;
  const int kindCount = static_cast<int>(kinds.size());
  if (m_TutorialCustomerIndex >= 0 && m_TutorialCustomerIndex < CONST_IntroductionLastSession) {
    std::vector<int> fixed;
    for (int kind : IntroductionKinds(m_TutorialCustomerIndex)) {
      // Introduction kinds the template lacks are dropped. With four kinds, counter 0 asks for 4
      // and 5, nothing remains, and the later sources decide.
      if (kind < kindCount) fixed.push_back(kind);
    }
    if (!fixed.empty()) return fixed;
  }

  std::vector<int> candidates;
  if (ZanthoStaticData::IsCalanderValid() && !m_ActivityToday.empty()) {
    const CalanderActivity activity = m_CalanderHelper.GetEnum(m_ActivityToday);
    for (int k = 0; k < kindCount; ++k) {
      if (ActivityWants(activity, kinds[static_cast<size_t>(k)].m_RoleAttribute)) candidates.push_back(k);
    }
    if (!candidates.empty()) return candidates;
  }

  int most = 0;
  for (const auto& [kind, count] : m_CustomerShownTimeMap) most = std::max(most, count);
  // Before the first arrival the base is raised to 1, so kinds without a skill bonus get an entry
  // too. With a base of 0, only kinds with a bonus would be in the list.
  if (most == 0) most = 1;
  const std::string& equipped = ZanthoStaticData::PlayerData().EquippedSkillKey;
  for (int k = 0; k < kindCount; ++k) {
    // The five CheckSkillIs results and the five IsEquipped results follow the same skill order;
    // keep the two groups in step when changing either.
    const int duplicate = SoapBoxCalculation::CalculateAddDuplicateTime(
        kinds[static_cast<size_t>(k)].PrefabName, SoapBoxCalculation::CheckSkillIs(ZanthoSkill::OldFirst),
        SoapBoxCalculation::CheckSkillIs(ZanthoSkill::Classmate),
        SoapBoxCalculation::CheckSkillIs(ZanthoSkill::CareerRelation),
        SoapBoxCalculation::CheckSkillIs(ZanthoSkill::MensLove),
        SoapBoxCalculation::CheckSkillIs(ZanthoSkill::Gossip), IsEquipped(equipped, ZanthoSkill::OldFirst),
        IsEquipped(equipped, ZanthoSkill::Classmate), IsEquipped(equipped, ZanthoSkill::CareerRelation),
        IsEquipped(equipped, ZanthoSkill::MensLove), IsEquipped(equipped, ZanthoSkill::Gossip));
    const auto shown = m_CustomerShownTimeMap.find(k);
    // A skill bonus replaces the penalty for earlier showings. With a highest count of 3, a kind
    // shown three times gets 0 entries, one shown once gets 2, an unshown one 3, and one with a
    // bonus of 2 gets 5 however often it came.
    const int weight =
        duplicate >= 1 ? duplicate : -(shown != m_CustomerShownTimeMap.end() ? shown->second : 0);
    for (int i = 0; i < most + weight; ++i) candidates.push_back(k);
  }
  // Happens when every kind has come equally often and none has a bonus: each gets 0 entries, so
  // all are offered once.
  if (candidates.empty()) {
    for (int k = 0; k < kindCount; ++k) candidates.push_back(k);
  }
  return candidates;
}

SoapBoxCustomerAI* SoapBoxSceneManager::InitializeCustomer(int index, const SoapBoxCustomerData& data) {
  SoapBoxCustomerAI* ai = CreateCustomerObject(data.PrefabName, index, "InitializeCustomer()", true);
  if (ai == nullptr) return nullptr;
  ai->Initialize(data, m_Preacher, m_PatrollPoints, m_AveragePatrollPoint);
  // Dressing reads the customer's m_Data, so it follows Initialize, and it precedes the append to
  // m_Customers so that the newcomer's own outfit is not tallied.
  DressCustomer(*ai);
  ai->SetState(SoapBoxCustomerState::Patrolling);
  ai->SetMaterialColor(platform::Color::Black());
  // A customer arriving while the normal timer is stopped starts disabled.
  ai->SetEnabled(!m_IsNormalTimerStop);

  ai->onCustomerFire.Add(*this, [this](SoapBoxCustomerAI* fired) {
    if (fired != nullptr) Handler_CustomerOnFire(*fired);
  });
  QueueMessage(platform::Localization::Get(CONST_CustomerAddKey));
  m_Customers.emplace_back(ai);
  return ai;
}

// Tallies how many present customers of the same prefab wear each outfit and lets LeastWorn choose
// from that. With three outfits and two such customers wearing 0 and 2, the tally is 1, 0, 1.
void SoapBoxSceneManager::DressCustomer(SoapBoxCustomerAI& customer) const {
  SoapBoxCustomerOutfit* outfit = customer.GetGameObject().GetComponentInChildren<SoapBoxCustomerOutfit>();
  if (outfit == nullptr) return;
  std::vector<int> worn(static_cast<std::size_t>(outfit->OutfitCount()), 0);
  for (const auto& present : m_Customers) {
    const SoapBoxCustomerAI* other = present.Get();
    if (other == nullptr || other->m_Data.PrefabName != customer.m_Data.PrefabName) continue;
    const auto* clothes = other->GetGameObject().GetComponentInChildren<SoapBoxCustomerOutfit>();
    // An outfit number beyond this customer's own count has no slot in the tally and is left out.
    if (clothes != nullptr && clothes->Outfit() < outfit->OutfitCount())
      ++worn[static_cast<std::size_t>(clothes->Outfit())];
  }
  outfit->Wear(SoapBoxCustomerOutfit::LeastWorn(worn, customer.m_Data.ID));
}

// Makes a disabled customer from its kind alone, without data, outfit, fire handler or message. It
// still joins m_Customers, so it counts towards the number present and moves the next ID on.
SoapBoxCustomerAI* SoapBoxSceneManager::InitializeCustomer_Simple(std::string_view kind) {
  SoapBoxCustomerAI* ai =
      CreateCustomerObject(kind, static_cast<int>(m_Customers.size()), "InitializeCustomer_Simple()", false);
  if (ai == nullptr) return nullptr;
  ai->FindModelParts();
  ai->SetEnabled(false);
  m_Customers.emplace_back(ai);
  return ai;
}

SoapBoxCustomerAI* SoapBoxSceneManager::CreateCustomerObject(std::string_view kind, int index,
                                                             std::string_view logPrefix,
                                                             bool atRandomPatrolPoint) {
  const std::string prefix(logPrefix);
  const std::string modelPath = std::string(soapbox_paths::CharacterDirectory) + std::string(kind);
  // Checked before anything is instantiated, so returning here leaves no objects behind.
  if (!platform::SceneFile::FindFile(modelPath)) {
    platform::Log::Error(prefix + " null == customerModelPrefab=" + std::string(kind));
    return nullptr;
  }
  if (m_CustomerSample == nullptr) {
    platform::Log::Error(prefix + " null == customer");
    return nullptr;
  }
  platform::GameObject& customer = platform::GameObject::Instantiate(*m_CustomerSample, m_CustomerParent);
  const std::string name = std::string(CONST_CustomerNamePrefix) + std::to_string(index);
  customer.SetName(name);
  if (atRandomPatrolPoint && !m_PatrollPoints.empty()) {
    const int start = platform::Random::Range(0, static_cast<int>(m_PatrollPoints.size()));
    if (platform::GameObject* point = m_PatrollPoints[static_cast<size_t>(start)].Get())
      customer.GetTransform().SetPosition(point->GetTransform().Position());
  }
  if (platform::GameObject::Instantiate(modelPath, &customer) == nullptr)
    platform::Log::Error(prefix + " null == customerModel");
  customer.SetActive(true);

  platform::GameObject* widget =
      platform::GameObject::Instantiate(soapbox_paths::CustomerNumberWidgetTemplate, m_CustomerWidgetParent);
  if (widget != nullptr) {
    widget->SetName(name);
    // Runs after the customer has been moved to its patrol point, since the widget is placed from
    // the customer's position.
    CoordinateUtility::Update2DFrom3DObject(m_WorldCamera, m_UICamera, &customer, widget);
  }
  auto* ai = customer.GetComponent<SoapBoxCustomerAI>();
  // Customer and widget are both destroyed, so a null result leaves neither in the scene.
  if (ai == nullptr) {
    platform::Log::Error(prefix + " null == ai");
    platform::GameObject::Destroy(customer);
    if (widget != nullptr) platform::GameObject::Destroy(*widget);
    return nullptr;
  }
  ai->SetupUI(widget);
  return ai;
}

}  // namespace zantho

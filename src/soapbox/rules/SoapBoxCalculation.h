#pragma once
// The number rules of a soapbox session: recognition a line earns, how the player's
// attributes bend it, cash, and which passer-by kinds the active skill favours. A class
// of statics the session and the room set; nothing here draws or changes a passer-by.

#include "data/PlayerAttributes.h"
#include "data/SoapBoxCustomerData.h"
#include "data/TalkStrategy.h"
#include "data/ZanthoSkill.h"
#include "platform/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace zantho {

class SoapBoxCustomerAI;

class SoapBoxCalculation {
 public:
  // The convincing roll of the line being applied (the session sets it once per press).
  inline static bool s_ConvincingFlag = false;
  // The key (a ZanthoSkill name) of the skill active right now; "" when none.
  inline static std::string s_ActiveSkill;
  // Raised-attribute markers: set when a study item was bought, so the attribute's next
  // effect is announced however small it is.
  inline static int s_ReactionAdded = 0;
  inline static int s_ThoughtfulnessAdded = 0;
  inline static int s_CharmAdded = 0;
  inline static int s_ReasoningAdded = 0;
  inline static int s_ConvincingAdded = 0;

  static constexpr float ReactionEffect = 0.001f;
  static constexpr float CharmEffect = 0.001f;
  static constexpr float ConvincingEffect = 1000.0f;
  static constexpr float ThoughtEffect = 0.01f;
  static constexpr float ReasoningEffect = 0.01f;

  // Back to the start values (tests).
  static void Reset();

  // Marks the attribute of that index (0 Reaction .. 4 Convincing); others are ignored.
  static void IterateAttributAdded(int index);

  // ---- the active skill ----
  static bool CheckSkillIs(ZanthoSkill skill);
  static bool CheckSkillComedian() { return CheckSkillIs(ZanthoSkill::Comedian); }
  static bool CheckSkillGermanGlasses() { return CheckSkillIs(ZanthoSkill::GermanGlasses); }
  static bool CheckSkillIsOldFirst() { return CheckSkillIs(ZanthoSkill::OldFirst); }
  static bool CheckSkillIsTimeSuspend() { return CheckSkillIs(ZanthoSkill::TimeSuspend); }
  static bool CheckSkillIsOldIdiom() { return CheckSkillIs(ZanthoSkill::OldIdiom); }
  static bool CheckSkillIsAlpha() { return CheckSkillIs(ZanthoSkill::Alpha); }
  static bool CheckSkillIsYoungProtestor() { return CheckSkillIs(ZanthoSkill::YoungProtestor); }
  static bool CheckSkillIsGenerationProtester() { return CheckSkillIs(ZanthoSkill::GenerationProtestor); }
  static bool CheckSkillIsWomanHater() { return CheckSkillIs(ZanthoSkill::WomanHater); }
  static bool CheckSkillIsOldIndustry() { return CheckSkillIs(ZanthoSkill::OldIndustry); }
  static bool CheckSkillIsGigolo() { return CheckSkillIs(ZanthoSkill::Gigolo); }

  // ---- recognition ----
  // The line's buff for the passer-by's kind, plus the line's base when `withBase`;
  // with `checkSkill` the active skill bends it.
  static float CalculateRecognitionBuff(const SoapBoxCustomerData& data, const TalkStrategy& strategy,
                                        bool checkSkill, bool withBase);
  // A female passer-by's per-kind buff under the active skill.
  static int CheckSkillInFemale(int buff);
  // A recognition change under the active skill.
  static float CheckSkillRecognition(const TalkStrategy& strategy, const RoleAttribute& role,
                                     float recognition);
  // Reaction softens a loss; the effect is reported to the attribute blackboard.
  static float CalculateReactionEffect(float reaction, float recognition);
  // Charm raises a gain (for female passers-by).
  static float CalculateCharmEffect(float charm, float recognition);
  // The once-per-press roll that turns every loss of that press into a small gain.
  static bool CalculateConvincing(float convincing);
  // The change a talk line makes to one passer-by: buff, Reaction, Charm for women, and
  // +0.1 in place of a loss while the convincing roll holds. Attributes are the player's.
  static float CalculateAppliedRecognition(const SoapBoxCustomerData& data, const TalkStrategy& strategy);

  // ---- cash ----
  // An old passer-by's cash raised by Thoughtfulness.
  static int CalculateThoughtfulness(float thoughtfulness, int cash);
  // What one successful duel answer adds: the base cash raised by Reasoning.
  static float CalculateReasoningEffect(float reasoning, float baseCash);
  // base + a random integer in [0, base).
  static int RandomizeCash(int baseCash);
  // The cash a passer-by pays when it leaves collected (before its combo number).
  static int CalculateCustomerCash(const SoapBoxCustomerData& data);
  // With CharmKing active, a tenth of the cash of every present passer-by; else 0.
  static int CheckCharmKingCollectMoney(const std::vector<platform::Weak<SoapBoxCustomerAI>>& customers);

  // ---- arrivals ----
  // Swaps the kind index of an arriving passer-by under the active skill; true when swapped.
  static bool CheckSkillSpawnCustomer(int& kindIndex);
  // How strongly a kind is favoured in the arrival weighting (0, 1 or 2): its age skill
  // first, then its sex skill, each 2 when active and 1 when only equipped.
  static int CalculateAddDuplicateTime(std::string_view kind, bool isOldFirstActive, bool isClassmateActive,
                                       bool isCareerRelationActive, bool isMensLoveActive,
                                       bool isGossipActive, bool isOldFirstEquipped, bool isClassmateEquipped,
                                       bool isCareerRelationEquipped, bool isMensLoveEquipped,
                                       bool isGossipEquipped);

  // ---- options ----
  // One pool value v, chosen uniformly among those not shown whose line (bank position
  // pool[v]) pleases the reference passer-by (buff > 0) when `findAbove`, or does not
  // (buff <= 0) otherwise; -1 when no line qualifies.
  static int SearchForAStrategy(bool findAbove, const SoapBoxCustomerData& reference,
                                const std::vector<int>& shownIndices, const std::vector<int>& pool,
                                const std::vector<TalkStrategy>& bank);

  // ---- the room's attribute descriptions: the effect of 10 points, in percent ----
  static std::string GetReactionEffectStringEach10() { return Each10(PlayerDataType::Reaction); }
  static std::string GetCharmEffectStringEach10() { return Each10(PlayerDataType::Charm); }
  static std::string GetConvincingEffectStringEach10() { return Each10(PlayerDataType::Convincing); }
  static std::string GetThoughtEffectStringEach10() { return Each10(PlayerDataType::Thoughtfulness); }
  static std::string GetReasoningEffectStringEach10() { return Each10(PlayerDataType::Reasoning); }

 private:
  static std::string Each10(PlayerDataType type) { return std::string(AttributeEffectEach10(type)); }
};

}  // namespace zantho

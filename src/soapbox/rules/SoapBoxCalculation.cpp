/*
 * Works out how far a talk line moves one passer-by's recognition. The line's base and per-kind
 * buff are summed and bent by the active skill, then a loss is softened by Reaction, or a woman's
 * gain raised by Charm, and last the convincing flag may replace a remaining loss. The skill, the
 * flag and the raised-attribute markers are static state shared by all calls; an attribute's
 * marker is used up when its effect is posted to the blackboard or, for Convincing, by the next
 * roll.
 */
#include "soapbox/rules/SoapBoxCalculation.h"

#include "data/ZanthoStaticData.h"
#include "platform/services/Random.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>
#include <cmath>

namespace zantho {

namespace {

// The index of the passer-by's kind in the kind list; -1 when it is not there.
int KindIndexOf(std::string_view kind) {
  const std::vector<std::string>& kinds = ZanthoStaticData::CustomerNames();
  const auto found = std::find(kinds.begin(), kinds.end(), kind);
  return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

// Doubles a gain and turns a loss into the same gain.
float FlipAndDouble(float x) {
  if (x < 0.0f) return -x;
  return x * 2.0f;
}

}  // namespace

void SoapBoxCalculation::Reset() {
  s_ConvincingFlag = false;
  s_ActiveSkill.clear();
  s_ReactionAdded = 0;
  s_ThoughtfulnessAdded = 0;
  s_CharmAdded = 0;
  s_ReasoningAdded = 0;
  s_ConvincingAdded = 0;
}

void SoapBoxCalculation::IterateAttributAdded(int index) {
  switch (static_cast<PlayerDataType>(index)) {
    case PlayerDataType::Reaction:
      ++s_ReactionAdded;
      break;
    case PlayerDataType::Thoughtfulness:
      ++s_ThoughtfulnessAdded;
      break;
    case PlayerDataType::Charm:
      ++s_CharmAdded;
      break;
    case PlayerDataType::Reasoning:
      ++s_ReasoningAdded;
      break;
    case PlayerDataType::Convincing:
      ++s_ConvincingAdded;
      break;
    default:
      break;
  }
}

bool SoapBoxCalculation::CheckSkillIs(ZanthoSkill skill) { return s_ActiveSkill == EnumName(skill); }

float SoapBoxCalculation::CalculateRecognitionBuff(const SoapBoxCustomerData& data,
                                                   const TalkStrategy& strategy, bool checkSkill,
                                                   bool withBase) {
  float sum = withBase ? static_cast<float>(strategy.m_RecognitionBase) : 0.0f;
  const int kind = KindIndexOf(data.PrefabName);
  // The position in the kind list also indexes the line's buffs. An unknown kind, or one past the
  // end of the buffs, adds nothing.
  if (kind >= 0 && static_cast<size_t>(kind) < strategy.m_RolesBuff.size()) {
    int buff = strategy.m_RolesBuff[kind];
    // The buff is flipped before it joins the base, unlike the skills below, which bend the total.
    // With Gangster, a base of 2 and a buff of -5 give 7 for a woman, not -3.
    if (checkSkill && data.m_RoleAttribute.Female != 0) buff = CheckSkillInFemale(buff);
    sum += static_cast<float>(buff);
  }
  return checkSkill ? CheckSkillRecognition(strategy, data.m_RoleAttribute, sum) : sum;
}

int SoapBoxCalculation::CheckSkillInFemale(int buff) {
  if (CheckSkillIs(ZanthoSkill::Gangster) && buff < 0) return -buff;
  return buff;
}

float SoapBoxCalculation::CheckSkillRecognition(const TalkStrategy& strategy, const RoleAttribute& role,
                                                float recognition) {
  const SoapBoxStrategy type = strategy.m_Type;
  if (CheckSkillIs(ZanthoSkill::RapKing)) {
    // RapKing turns a loss of 6 into a gain of 6 but leaves a gain of 6 alone, while the skills
    // below would double that gain to 12.
    return type == SoapBoxStrategy::Rap && recognition < 0.0f ? -recognition : recognition;
  }
  if ((CheckSkillIs(ZanthoSkill::OpinionLeader) && type == SoapBoxStrategy::Lesson) ||
      (CheckSkillIs(ZanthoSkill::FurtuneExpert) && type == SoapBoxStrategy::Fortune) ||
      (CheckSkillIs(ZanthoSkill::Comedian) && type == SoapBoxStrategy::Joke) ||
      (CheckSkillIs(ZanthoSkill::GenderExperter) && type == SoapBoxStrategy::Gender)) {
    return FlipAndDouble(recognition);
  }
  if (CheckSkillIs(ZanthoSkill::OldLadyKiller) && role.Female != 0 && role.Young == 0 && recognition > 0.0f) {
    return recognition * 2.0f;
  }
  return recognition;
}

float SoapBoxCalculation::CalculateReactionEffect(float reaction, float recognition) {
  if (recognition >= 0.0f) return recognition;
  // Two negatives make the effect positive: Reaction 200 on a change of -10 gives 2, so the loss
  // shrinks to -8.
  const float effect = reaction * recognition * -ReactionEffect;
  const float whole = std::floor(effect);
  // An effect below 1 posts nothing and keeps the marker for a later call. Exactly 1 is posted
  // only with the marker set; 1.5 is posted either way, as 1.
  if (whole != 0.0f && (s_ReactionAdded > 0 || effect > 1.0f)) {
    s_ReactionAdded = 0;
    ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Reaction, static_cast<int>(whole), 0);
  }
  return recognition + effect;
}

float SoapBoxCalculation::CalculateCharmEffect(float charm, float recognition) {
  if (recognition <= 0.0f) return recognition;
  // Charm 300 on a gain of 10 adds 3, giving 13. Posting follows the same thresholds as Reaction.
  const float effect = charm * recognition * CharmEffect;
  const float whole = std::floor(effect);
  if (whole != 0.0f && (s_CharmAdded > 0 || effect > 1.0f)) {
    s_CharmAdded = 0;
    ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Charm, static_cast<int>(whole), 0);
  }
  return recognition + effect;
}

bool SoapBoxCalculation::CalculateConvincing(float convincing) {
  // The draw stands first in the condition, so each call takes one random number even when the
  // marker decides the result. The marker guarantees success once and is cleared whatever the
  // outcome.
  const bool convinced =
      convincing > platform::Random::Range(0.0f, ConvincingEffect) || s_ConvincingAdded > 0;
  s_ConvincingAdded = 0;
  if (convinced) ZanthoStaticData::IncrementalPlayerDataBlackboard(PlayerDataType::Convincing, 0, 0);
  return convinced;
}

float SoapBoxCalculation::CalculateAppliedRecognition(const SoapBoxCustomerData& data,
                                                      const TalkStrategy& strategy) {
  const ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  float change = CalculateRecognitionBuff(data, strategy, true, true);
  change = CalculateReactionEffect(player.Reaction, change);
  if (data.m_RoleAttribute.Female != 0) change = CalculateCharmEffect(player.Charm, change);
  // Checked last, so it sees the loss left after Reaction, whose effect may already have been
  // posted. A change of exactly 0 stays 0.
  if (s_ConvincingFlag && change < 0.0f) change = 0.1f;
  return change;
}

}  // namespace zantho

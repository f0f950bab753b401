#pragma once
// The 23 skills. A value's name is the skill key of the skill table, of the player
// record's equipped skill and of the keys "Skill.Name." / "Skill.Call." + key; the odd
// spellings are the stored keys and must stay as they are.

#include "data/EnumNames.h"

#include <cstdint>

namespace zantho {

enum class ZanthoSkill : int32_t {
  RapKing = 0,
  CharmKing = 1,
  Pheromone = 2,
  OldLadyKiller = 3,
  Gangster = 4,
  YoungProtestor = 5,
  OpinionLeader = 6,
  FurtuneExpert = 7,
  WomanHater = 8,
  OldIdiom = 9,
  OldIndustry = 10,
  Gigolo = 11,
  GenderExperter = 12,
  Alpha = 13,
  GenerationProtestor = 14,
  TimeSuspend = 15,
  OldFirst = 16,
  Classmate = 17,
  CareerRelation = 18,
  MensLove = 19,
  Gossip = 20,
  GermanGlasses = 21,
  Comedian = 22,
};

template <>
struct EnumNames<ZanthoSkill> {
  static constexpr std::array<EnumEntry<ZanthoSkill>, 23> s_Entries{{
      {ZanthoSkill::RapKing, "RapKing"},
      {ZanthoSkill::CharmKing, "CharmKing"},
      {ZanthoSkill::Pheromone, "Pheromone"},
      {ZanthoSkill::OldLadyKiller, "OldLadyKiller"},
      {ZanthoSkill::Gangster, "Gangster"},
      {ZanthoSkill::YoungProtestor, "YoungProtestor"},
      {ZanthoSkill::OpinionLeader, "OpinionLeader"},
      {ZanthoSkill::FurtuneExpert, "FurtuneExpert"},
      {ZanthoSkill::WomanHater, "WomanHater"},
      {ZanthoSkill::OldIdiom, "OldIdiom"},
      {ZanthoSkill::OldIndustry, "OldIndustry"},
      {ZanthoSkill::Gigolo, "Gigolo"},
      {ZanthoSkill::GenderExperter, "GenderExperter"},
      {ZanthoSkill::Alpha, "Alpha"},
      {ZanthoSkill::GenerationProtestor, "GenerationProtestor"},
      {ZanthoSkill::TimeSuspend, "TimeSuspend"},
      {ZanthoSkill::OldFirst, "OldFirst"},
      {ZanthoSkill::Classmate, "Classmate"},
      {ZanthoSkill::CareerRelation, "CareerRelation"},
      {ZanthoSkill::MensLove, "MensLove"},
      {ZanthoSkill::Gossip, "Gossip"},
      {ZanthoSkill::GermanGlasses, "GermanGlasses"},
      {ZanthoSkill::Comedian, "Comedian"},
  }};
};

}  // namespace zantho

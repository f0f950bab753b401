/*
 * Spells out the keys that are put together at run time, as prefixes paired with their possible
 * endings. The endings come from the game's own enum names and lists, so a name added there is
 * expected to have texts without a change here. FindKeyPattern leads from a literal in code back
 * to its pattern.
 */
#include "KeyPatterns.h"

#include "data/Calander.h"
#include "data/CustomerKind.h"
#include "data/PlayerAttributes.h"
#include "data/SoapBoxStrategy.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoSkill.h"

namespace zantho::content {
namespace {

// Gives the names in the order of the enum's entry table. With `skipFirst` that table must have at
// least one entry, since erasing from an empty vector is undefined.
template <NamedEnum E>
std::vector<std::string> NamesOf(bool skipFirst = false) {
  std::vector<std::string> names;
  for (const auto& entry : EnumNames<E>::s_Entries) names.emplace_back(entry.m_Name);
  if (skipFirst) names.erase(names.begin());
  return names;
}

// Both ends are included: Numbers(0, 10) gives eleven endings.
std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> numbers;
  for (int i = first; i <= last; ++i) numbers.push_back(std::to_string(i));
  return numbers;
}

template <class List>
std::vector<std::string> Texts(const List& list) {
  return std::vector<std::string>(list.begin(), list.end());
}

}  // namespace

const std::vector<KeyPattern>& KnownKeyPatterns() {
  // Talk kinds without `Undefined`, which never shows a tag or a count.
  static const std::vector<std::string> talkKinds = NamesOf<SoapBoxStrategy>(true);
  static const std::vector<std::string> kinds = Texts(CustomerKind::CONST_Keys);
  // Built once, on the first call, from the two lists above, which must therefore be declared
  // first. It never changes afterwards, so pointers from FindKeyPattern stay valid.
  static const std::vector<KeyPattern> patterns{
      {"Skill.Name.", NamesOf<ZanthoSkill>()},
      {"Skill.Call.", NamesOf<ZanthoSkill>()},
      {"StrategyType.", talkKinds},
      {"Room.Achievement.StrategyUseTimes.", talkKinds},
      {"PlayerData.", NamesOf<PlayerDataType>()},
      {"PlayerData.Effect.", NamesOf<PlayerDataType>()},
      {"PlayerData.Description.", NamesOf<PlayerDataType>()},
      {"Room.Calander.Title.", NamesOf<CalanderActivity>()},
      {"Room.Calander.Description.", NamesOf<CalanderActivity>()},
      {"CustomerDisplayName.", kinds},
      {"FemaleFollowerName.Default", kinds},
      {"FollowerFamillyName.", Numbers(0, 10)},
      {"MaleFollowerName.", Numbers(0, 10)},
      {"FemaleFollowerName.", Numbers(0, 10)},
      {"Consult.ReligionLevel.", Numbers(1, 7)},
      {"Room.RoomItem.", Texts(ZanthoConstant::CONST_RoomItemList)},
      {"Loading.Tip.", Numbers(0, 20)},
  };
  return patterns;
}

const KeyPattern* FindKeyPattern(std::string_view literal) {
  for (const KeyPattern& pattern : KnownKeyPatterns()) {
    std::string_view bare = pattern.prefix;
    // back() needs a non-empty prefix, which every pattern in the table has.
    if (bare.back() == '.') bare.remove_suffix(1);
    // Only whole matches count: "Loading.Tip." and "Loading.Tip" both find the tips,
    // "Loading.Tip.3" finds nothing.
    if (literal == pattern.prefix || literal == bare) return &pattern;
  }
  return nullptr;
}

const std::vector<std::string>& TutorialOptionKeys() {
  static const std::vector<std::string> keys{"33", "34", "53", "131", "96",  "38",  "12",  "122", "41",
                                             "42", "81", "83", "102", "111", "116", "114", "31",  "2"};
  return keys;
}

const std::vector<int>& PlayedStories() {
  static const std::vector<int> stories{1, 2, 11};
  return stories;
}

}  // namespace zantho::content

/*
 * Removes from a freshly read player record the texts that are too long or name nothing the game
 * knows. Single texts are cleared, list entries are erased, and counter stores lose the key
 * together with its value. Each removal logs a warning and sets one shared flag, which becomes the
 * return value, so the caller learns whether the record still holds all that was stored.
 */
#include "progress/StoredRecordLimits.h"

#include "data/CustomerKind.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zantho {
namespace {

// The length is counted in bytes, not characters, and a text exactly at the limit is kept.
bool Short(const std::string& text) { return text.size() <= CONST_StoredTextLimit; }

template <class List>
bool Listed(const List& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// A table that cannot be read says nothing about the keys: they are kept.
bool KnownSkill(const std::string& key) {
  // The table is loaded on demand before the lookup. If that fails, the key counts as known, so a
  // missing table does not cost the player their skills.
  return !ZanthoSkillSetting::EnsureSkillSetting() || ZanthoStaticData::m_SkillSetting.contains(key);
}

class Limits {
 public:
  bool Dropped() const { return m_Dropped; }

  // Clears the text unless `keep` holds for it.
  template <class Keep>
  void Text(const char* member, std::string& text, Keep keep, const char* why) {
    // An empty text is a valid state, such as no skill equipped, and is left without a warning.
    if (text.empty() || keep(text)) return;
    Drop(member, why);
    text.clear();
  }
  // Removes the entries whose text (`text` of the entry) `keep` does not hold for.
  template <class T, class Get, class Keep>
  void Entries(const char* member, std::vector<T>& entries, Get text, Keep keep, const char* why) {
    // remove_if tests each entry exactly once, so each dropped entry logs one warning, and the
    // kept ones stay in their order.
    const auto end = std::remove_if(entries.begin(), entries.end(), [&](const T& entry) {
      if (keep(text(entry))) return false;
      Drop(member, std::string("has an entry that ") + why);
      return true;
    });
    entries.erase(end, entries.end());
  }
  // Removes the key and value pairs of a counter store where either is too long.
  void Pairs(const char* member, DictionarySaver& store) {
    if (store.Keys.size() != store.Values.size()) return;  // loads empty anyway
    // Kept pairs are moved down over the dropped ones in both arrays at once, so a key and its
    // value keep the same index. If the second of three pairs is too long, the third moves to
    // index 1 and both arrays are cut to size 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < store.Keys.size(); ++i) {
      if (!Short(store.Keys[i]) || !Short(store.Values[i])) {
        Drop(member, "has an entry that is too long");
        continue;
      }
      // Skipped while nothing has been dropped yet, which avoids moving a string onto itself.
      if (kept != i) {
        store.Keys[kept] = std::move(store.Keys[i]);
        store.Values[kept] = std::move(store.Values[i]);
      }
      ++kept;
    }
    store.Keys.resize(kept);
    store.Values.resize(kept);
  }

 private:
  void Drop(const char* member, const std::string& why) {
    platform::Log::Warning(std::string("LoadPlayerData.Load() member \"") + member + "\" " + why +
                           "; it is dropped");
    m_Dropped = true;
  }
  bool m_Dropped = false;
};

const std::string& Itself(const std::string& text) { return text; }
constexpr const char* CONST_TooLong = "is too long";
constexpr const char* CONST_NoSkill = "names no known skill";

}  // namespace

bool EnforceStoredRecordLimits(ZanthoPlayerData& stored) {
  Limits limits;
  // Length first: a planted key is never looked up in a table.
  limits.Text("EquippedSkillKey", stored.EquippedSkillKey, Short, CONST_TooLong);
  // A key cleared by the length check is empty by now, so it passes here and is not reported
  // twice.
  limits.Text("EquippedSkillKey", stored.EquippedSkillKey, KnownSkill, CONST_NoSkill);
  const std::pair<const char*, std::vector<std::string>*> skillLists[] = {
      {"HaveLearnedSkills", &stored.HaveLearnedSkills}, {"EquipedSkillKeys", &stored.EquipedSkillKeys}};
  for (const auto& [member, skills] : skillLists) {
    limits.Entries(member, *skills, Itself, Short, CONST_TooLong);
    limits.Entries(member, *skills, Itself, KnownSkill, CONST_NoSkill);
  }
  limits.Entries("m_UsedStrategyList", stored.m_UsedStrategyList, Itself, Short, CONST_TooLong);
  limits.Entries(
      "SavedStudyAmount", stored.SavedStudyAmount,
      [](const StudyAmountItem& item) -> const std::string& { return item.Key; }, Short, CONST_TooLong);
  limits.Entries(
      "m_CurrentForbiddens", stored.m_CurrentForbiddens,
      [](const ForbiddenData& mark) -> const std::string& { return mark.Path; }, Short, CONST_TooLong);
  // No length check is needed, since a kept key equals one from the fixed list.
  limits.Entries(
      "ReceivedRoomDataArray", stored.ReceivedRoomDataArray,
      [](const ReceivedRoomData& item) -> const std::string& { return item.Key; },
      [](const std::string& key) { return Listed(ZanthoConstant::CONST_RoomItemList, key); },
      "names no known room item");
  // An unknown kind removes the whole follower, whereas a name that is too long, checked below for
  // the followers that remain, is only cleared.
  limits.Entries(
      "m_FollowerArray", stored.m_FollowerArray,
      [](const ZanthoFollowerData& follower) -> const std::string& { return follower.Prefab; },
      [](const std::string& kind) { return Listed(CustomerKind::CONST_Keys, kind); },
      "names no known passer-by kind");
  for (ZanthoFollowerData& follower : stored.m_FollowerArray)
    limits.Text("FollowerName", follower.FollowerName, Short, CONST_TooLong);
  limits.Pairs("m_FollowerMaxLevel", stored.m_FollowerMaxLevel);
  limits.Pairs("m_PlayerDataAchievement", stored.m_PlayerDataAchievement);
  return limits.Dropped();
}

}  // namespace zantho

#include "progress/StoredRecordLimits.h"

#include "data/CustomerKind.h"
#include "data/ZanthoConstant.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "progress/ZanthoPlayerData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zantho {
namespace {

class Limits {
 public:
  bool Dropped() const { return m_Dropped; }

  // Clears the text when it is too long.
  void Text(const char* member, std::string& text) {
    if (text.size() <= CONST_StoredTextLimit) return;
    Drop(member, "is " + std::to_string(text.size()) + " bytes long");
    text.clear();
  }
  // Removes the entries whose text is too long.
  template <class T, class Get>
  void Entries(const char* member, std::vector<T>& entries, Get text) {
    const auto end = std::remove_if(entries.begin(), entries.end(), [&](T& entry) {
      const std::string& value = text(entry);
      if (value.size() <= CONST_StoredTextLimit) return false;
      Drop(member, "has an entry " + std::to_string(value.size()) + " bytes long");
      return true;
    });
    entries.erase(end, entries.end());
  }
  // Removes the key and value pairs of a counter store where either is too long.
  void Pairs(const char* member, DictionarySaver& store) {
    if (store.Keys.size() != store.Values.size()) return;  // loads empty anyway
    std::size_t kept = 0;
    for (std::size_t i = 0; i < store.Keys.size(); ++i) {
      if (store.Keys[i].size() > CONST_StoredTextLimit || store.Values[i].size() > CONST_StoredTextLimit) {
        Drop(member, "has an entry longer than " + std::to_string(CONST_StoredTextLimit) + " bytes");
        continue;
      }
      if (kept != i) {
        store.Keys[kept] = std::move(store.Keys[i]);
        store.Values[kept] = std::move(store.Values[i]);
      }
      ++kept;
    }
    store.Keys.resize(kept);
    store.Values.resize(kept);
  }
  // Removes the entries whose key `known` does not know.
  template <class T, class Get, class Known>
  void KnownEntries(const char* member, std::vector<T>& entries, Get key, Known known, const char* what) {
    const auto end = std::remove_if(entries.begin(), entries.end(), [&](T& entry) {
      if (known(key(entry))) return false;
      Drop(member, std::string("has an entry that names no known ") + what);
      return true;
    });
    entries.erase(end, entries.end());
  }
  // Skill keys the skill table does not know (when it can be read at all).
  void Skill(const char* member, std::string& key) {
    if (key.empty() || !SkillTableRead() || ZanthoStaticData::m_SkillSetting.contains(key)) return;
    Drop(member, "names no known skill");
    key.clear();
  }
  void Skills(const char* member, std::vector<std::string>& keys) {
    if (!SkillTableRead()) return;
    const auto end = std::remove_if(keys.begin(), keys.end(), [&](const std::string& key) {
      if (ZanthoStaticData::m_SkillSetting.contains(key)) return false;
      Drop(member, "has an entry that names no known skill");
      return true;
    });
    keys.erase(end, keys.end());
  }

 private:
  // A table that cannot be read says nothing about the keys: they are kept.
  static bool SkillTableRead() {
    return !ZanthoStaticData::m_SkillSetting.empty() || ZanthoSkillSetting::InitializeSkillSetting();
  }
  void Drop(const char* member, const std::string& why) {
    platform::Log::Warning(std::string("LoadPlayerData.Load() member \"") + member + "\" " + why +
                           "; it is dropped");
    m_Dropped = true;
  }
  bool m_Dropped = false;
};

const std::string& Itself(const std::string& text) { return text; }

template <class List>
bool Listed(const List& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

bool EnforceStoredRecordLimits(ZanthoPlayerData& stored) {
  Limits limits;
  limits.Text("EquippedSkillKey", stored.EquippedSkillKey);
  limits.Entries("HaveLearnedSkills", stored.HaveLearnedSkills, Itself);
  limits.Entries("EquipedSkillKeys", stored.EquipedSkillKeys, Itself);
  limits.Entries("m_UsedStrategyList", stored.m_UsedStrategyList, Itself);
  limits.Entries("ReceivedRoomDataArray", stored.ReceivedRoomDataArray,
                 [](const ReceivedRoomData& item) -> const std::string& { return item.Key; });
  limits.Entries("SavedStudyAmount", stored.SavedStudyAmount,
                 [](const StudyAmountItem& item) -> const std::string& { return item.Key; });
  limits.Entries("m_CurrentForbiddens", stored.m_CurrentForbiddens,
                 [](const ForbiddenData& mark) -> const std::string& { return mark.Path; });
  limits.Entries("m_FollowerArray", stored.m_FollowerArray,
                 [](const ZanthoFollowerData& follower) -> const std::string& { return follower.Prefab; });
  for (ZanthoFollowerData& follower : stored.m_FollowerArray)
    limits.Text("FollowerName", follower.FollowerName);
  limits.Pairs("m_FollowerMaxLevel", stored.m_FollowerMaxLevel);
  limits.Pairs("m_PlayerDataAchievement", stored.m_PlayerDataAchievement);
  limits.KnownEntries(
      "m_FollowerArray", stored.m_FollowerArray,
      [](const ZanthoFollowerData& follower) -> const std::string& { return follower.Prefab; },
      [](const std::string& kind) { return Listed(CustomerKind::CONST_Keys, kind); }, "passer-by kind");
  limits.KnownEntries(
      "ReceivedRoomDataArray", stored.ReceivedRoomDataArray,
      [](const ReceivedRoomData& item) -> const std::string& { return item.Key; },
      [](const std::string& key) { return Listed(ZanthoConstant::CONST_RoomItemList, key); }, "room item");
  limits.Skill("EquippedSkillKey", stored.EquippedSkillKey);
  limits.Skills("HaveLearnedSkills", stored.HaveLearnedSkills);
  limits.Skills("EquipedSkillKeys", stored.EquipedSkillKeys);
  return limits.Dropped();
}

}  // namespace zantho

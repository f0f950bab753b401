#pragma once
// Saving and loading the player record: one JSON document under "PlayerData" in the
// key-value store. Placed on an object of the first scene, it loads the record when that
// scene starts, before any behaviour of the scene reaches its first frame.

#include "platform/core/Behaviour.h"

#include <string_view>

namespace zantho {

class LoadPlayerData : public platform::Behaviour {
 public:
  // A saved record that could not be read is kept here instead of being overwritten by
  // the next save. An earlier one still kept is never replaced.
  static constexpr std::string_view PrefsKey_PlayerDataBackup = "PlayerDataBackup";

  // Reads the stored record into the registry's live record and sets the next follower number.
  // Runs once per run, before any scene reads the record.
  static void Load();
  // Writes the live record to the store and out to disk; false (logged) when the write failed.
  static bool Save();

 protected:
  void OnCreate() override { Load(); }
};

}  // namespace zantho

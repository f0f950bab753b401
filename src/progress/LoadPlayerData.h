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
  static void Load();
  // Load, unless the record was already loaded since the registry was last reset: every
  // way into the game (the entry scene, a direct start at another scene) plays on the
  // stored record, and a second way in must not throw away what the run has changed.
  static void EnsureLoaded();
  // Writes the live record to the store and out to disk; false (logged) when the write failed.
  static bool Save();
  // The live record as Save writes it (its working tables turned into their saved arrays).
  static std::string WriteLive();
  // The same into `text`, reusing its room.
  static void WriteLiveInto(std::string& text);
  // Deletes every entry of the store and writes that out at once, then begins a new game: a
  // new live record that counts as loaded (a later save writes it, not the old one) and
  // none of the old game's records in the registry. False (logged) when the write failed.
  static bool DeleteAllData();

 protected:
  void OnCreate() override { EnsureLoaded(); }
};

}  // namespace zantho

/*
 * Turns a list of load and unload commands into one release pass followed by limited loading. The
 * commands become two key lists, conflicts are settled in favour of loading, and the load keys
 * become the check items the base class counts and requests. The first checking step unloads, then
 * each loaded bundle sends the state back to Checking until no item is left. Commands must be set
 * before TryStart, because initialising consumes them.
 */
#include "bundles/ABChangeSceneReleaser.h"

#include "bundles/BundleManager.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace zantho {

using platform::Log;

namespace {

constexpr std::string_view CONST_CheckList = "ABChangeSceneReleaser::Flow_Initialize_CheckList() ";

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void CheckListLog(std::string_view what, const std::string& key) {
  Log::Info(std::string(CONST_CheckList) + std::string(what) + key);
}

}  // namespace

void ABChangeSceneReleaser::TryStart() {
  if (m_PState == ProgressState::Invalid) SetState(ProgressState::Initializing);
}

bool ABChangeSceneReleaser::Flow_Initialize_CheckList() {
  for (const ABReleaseAction& action : m_AssignedAction) {
    if (action.Command == ABReleaseCommand::Load) {
      CheckListLog("A load command is marked:", action.Key);
      m_LoadKeys.push_back(action.Key);
    } else {
      CheckListLog("A unload command is marked:", action.Key);
      m_UnloadKeys.push_back(action.Key);
    }
  }
  // A conflicting key is blanked in place, not erased, so the loop over the list stays valid;
  // Flow_Checking passes over the blanks.
  for (std::string& key : m_UnloadKeys) {
    if (!key.empty() && Contains(m_LoadKeys, key)) {
      CheckListLog("A unload command is skipped by conflict:", key);
      key.clear();
    }
  }
  // Adds bundles that nobody named: those in memory whose timing is KeepUnload or LoadByDemand.
  // The test against m_UnloadKeys keeps a key from being queued twice.
  for (const auto& [key, row] : m_BundleInfos) {
    std::string error;
    if (!IsReleasedSoon(ParseReleaseTiming(row.ReleaseTiming)) ||
        !BundleManager::GetLoadedBundle(key, error)) {
      continue;
    }
    if (Contains(m_LoadKeys, key)) {
      CheckListLog("A load command override KeepUnload:", key);
    } else if (!Contains(m_UnloadKeys, key)) {
      CheckListLog("A un load command is added by KeepUnload:", key);
      m_UnloadKeys.push_back(key);
    }
  }
  for (const std::string& key : m_LoadKeys) {
    // The same key may be commanded twice; one check item is enough.
    if (m_Checks.count(key) != 0) continue;
    m_Checks.emplace(key, CheckItem{key});
    CheckListLog("final m_Checks.Add:", key);
  }
  m_AssignedAction.clear();
  return true;
}

void ABChangeSceneReleaser::Flow_Checking() {
  if (!IsInitialized()) {
    Log::Info("false == m_Loader.IsInitialized");
    return;
  }
  for (const std::string& key : m_UnloadKeys) {
    if (key.empty()) continue;
    Log::Info("ABChangeSceneReleaser::Flow_Checking() Unload=" + key);
    BundleManager::UnloadBundle(key);
  }
  // Checking is entered again after each load, so the list is emptied to make the unloads happen
  // once.
  m_UnloadKeys.clear();
  CountChecks();
  if (AllComplete()) {
    SetState(ProgressState::ChangeScene);
    return;
  }
  // Pending first: a bundle already in memory answers while it is being asked for.
  SetState(ProgressState::Pending);
  RequestWaiting();
}

void ABChangeSceneReleaser::DoBundleLoadHandler(const std::string& key, std::shared_ptr<LoadedBundle>,
                                                const std::vector<std::string>*) {
  Log::Info("DoBundleLoadHandler() " + key);
  MarkComplete(key);
  SetState(ProgressState::Checking);
}

void ABChangeSceneReleaser::Flow_ChangeScene() {
  Log::Info("ABChangeSceneReleaser::Flow_ChangeScene() ProgressState.End");
  SetState(ProgressState::End);
}

}  // namespace zantho

/*
 * Drives the download of a bundle table from first row to final progress report. Initialising
 * builds the check items and connects the loader's events; checking recounts the items, starts as
 * many as the limit allows and rests in Pending. A finished or failed load marks its item and
 * returns the state to Checking, which starts the next one. When all items are complete the state
 * moves through ChangeScene to End. The counters are only a snapshot from the last recount; the
 * item states are what decides.
 */
#include "bundles/ABDownloader.h"

#include "bundles/BundleManager.h"
#include "platform/services/Log.h"

namespace zantho {

using platform::Log;

void ABDownloader::Fields(platform::FieldVisitor& v) {
  ABDownloaderBase::Fields(v);
  v("m_InteractiveABKey", m_InteractiveABKey);
  v("m_InteractiveSceneName", m_InteractiveSceneName);
  v("m_RequestLimit", m_RequestLimit);
  v("m_ABDirURL", m_ABDirURL);
}

void ABDownloader::SetupBundleSetups(const std::vector<ABSetupInfo>& table) {
  for (const ABSetupInfo& row : table) m_BundleInfos.emplace(row.Key, ABSetupInfo(row));
}

void ABDownloader::Flow_Initializing() {
  // A step that answers false has already chosen the next state, so nothing here may overwrite it.
  if (!Flow_Initialize_CheckList()) return;
  if (!Flow_Initialize_BundleFetcher()) return;
  SetState(ProgressState::Checking);
}

bool ABDownloader::Flow_Initialize_CheckList() {
  if (m_BundleInfos.empty()) {
    Log::Info("0 == table.Count");
    SetState(ProgressState::ChangeScene);
    return false;
  }
  for (const auto& [key, row] : m_BundleInfos) {
    // emplace leaves a version that is already in the shared table untouched. Expired rows get a
    // version too, but no check item, so they are never requested from here.
    BundleManager::m_VersionTable.emplace(key, static_cast<int>(row.Version));
    if (ParseReleaseTiming(row.ReleaseTiming) != ABReleaseTiming::Expired)
      m_Checks.emplace(key, CheckItem{key});
  }
  // The total is fixed here and serves as the divisor for progress: three rows with one expired
  // give 2.
  m_TotalRequestedSize = static_cast<std::int32_t>(m_Checks.size());
  if (m_TotalRequestedSize == 0) Log::Info("Flow_Initialize_CheckList() 0 == m_TotalRequestedSize");
  return true;
}

bool ABDownloader::Flow_Initialize_BundleFetcher() {
  if (m_ABDirURL.empty()) {
    GoException("string.Empty == bundlesDirectoryURL");
    return false;
  }
  SetAssetbundleFolderURL(m_ABDirURL);
  StartInitialize();
  // Both events feed the same cycle: whichever fires, the item is marked and the state returns to
  // Checking.
  onError.Add(*this, [this](const std::string& message, const std::string& param) {
    DoErrorInLoading(message, param);
  });
  bundleLoadHandler.Add(*this, [this](const std::string& key, std::shared_ptr<LoadedBundle> bundle,
                                      const std::vector<std::string>* paths) {
    DoBundleLoadHandler(key, std::move(bundle), paths);
  });
  return true;
}

void ABDownloader::CountChecks() {
  m_CompleteCount = m_RequestingCount = m_WaitingCount = 0;
  for (const auto& [key, item] : m_Checks) {
    switch (item.m_CurrentState) {
      case CheckState::CheckComplete:
        ++m_CompleteCount;
        break;
      case CheckState::Requesting:
        ++m_RequestingCount;
        break;
      case CheckState::Invalid:
        ++m_WaitingCount;
        break;
    }
  }
}

// With a limit of 2 and five waiting items, the first pass starts two; when one finishes, the
// recount gives one requesting and three waiting, so one more starts.
void ABDownloader::RequestWaiting() {
  for (auto& [key, item] : m_Checks) {
    if (m_RequestingCount >= m_RequestLimit) break;
    if (item.m_CurrentState != CheckState::Invalid) continue;
    // Marked before the routine starts: a bundle in memory can answer inside StartRoutine, and
    // setting Requesting afterwards would overwrite its CheckComplete. The running count is not
    // lowered by such an answer; the next recount corrects it.
    item.m_CurrentState = CheckState::Requesting;
    ++m_RequestingCount;
    Log::Info("Flow_Checking() TryStartLoadBundle=" + key);
    StartRoutine(CheckAndLoadBundle_Delegate(key));
  }
}

void ABDownloader::Flow_Checking() {
  if (!IsInitialized()) return;
  // Checking runs many times, but the interactive scene is asked for once. It is not a check item,
  // so completion does not wait for it.
  if (!m_IsSendInteractiveRequest) {
    m_IsSendInteractiveRequest = true;
    if (!m_InteractiveABKey.empty() && !m_InteractiveSceneName.empty()) {
      // The handler needs its own id to remove itself, and Add returns that id only after the
      // handler is built; the shared value is filled in between.
      auto id = std::make_shared<platform::HandlerId>(0);
      *id = levelLoadHandler.Add(*this, [this, id] {
        Log::Info("DoLevelLoadHandler");
        levelLoadHandler.Remove(*id);
      });
      StartRoutine(CheckAndLoadLevel_Delegate(m_InteractiveABKey, m_InteractiveSceneName, true));
    } else {
      Log::Info("string.Empty == m_InteractiveABKey");
    }
  }
  CountChecks();
  // Pending is set before any request, because an immediate answer sets Checking and that must be
  // the state that remains. With no check items, 0 equals 0 and the sequence completes at once.
  SetState(ProgressState::Pending);
  if (AllComplete()) {
    UpdateProgress();
    Log::Info("Flow_Checking() download complete m_Checks.Count=" + std::to_string(m_Checks.size()));
    SetState(ProgressState::ChangeScene);
  } else if (m_WaitingCount > 0) {
    RequestWaiting();
  }
}

// 1 of 4 gives 0.25. The total must not be zero; both callers test that first.
float ABDownloader::Ratio() const {
  return static_cast<float>(m_CompleteCount) / static_cast<float>(m_TotalRequestedSize);
}

void ABDownloader::UpdateProgress() {
  if (m_TotalRequestedSize == 0) return;
  UpdateProgressUI(Ratio(),
                   "Loading " + std::to_string(m_CompleteCount) + "/" + std::to_string(m_TotalRequestedSize));
}

// A key without a check item is ignored.
void ABDownloader::MarkComplete(const std::string& key) {
  if (const auto it = m_Checks.find(key); it != m_Checks.end())
    it->second.m_CurrentState = CheckState::CheckComplete;
}

void ABDownloader::DoBundleLoadHandler(const std::string& key, std::shared_ptr<LoadedBundle> bundle,
                                       const std::vector<std::string>*) {
  // A null bundle is logged but still counts as complete, so the sequence goes on.
  if (!bundle) Log::Error("DoBundleLoadHandler() Fatal Error, Bundle missed");
  Log::Info("DoBundleLoadHandler=" + key);
  MarkComplete(key);
  if (const auto row = m_BundleInfos.find(key); row != m_BundleInfos.end()) {
    if (IsReleasedSoon(ParseReleaseTiming(row->second.ReleaseTiming))) {
      Log::Info("DoBundleLoadHandler() Unload=" + key);
      BundleManager::UnloadBundle(key);
    }
  } else {
    Log::Info("DoBundleLoadHandler() null == setting _Bundle.m_BundleKey=" + key);
  }
  SetState(ProgressState::Checking);
}

// The error's parameter is taken as the bundle key. Marking it complete frees its place under the
// request limit.
void ABDownloader::DoErrorInLoading(const std::string& message, const std::string& param) {
  Log::Error("DoErrorInLoading() _ErrorMessage=" + message + " _Param=" + param);
  MarkComplete(param);
  SetState(ProgressState::Checking);
}

void ABDownloader::Flow_ChangeScene() {
  if (m_TotalRequestedSize != 0) UpdateProgressUI(Ratio(), "Loading Complete");
  SetState(ProgressState::End);
}

}  // namespace zantho

#pragma once
// The bundle sequencer: given the version table's rows and the bundle folder address, it
// brings every bundle that is not expired into the bundle cache, at most m_RequestLimit at
// a time in table order, keeps or releases each by its release timing, can open an
// interactive scene from a bundle meanwhile, and reports progress through UpdateProgressUI.
// A bundle that fails counts as done, so the sequence always ends.

#include "bundles/ABDownloaderBase.h"
#include "bundles/ABReleaseTiming.h"
#include "network/ServerRecords.h"

#include <cstdint>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <vector>

namespace zantho {

class ABDownloader : public ABDownloaderBase {
 public:
  void Fields(platform::FieldVisitor& v) override;

  // The first row of a key wins.
  void SetupBundleSetups(const std::vector<ABSetupInfo>& table);
  void SetupBundlesDirectoryURL(std::string url) { m_ABDirURL = std::move(url); }

  std::int32_t CompleteCount() const { return m_CompleteCount; }
  std::int32_t TotalRequestedSize() const { return m_TotalRequestedSize; }

 protected:
  void Flow_Invalid() override { SetState(ProgressState::Initializing); }
  void Flow_Initializing() override;
  void Flow_Checking() override;
  void Flow_Pending() override { UpdateProgress(); }
  void Flow_ChangeScene() override;
  void DoBundleLoadHandler(const std::string& key, std::shared_ptr<LoadedBundle> bundle,
                           const std::vector<std::string>* paths) override;

  // Both answer whether to go on.
  virtual bool Flow_Initialize_CheckList();
  virtual bool Flow_Initialize_BundleFetcher();
  void DoErrorInLoading(const std::string& message, const std::string& param);

  // Counts the check items by state.
  void CountChecks();
  bool AllComplete() const { return m_CompleteCount == static_cast<std::int32_t>(m_Checks.size()); }
  // Starts waiting items in order while fewer than m_RequestLimit are requesting.
  void RequestWaiting();
  void MarkComplete(const std::string& key);
  void UpdateProgress();
  float Ratio() const;

  std::string m_InteractiveABKey;
  std::string m_InteractiveSceneName;
  std::int32_t m_RequestLimit = 1;
  std::int32_t m_CompleteCount = 0;
  std::int32_t m_RequestingCount = 0;
  std::int32_t m_WaitingCount = 0;
  std::int32_t m_TotalRequestedSize = 0;
  bool m_IsSendInteractiveRequest = false;
  nlohmann::ordered_map<std::string, ABSetupInfo> m_BundleInfos;
  std::string m_ABDirURL;
};

}  // namespace zantho

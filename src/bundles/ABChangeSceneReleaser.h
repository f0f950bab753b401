#pragma once
// The scene-change releaser: given load and unload commands for the next scene, it releases
// what that scene does not need (loaded bundles whose timing lets them go, unless a load
// command names them) and loads what it needs; a load wins over an unload of the same key.
// It waits in Invalid until TryStart.

#include "bundles/ABDownloader.h"

#include <string>
#include <vector>

namespace zantho {

class ABChangeSceneReleaser : public ABDownloader {
 public:
  void SetupOperators(std::vector<ABReleaseAction> actions) { m_AssignedAction = std::move(actions); }
  // From Invalid to Initializing; in any other state nothing.
  void TryStart();

 protected:
  void Flow_Invalid() override {}
  void Flow_Checking() override;
  void Flow_Pending() override {}
  void Flow_ChangeScene() override;
  bool Flow_Initialize_CheckList() override;
  void DoBundleLoadHandler(const std::string& key, std::shared_ptr<LoadedBundle> bundle,
                           const std::vector<std::string>* paths) override;

 private:
  std::vector<std::string> m_LoadKeys;
  std::vector<std::string> m_UnloadKeys;  // an emptied place is skipped
  std::vector<ABReleaseAction> m_AssignedAction;
};

}  // namespace zantho

#pragma once
// The state machine shared by the bundle sequencer (ABDownloader) and the scene-change
// releaser (ABChangeSceneReleaser): each frame the behaviour runs the step of its state.
// The behaviour is its own loader (it derives from ABFetcherLoaderBase); unlike the shared
// fetcher it ends with its scene.

#include "bundles/ABFetcherLoaderBase.h"

#include <nlohmann/ordered_map.hpp>
#include <string>

namespace zantho {

class ABDownloaderBase : public ABFetcherLoaderBase {
 public:
  enum class ProgressState {
    Invalid = 0,
    Initializing = 1,
    Checking = 2,
    Pending = 3,
    ChangeScene = 4,
    End = 5
  };
  enum class CheckState { Invalid = 0, Requesting = 1, CheckComplete = 2 };
  struct CheckItem {
    std::string m_BundleKey;
    CheckState m_CurrentState = CheckState::Invalid;
  };

  ProgressState State() const { return m_PState; }
  void SetState(ProgressState state) { m_PState = state; }
  const nlohmann::ordered_map<std::string, CheckItem>& Checks() const { return m_Checks; }

 protected:
  // A sequencer ends with its scene.
  void OnCreate() override {}
  void Start() override {}
  void Update() override;

  // In Invalid: the sequencer starts by itself, the releaser waits to be started.
  virtual void Flow_Invalid() {}
  virtual void Flow_Initializing() { SetState(ProgressState::Checking); }
  virtual void Flow_Checking() {}
  virtual void Flow_Pending() {}
  virtual void Flow_ChangeScene() { SetState(ProgressState::End); }
  // The hook of a progress display: a ratio from 0 to 1 and a text.
  virtual void UpdateProgressUI(float /*ratio*/, const std::string& /*message*/) {}
  virtual void DoBundleLoadHandler(const std::string& /*key*/, std::shared_ptr<LoadedBundle> /*bundle*/,
                                   const std::vector<std::string>* /*paths*/) {}
  // Logs the text as an error and ends.
  void GoException(const std::string& text);

  ProgressState m_PState = ProgressState::Invalid;
  nlohmann::ordered_map<std::string, CheckItem> m_Checks;
};

}  // namespace zantho

#pragma once
// Scene changes on the real scene files: a resources folder of the test's own that shows
// every shipped resource and scene (linked, not copied) and takes bare scenes beside them,
// so a change towards a scene this build does not have yet can be seen to arrive. The one
// reset of process state before and after; every scene opened is noted.

#include "platform/backends/headless/SceneHarness.h"
#include "platform/core/HandlerList.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zantho::test {

class SceneFlowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A scene of one empty object under `name`.
  void AddBareScene(const std::string& name);
  // A scene file of the test's own.
  void AddScene(const std::string& name, const std::string& document);
  // Opens the scene and runs its first frame.
  void Open(const std::string& scene);
  std::string Active() const;
  bool Opened(const std::string& scene) const;
  // The alpha of the panel at `path` (-1 when there is none).
  float PanelAlpha(const std::string& path) const;

  std::filesystem::path m_Root;
  std::unique_ptr<platform::SceneHarness> m_Harness;
  std::vector<std::string> m_Opened;

 private:
  std::filesystem::path m_OldRoot;
  platform::HandlerId m_SceneLoaded = 0;
};

}  // namespace zantho::test

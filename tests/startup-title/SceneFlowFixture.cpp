/*
 * Gives each test a temporary resource root made of links and puts the old root back afterwards.
 * The scenes folder is a real one whose files are linked singly, so AddScene can place files there
 * without touching the shipped ones. The scene file cache is cleared whenever the root or a scene
 * file changes, or a stale scene could be opened. A SceneLoaded handler fills m_Opened; it
 * captures the fixture, so TearDown has to remove it.
 */
#include "tests/startup-title/SceneFlowFixture.h"

#include "app/ComponentTypes.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Resources.h"
#include "platform/widgets/Panel.h"

#include <algorithm>
#include <fstream>
#include <strings.h>
#include <unistd.h>

namespace zantho::test {
namespace {

namespace fs = std::filesystem;

// Links the first level only. The empty default excludes nothing, since no entry has an empty
// name.
void LinkEntries(const fs::path& from, const fs::path& to, std::string_view except = {}) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    if (entry.path().filename() == except) continue;
    fs::create_symlink(entry.path(), to / entry.path().filename());
  }
}

}  // namespace

void SceneFlowTest::SetUp() {
  static int s_Count = 0;
  m_OldRoot = platform::Resources::Root();
  // The process id and the counter keep tests apart, also when several processes run at once.
  m_Root = fs::temp_directory_path() /
           ("zantho-sceneflow-" + std::to_string(::getpid()) + "-" + std::to_string(++s_Count));
  fs::remove_all(m_Root);
  LinkEntries(m_OldRoot, m_Root, "scenes");
  LinkEntries(m_OldRoot / "scenes", m_Root / "scenes");
  platform::Resources::SetRoot(m_Root);
  platform::SceneFile::ClearCache();
  ResetProcessState();
  m_Harness = std::make_unique<platform::SceneHarness>();
  m_SceneLoaded = platform::SceneManager::SceneLoaded().Add(
      [this](platform::Scene& scene, platform::LoadSceneMode) { m_Opened.push_back(scene.Name()); });
}

void SceneFlowTest::TearDown() {
  platform::SceneManager::SceneLoaded().Remove(m_SceneLoaded);
  m_Harness.reset();
  platform::Resources::SetRoot(m_OldRoot);
  platform::SceneFile::ClearCache();
  // Deletes the links themselves and not the shipped files behind them.
  fs::remove_all(m_Root);
  ResetProcessState();
}

void SceneFlowTest::AddBareScene(const std::string& name) {
  AddScene(name, R"({"objects": [{"name": ")" + name + R"(Root"}]})");
}

void SceneFlowTest::AddScene(const std::string& name, const std::string& document) {
  const fs::path file = m_Root / "scenes" / (name + ".scene.json");
  // A shipped scene of that name is a link: it goes, so the real file is never written.
  fs::remove(file);
  // The temporary stream closes at the end of the statement, so the file is complete before any
  // scene is read.
  std::ofstream(file) << document;
  platform::SceneFile::ClearCache();
}

void SceneFlowTest::Open(const std::string& scene) {
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(m_Harness->LoadScene(scene));
  m_Harness->Step();
}

std::string SceneFlowTest::Active() const { return platform::SceneManager::ActiveSceneName(); }

bool SceneFlowTest::Opened(const std::string& scene) const {
  return std::any_of(m_Opened.begin(), m_Opened.end(),
                     [&](const std::string& name) { return strcasecmp(name.c_str(), scene.c_str()) == 0; });
}

float SceneFlowTest::PanelAlpha(const std::string& path) const {
  const platform::Panel* panel = m_Harness->Get<platform::Panel>(path);
  return panel != nullptr ? panel->Alpha() : -1.0f;
}

}  // namespace zantho::test

#pragma once
// Opening scenes by name. Names match without regard to case ("Soapbox" and "SoapBox" are
// one scene). A change never happens under the feet of the code that asks for it: it takes
// place at the end of the current frame (asked for between frames: at the start of the
// next one; the test harness applies it at once). A scene whose file cannot be loaded is
// logged and the current scene stays.

#include "platform/core/HandlerList.h"
#include "platform/services/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load, completed by the frame loop.
class SceneLoadOperation {
 public:
  bool IsDone() const { return m_Done; }
  float Progress() const { return m_Progress; }
  bool Failed() const { return m_Failed; }
  // While false the load stops at 0.9 and the scene is not opened.
  bool AllowSceneActivation() const { return m_AllowActivation; }
  void SetAllowSceneActivation(bool allow) { m_AllowActivation = allow; }
  const std::string& SceneName() const { return m_Name; }

 private:
  friend class SceneManager;
  std::string m_Name;
  LoadSceneMode m_Mode = LoadSceneMode::Single;
  bool m_Done = false;
  bool m_Failed = false;
  bool m_AllowActivation = true;
  float m_Progress = 0.0f;
};

class SceneManager {
 public:
  // Opens the scene; false (logged) when its file is missing or malformed. With Single
  // the scenes open before (all but kept objects) are closed first.
  static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                            LoadSceneMode mode = LoadSceneMode::Single);
  // Opens a scene whose document came from elsewhere (a content bundle) under `name`.
  static void LoadSceneDocument(std::string name, std::shared_ptr<const Json> document,
                                LoadSceneMode mode = LoadSceneMode::Single);
  // Closes an additively opened scene by name.
  static bool UnloadScene(std::string_view name);

  // The scene new objects go to (the last opened with Single); nullptr before any.
  static Scene* ActiveScene();
  static std::string ActiveSceneName();
  // Scene names match without regard to case ("Soapbox" and "SoapBox" are one scene).
  static bool SameSceneName(std::string_view a, std::string_view b);
  static Scene* GetScene(std::string_view name);
  static const std::vector<std::unique_ptr<Scene>>& OpenScenes();
  // The pseudo-scene of objects kept across scene changes.
  static Scene& KeptScene();

  // Called after a scene has been opened and its objects made.
  static HandlerList<Scene&, LoadSceneMode>& SceneLoaded();

  // Frame loop: advances asynchronous loads, then (at the end of a frame) opens the
  // scene asked for during it.
  static void PollAsyncLoads();
  static void ApplyPendingChange();
  // Closes every scene and the kept objects (tests, shutdown).
  static void Reset();
};

}  // namespace platform

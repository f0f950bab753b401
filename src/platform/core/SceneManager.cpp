/*
 * Keeps the open scenes and defers loads to one point. LoadScene() and LoadSceneDocument() queue a
 * request; LoadSceneAsync() parks an operation that PollAsyncLoads() turns into a request once
 * activation is allowed. ApplyPendingChange() then opens the requests in order and tells the
 * SceneLoaded() handlers. The state is shared by the whole process until Reset() clears it.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>

namespace platform {

namespace {

struct Request {
  std::string name;
  std::shared_ptr<const Json> document;
  LoadSceneMode mode;
  std::shared_ptr<SceneLoadOperation> operation;
};

// Held by pointer so that a Scene keeps its address when the vector grows; s_Active points at one
// of these or is null.
std::vector<std::unique_ptr<Scene>> s_Scenes;
Scene* s_Active = nullptr;
std::unique_ptr<Scene> s_Kept;
std::deque<Request> s_Pending;
std::vector<std::shared_ptr<SceneLoadOperation>> s_Async;

// The scene's own name: its file's name without folder and extension.
std::string CanonicalName(std::string_view requested) {
  const auto file = SceneFile::FindFile(requested);
  if (!file) return std::string(requested);
  std::string name = std::filesystem::path(*file).filename().string();
  // FindFile() matches the extension in any case, so the last 11 characters can be cut off:
  // "SoapBox.scene.json" has 18 and leaves "SoapBox".
  return name.substr(0, name.size() - std::string_view(".scene.json").size());
}

// The list is read anew on each pass because destroy hooks can change it. The loop ends only if
// DestroyNow() takes the object off the list at once.
void CloseScene(Scene& scene) {
  // Last made first, so that objects made later (often users of earlier ones) go first.
  while (!scene.RootObjects().empty()) Lifecycle::DestroyNow(*scene.RootObjects().back());
}

void Open(const Request& request) {
  if (request.mode == LoadSceneMode::Single) {
    for (auto& scene : s_Scenes) CloseScene(*scene);
    s_Scenes.clear();
    s_Active = nullptr;
  }
  s_Scenes.push_back(std::make_unique<Scene>(request.name));
  Scene& scene = *s_Scenes.back();
  // Set before Build(), whose hooks may ask for the active scene and should get this one.
  if (request.mode == LoadSceneMode::Single || s_Active == nullptr) s_Active = &scene;
  SceneFile::Build(*request.document, request.name, &scene);
}

}  // namespace

// Reads the document now, so the caller learns of a failure at once, but the scene opens in
// ApplyPendingChange().
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto document = SceneFile::Load(name);
  if (!document) {
    Log::Error("LoadScene() cannot open the scene " + std::string(name));
    return false;
  }
  s_Pending.push_back(Request{CanonicalName(name), std::move(document), mode, nullptr});
  return true;
}

void SceneManager::LoadSceneDocument(std::string name, std::shared_ptr<const Json> document,
                                     LoadSceneMode mode) {
  if (!document) {
    Log::Error("LoadSceneDocument() no document for the scene " + name);
    return;
  }
  s_Pending.push_back(Request{std::move(name), std::move(document), mode, nullptr});
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto operation = std::make_shared<SceneLoadOperation>();
  operation->m_Name = std::string(name);
  operation->m_Mode = mode;
  s_Async.push_back(operation);
  return operation;
}

void SceneManager::PollAsyncLoads() {
  for (auto it = s_Async.begin(); it != s_Async.end();) {
    SceneLoadOperation& operation = **it;
    if (operation.m_Progress < 0.9f) {
      if (!SceneFile::Load(operation.m_Name)) {
        Log::Error("LoadSceneAsync() cannot open the scene " + operation.m_Name);
        // Both flags are set before the erase, which may release the last owner of the operation.
        operation.m_Failed = true;
        operation.m_Done = true;
        it = s_Async.erase(it);
        continue;
      }
      operation.m_Progress = 0.9f;
    }
    if (operation.m_AllowActivation) {
      s_Pending.push_back(
          Request{CanonicalName(operation.m_Name), SceneFile::Load(operation.m_Name), operation.m_Mode, *it});
      it = s_Async.erase(it);
      continue;
    }
    ++it;
  }
}

void SceneManager::ApplyPendingChange() {
  while (!s_Pending.empty()) {
    // Taken off the queue before Open(), because hooks may queue further loads. The loop picks
    // those up in the same call.
    const Request request = std::move(s_Pending.front());
    s_Pending.pop_front();
    if (!request.document) continue;
    Open(request);
    // Marked done after the scene is built and before the handlers run, so a handler sees a
    // finished operation.
    if (request.operation) {
      request.operation->m_Progress = 1.0f;
      request.operation->m_Done = true;
    }
    if (Scene* scene = GetScene(request.name)) SceneLoaded()(*scene, request.mode);
  }
}

bool SceneManager::UnloadScene(std::string_view name) {
  const auto it = std::find_if(s_Scenes.begin(), s_Scenes.end(),
                               [&](const auto& s) { return SameSceneName(s->Name(), name); });
  if (it == s_Scenes.end()) {
    Log::Warning("UnloadScene() no open scene " + std::string(name));
    return false;
  }
  CloseScene(**it);
  // Compared before the erase, which frees the scene. The earliest opened of the remaining scenes
  // then takes over.
  const bool wasActive = it->get() == s_Active;
  s_Scenes.erase(it);
  if (wasActive) s_Active = s_Scenes.empty() ? nullptr : s_Scenes.front().get();
  return true;
}

Scene* SceneManager::ActiveScene() {
  if (s_Active == nullptr) {
    // Objects made before any scene was opened (tests, tools) live in an empty one.
    s_Scenes.push_back(std::make_unique<Scene>("Untitled"));
    s_Active = s_Scenes.back().get();
  }
  return s_Active;
}

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has.
bool SceneManager::SameSceneName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Unlike ActiveScene(), this does not create a scene when there is none.
std::string SceneManager::ActiveSceneName() { return s_Active != nullptr ? s_Active->Name() : std::string(); }

Scene* SceneManager::GetScene(std::string_view name) {
  for (auto& scene : s_Scenes) {
    if (SameSceneName(scene->Name(), name)) return scene.get();
  }
  return nullptr;
}

const std::vector<std::unique_ptr<Scene>>& SceneManager::OpenScenes() { return s_Scenes; }

// Kept outside s_Scenes, so a Single load does not close it and GetScene() does not find it.
Scene& SceneManager::KeptScene() {
  if (!s_Kept) s_Kept = std::make_unique<Scene>("DontDestroyOnLoad");
  return *s_Kept;
}

HandlerList<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
  static HandlerList<Scene&, LoadSceneMode> handlers;
  return handlers;
}

void SceneManager::Reset() {
  for (auto& scene : s_Scenes) CloseScene(*scene);
  s_Scenes.clear();
  s_Active = nullptr;
  if (s_Kept) CloseScene(*s_Kept);
  s_Kept.reset();
  // After closing: OnDestroy hooks may still have asked for scenes.
  s_Pending.clear();
  s_Async.clear();
}

}  // namespace platform

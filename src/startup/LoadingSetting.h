#pragma once
// How any scene asks for a change through the loading scene: the scene to open after it
// and the story to play first. Lives for the whole run; nothing of it is saved.

#include <cstdint>
#include <string>
#include <string_view>

namespace zantho {

class LoadingSetting {
 public:
  static inline constexpr std::int32_t CONST_NoStory = -1;

  // The scene that the loading scene opens next.
  static inline std::string s_SceneName;
  // The story to play before that scene; CONST_NoStory for none.
  static inline std::int32_t s_PlayStoryIndex = CONST_NoStory;
  // Where the cross-promotion scene leads when the player leaves it; whoever opens that
  // scene sets it first (empty: the cross-promotion goes back to the start-up scene).
  static inline std::string s_CrossAdvertisementTarget;

  // Remembers the target, then opens the loading scene at once (not additively).
  static void ChangeSceneBySceneName(std::string_view name);
  // The same with the target asked for last (the story scene goes on with it).
  static void ChangeScene();
  // The scene a request for `name` opens: that scene when the build has it, else the title,
  // so a bad request never strands the player. An empty name is logged as an error, a scene
  // the build lacks as a warning.
  static std::string OpenableScene(std::string_view name);
  static void SetStoryIndex(std::int32_t index) { s_PlayStoryIndex = index; }
  static void ClearStoryIndex() { s_PlayStoryIndex = CONST_NoStory; }

  // Back to the start values (tests).
  static void Reset();
};

}  // namespace zantho

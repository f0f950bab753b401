#pragma once
// The controller of the scene "Story": plays the story the loading scene was given, showing
// each take's speaker and line, then goes on to the scene the loading scene was asked for.
// With no story it leaves at once; a story that cannot be played is skipped with a warning,
// so the player is never left on this scene.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "startup/LoadingSetting.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Label;
}  // namespace platform

namespace zantho {

class StoryManager : public platform::Behaviour {
 public:
  // The line label shows the key's text.
  void SetContent(std::string_view key);
  // Hides the last speaker's portrait and shows this one's (a missing one is skipped).
  void SetPotrait(std::string_view name);
  void Handler_EndConversation();

  void Fields(platform::FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void Start() override;

 private:
  platform::GameObject* RegionChild(std::string_view name) const;
  platform::Routine StartLeaveNextFrame();
  void Leave();

  platform::Weak<platform::GameObject> m_UIRoot;
  // From the loading scene unless the scene file names one.
  std::int32_t m_PlayStoryIndex = LoadingSetting::CONST_NoStory;
  platform::Weak<platform::GameObject> m_Region;
  platform::Weak<platform::Label> m_Dialog;
  std::string m_LastPotrait;
  bool m_Leaving = false;
};

}  // namespace zantho

#pragma once
// Plays stories take by take: a queued story starts with its first take, each tap shows the
// next row of the take table, and the story closes after its last take (or at the end of
// the table). One step of the state machine per frame:
//
//   UnActive      a queued story that exists becomes current (an unknown id is dropped)
//   Starting      its first take is shown
//   WaitForInput  a tap plays the next take, or closes after the last
//   Closing       the dialogue is hidden
//   Close         back to UnActive
//
// The base shows nothing; a derived player reports the takes (ConversationManager_Zantho).

#include "platform/core/Behaviour.h"
#include "startup/story/ConversationManagerState.h"
#include "startup/story/Story.h"
#include "startup/story/Take.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zantho {

class ConversationManager : public platform::Behaviour {
 public:
  ConversationManagerState State() const { return m_State; }
  const std::vector<Story>& Stories() const { return m_Stories; }
  void SetStories(std::vector<Story> stories) { m_Stories = std::move(stories); }
  const std::vector<Take>& Takes() const { return m_Takes; }
  void SetTakes(std::vector<Take> takes) { m_Takes = std::move(takes); }

  // Queues the story; it starts when no other is playing.
  void ActiveConversation(std::int32_t storyId);
  // False for a story that is not in the table.
  bool StoryIsPlayed(std::int32_t storyId) const;
  // The first story with that id; null when there is none.
  const Story* GetStory(std::int32_t storyId) const;
  // The first row of the take; -1 when the table has none.
  int GetTakeIndex(std::int32_t takeId) const;
  // Whether the story can start: it is in the table and so is its first take.
  bool CanPlay(std::int32_t storyId) const;

 protected:
  void Start() override;
  void Update() override;

  // True in the frame in which the primary pointer goes down, once per press.
  virtual bool CheckIfPress();
  virtual void PlayNext();
  virtual void CloseConversationGUI();
  // Shows the current take (true) or hides the dialogue (false).
  virtual void ShowDialogUI(bool show);
  // The current take's row; null, logged, when the take is not in the table.
  const Take* FindCurrentTake() const;

 private:
  void StepState();

  ConversationManagerState m_State = ConversationManagerState::UnActive;
  std::int32_t m_CurrentStoryUID = 0;
  std::int32_t m_CurrentTakeUID = 0;
  bool m_MouseIsDown = false;
  std::vector<Story> m_Stories;
  std::vector<Take> m_Takes;
  std::vector<std::int32_t> m_StartingQueue;
};

}  // namespace zantho

/*
 * Steps a conversation through its states, one per Update, over two tables handed in from outside.
 * A queued id becomes the current story, whose first take is shown; presses then move down the
 * take rows until the story's end take, and the story is marked played before it closes. Only ids
 * are kept between frames, and rows are looked up again when needed. Showing and hiding go through
 * virtual methods, so a derived class changes the output without touching the steps.
 */
#include "startup/story/ConversationManager.h"

#include "platform/core/Input.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <string>

namespace zantho {

// The id is not checked here but when its turn comes. Queued twice, a story plays twice, since
// IsPlayed does not stop it.
void ConversationManager::ActiveConversation(std::int32_t storyId) { m_StartingQueue.push_back(storyId); }

bool ConversationManager::StoryIsPlayed(std::int32_t storyId) const {
  const Story* story = GetStory(storyId);
  return story != nullptr && story->IsPlayed;
}

// The pointer refers into m_Stories, so it must not be kept across a SetStories call.
const Story* ConversationManager::GetStory(std::int32_t storyId) const {
  const auto found = std::find_if(m_Stories.begin(), m_Stories.end(),
                                  [storyId](const Story& story) { return story.m_StoryUID == storyId; });
  return found != m_Stories.end() ? &*found : nullptr;
}

int ConversationManager::GetTakeIndex(std::int32_t takeId) const {
  const auto found = std::find_if(m_Takes.begin(), m_Takes.end(),
                                  [takeId](const Take& take) { return take.m_TakeUID == takeId; });
  return found != m_Takes.end() ? static_cast<int>(found - m_Takes.begin()) : -1;
}

bool ConversationManager::CanPlay(std::int32_t storyId) const {
  const Story* story = GetStory(storyId);
  return story != nullptr && GetTakeIndex(story->m_StartTakeUID) >= 0;
}

void ConversationManager::Start() { ShowDialogUI(false); }

void ConversationManager::Update() { StepState(); }

void ConversationManager::StepState() {
  switch (m_State) {
    case ConversationManagerState::UnActive: {
      if (m_StartingQueue.empty()) return;
      const std::int32_t storyId = m_StartingQueue.front();
      // Removed before the lookup, so an unknown id cannot block the queue: the state stays
      // UnActive and the next frame tries the next id.
      m_StartingQueue.erase(m_StartingQueue.begin());
      if (const Story* story = GetStory(storyId)) {
        m_CurrentStoryUID = storyId;
        m_CurrentTakeUID = story->m_StartTakeUID;
        m_State = ConversationManagerState::Starting;
      }
      return;
    }
    case ConversationManagerState::Starting:
      ShowDialogUI(true);
      // Input is read from the next frame on, so the press that led to the story does not also
      // skip its first take.
      m_State = ConversationManagerState::WaitForInput;
      return;
    case ConversationManagerState::WaitForInput:
      if (CheckIfPress()) PlayNext();
      return;
    case ConversationManagerState::Closing:
      ShowDialogUI(false);
      m_State = ConversationManagerState::Close;
      return;
    case ConversationManagerState::Close:
      m_State = ConversationManagerState::UnActive;
      return;
    case ConversationManagerState::WaitEnd:
      return;
  }
}

// m_MouseIsDown lets through only the first of several pressed frames in a row. It clears on a
// frame without a press, and only while this method is being called, that is, in WaitForInput.
bool ConversationManager::CheckIfPress() {
  if (!platform::Input::PointerPressedThisFrame()) {
    m_MouseIsDown = false;
    return false;
  }
  if (m_MouseIsDown) return false;
  m_MouseIsDown = true;
  return true;
}

// Order comes from the table rows, not from the ids: with rows 10, 30, 20 and a story from 10 to
// 20, two presses show 30 and 20 and a third closes. An end take that is not in the table lets the
// story run to the last row.
void ConversationManager::PlayNext() {
  const Story* story = GetStory(m_CurrentStoryUID);
  // A take that is not in the table counts as row -1, so the first row follows it.
  const int next = GetTakeIndex(m_CurrentTakeUID) + 1;
  if (story != nullptr && m_CurrentTakeUID != story->m_EndTakeUID &&
      next < static_cast<int>(m_Takes.size())) {
    m_CurrentTakeUID = m_Takes[static_cast<size_t>(next)].m_TakeUID;
    ShowDialogUI(true);
    return;
  }
  // Searched again because GetStory gives only a const row. Both stop at the first match, so the
  // row marked is the one StoryIsPlayed reads.
  for (Story& played : m_Stories) {
    if (played.m_StoryUID == m_CurrentStoryUID) {
      played.IsPlayed = true;
      break;
    }
  }
  m_State = ConversationManagerState::Closing;
}

void ConversationManager::CloseConversationGUI() { platform::Log::Info("CloseConversationGUI()"); }

void ConversationManager::ShowDialogUI(bool show) {
  if (!show) {
    CloseConversationGUI();
    return;
  }
  FindCurrentTake();
}

// The result points into m_Takes and holds only until SetTakes replaces the table.
const Take* ConversationManager::FindCurrentTake() const {
  const int takeIndex = GetTakeIndex(m_CurrentTakeUID);
  if (takeIndex < 0) {
    platform::Log::Error("takeIndex >= m_Takes.Count takeIndex=" + std::to_string(takeIndex));
    return nullptr;
  }
  return &m_Takes[static_cast<size_t>(takeIndex)];
}

}  // namespace zantho

/*
 * Turns a story index into a conversation shown on this scene. OnCreate settles the index and
 * looks up the widgets. Start then builds the player and wires its announcements to them: a line
 * key becomes label text, and a portrait name switches the active child of the region. A negative
 * index, an unplayable story and the end of the conversation all finish in Leave, which sets
 * m_Leaving and changes scene.
 */
#include "startup/story/StoryManager.h"

#include "platform/core/Fields.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "startup/story/ConversationManager_Zantho.h"
#include "startup/story/ConversationTables.h"
#include "startup/story/StoryScenePaths.h"
#include "ui/SceneFind.h"

namespace zantho {

void StoryManager::Fields(platform::FieldVisitor& v) {
  v("m_UIRoot", m_UIRoot);
  v("m_PlayStoryIndex", m_PlayStoryIndex);
}

void StoryManager::OnCreate() {
  // An index set in the scene file wins; the loading scene's is read only while the field still
  // holds CONST_NoStory.
  if (m_PlayStoryIndex == LoadingSetting::CONST_NoStory) m_PlayStoryIndex = LoadingSetting::s_PlayStoryIndex;
  if (m_PlayStoryIndex < 0) {
    Leave();
    return;
  }
  // Consumed here, so the next pass through the loading scene does not divert to it again.
  LoadingSetting::ClearStoryIndex();
  m_Dialog.Reset(SceneFind::ComponentFind<platform::Label>(m_UIRoot.Get(), story_paths::Description));
  m_Region.Reset(SceneFind::ObjectFind(m_UIRoot.Get(), story_paths::Region));
}

void StoryManager::Start() {
  // Start can still run after OnCreate has left; without this test it would build a conversation
  // and ask for a second scene change.
  if (m_Leaving) return;
  auto& conversation = GetGameObject().AddComponent<ConversationManager_Zantho>();
  // The handlers are added before ActiveConversation, so nothing announced while it starts is
  // missed.
  conversation.onSetContnet.Add(*this, [this](std::string_view key) { SetContent(key); });
  conversation.onSetPotrait.Add(*this, [this](std::string_view name) { SetPotrait(name); });
  conversation.onEndConversation.Add(*this, [this] { Handler_EndConversation(); });
  ConversationTables::LoadConversationData(conversation);
  if (!conversation.CanPlay(m_PlayStoryIndex)) {
    platform::Log::Warning("StoryManager no story " + std::to_string(m_PlayStoryIndex) +
                           " to play: going on to \"" + LoadingSetting::s_SceneName + "\"");
    Leave();
    return;
  }
  conversation.ActiveConversation(m_PlayStoryIndex);
}

void StoryManager::SetContent(std::string_view key) {
  if (platform::Label* dialog = m_Dialog.Get()) dialog->SetText(platform::Localization::Get(key));
}

void StoryManager::SetPotrait(std::string_view name) {
  // Hiding comes before showing, so a speaker who has two takes in a row ends up active.
  if (platform::GameObject* last = RegionChild(m_LastPotrait)) last->SetActive(false);
  if (platform::GameObject* shown = RegionChild(name)) shown->SetActive(true);
  m_LastPotrait = std::string(name);
}

platform::GameObject* StoryManager::RegionChild(std::string_view name) const {
  platform::GameObject* region = m_Region.Get();
  // m_LastPotrait starts empty, so the first take has nothing to hide.
  if (name.empty() || region == nullptr) return nullptr;
  return region->Find(name);
}

void StoryManager::Handler_EndConversation() { StartRoutine(StartLeaveNextFrame()); }

platform::Routine StoryManager::StartLeaveNextFrame() {
  // The one-frame wait lets the player's end-of-conversation call return before the scene changes.
  co_await platform::WaitFrames(1);
  Leave();
}

void StoryManager::Leave() {
  m_Leaving = true;
  LoadingSetting::ChangeScene();
}

}  // namespace zantho

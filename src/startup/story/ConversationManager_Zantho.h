#pragma once
// The game's conversation player: reports each take (its portrait, then its line key) and
// the end of the story through handler lists, and reports nothing before a story has run.

#include "platform/core/HandlerList.h"
#include "startup/story/ConversationManager.h"

#include <string_view>

namespace zantho {

class ConversationManager_Zantho : public ConversationManager {
 public:
  // The line key of the take shown.
  platform::HandlerList<std::string_view> onSetContnet;
  // The left portrait's name of the take shown.
  platform::HandlerList<std::string_view> onSetPotrait;
  platform::HandlerList<> onEndConversation;

 protected:
  // The base hides the dialogue when it starts; here that would report an end.
  void Start() override {}
  void CloseConversationGUI() override { onEndConversation(); }
  void ShowDialogUI(bool show) override;
};

}  // namespace zantho

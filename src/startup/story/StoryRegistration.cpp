/*
 * Ties the story component types to names in the component registry; the names are literals, so
 * renaming a class does not rename its entry.
 */
#include "startup/story/StoryRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "startup/story/ConversationManager.h"
#include "startup/story/ConversationManager_Zantho.h"
#include "startup/story/StoryManager.h"

namespace zantho {

void RegisterStoryComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<ConversationManager>("ConversationManager");
  ComponentRegistry::Register<ConversationManager_Zantho>("ConversationManager_Zantho");
  ComponentRegistry::Register<StoryManager>("StoryManager");
}

}  // namespace zantho

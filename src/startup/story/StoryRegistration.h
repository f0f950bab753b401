#pragma once
// The component types of the story scene and the conversation players.

namespace zantho {

void RegisterStoryComponents();

}  // namespace zantho

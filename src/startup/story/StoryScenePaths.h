#pragma once
// Where the story scene's objects sit below its interface root.

#include <string_view>

namespace zantho::story_paths {

// One child per portrait, named as the take table names the speakers.
inline constexpr std::string_view Region = "StoryPanel/Region";
inline constexpr std::string_view Description = "StoryPanel/Region/Description";

}  // namespace zantho::story_paths

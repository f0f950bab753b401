#pragma once
// An attribute's description as the player reads it: its localised text with "(value)"
// filled by what 10 points of it do.

#include <string>
#include <string_view>

namespace zantho {

// The effect text of 10 points of the attribute of that name; empty for any other name.
std::string AttributeEffectText(std::string_view attribute);
// The localised "PlayerData.Description." + name, "(value)" replaced by its effect text.
std::string AttributeDescription(std::string_view attribute);

}  // namespace zantho

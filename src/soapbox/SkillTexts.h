#pragma once
// Localisation keys of the skill button and banner.

#include <string_view>

namespace zantho {

struct SkillTexts {
  static constexpr std::string_view LOCALIZEKEY_ActiveButton = "SoapBox.Skill.ActiveButton";
  static constexpr std::string_view LOCALIZEKEY_NotReady = "SoapBox.Skill.NotReady";
  static constexpr std::string_view LOCALIZEKEY_FollowerNotEnough = "SoapBox.Skill.FollowerNotEnough";
  static constexpr std::string_view LOCALIZEKEY_InActive = "SoapBox.Skill.InActive";
  // Followed by the skill key.
  static constexpr std::string_view LOCALIZEKEY_NamePrefix = "Skill.Name.";
  static constexpr std::string_view LOCALIZEKEY_CallPrefix = "Skill.Call.";
};

}  // namespace zantho

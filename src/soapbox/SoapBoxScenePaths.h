/*
 * Gathers the slash-separated object paths of the session's scene as compile-time constants. A
 * path is relative to the base named in the comment above its group, so a lookup has to start from
 * that object; the constant itself does not tell which one. Nested paths spell out their ancestors
 * instead of being built from the parent's constant, so renaming an object means changing each
 * literal that contains it. The views point at string literals and stay valid for the whole run.
 */
#pragma once
// Where the session's objects sit in the scene "SoapBox", below its two roots.

#include <string_view>

namespace zantho::soapbox_paths {

// Below the world root.
inline constexpr std::string_view WorldCamera = "WorldCamera";
inline constexpr std::string_view PreacherCamera = "PreacherCamera";
inline constexpr std::string_view DuelBackdrop = "DuelBackdrop";
inline constexpr std::string_view Preacher = "Preacher";
inline constexpr std::string_view StandingSpots = "StandingSpots";
inline constexpr std::string_view PatrolPoints = "PatrolPoints";
inline constexpr std::string_view CustomerSample = "CustomerSample";
inline constexpr std::string_view Customers = "Customers";
inline constexpr std::string_view Effects = "Effects";
// The six sounds share the parent "Audio", which has no constant of its own.
inline constexpr std::string_view PressAudio = "Audio/Press";
inline constexpr std::string_view CollectAudio = "Audio/Collect";
inline constexpr std::string_view PauseAudio = "Audio/Pause";
inline constexpr std::string_view UpAudio = "Audio/Up";
inline constexpr std::string_view DownAudio = "Audio/Down";
inline constexpr std::string_view FlameAudio = "Audio/Flame";

// Below the interface root.
inline constexpr std::string_view Header = "Header";
// "Header" is repeated in these three and in CalanderNormalWidget further down; they must change
// together.
inline constexpr std::string_view TimeLabel = "Header/TimeLabel";
// The object is called "MoneyNumber", not after the constant; likewise CollectLabel leads to
// "FansNumber".
inline constexpr std::string_view MoneyLabel = "Header/MoneyNumber";
inline constexpr std::string_view CollectLabel = "Header/FansNumber";
inline constexpr std::string_view CountDownNumber = "CountDownNumber";
inline constexpr std::string_view DuelHeader = "DuelHeader";
inline constexpr std::string_view DuelSeconds = "DuelHeader/Seconds";
inline constexpr std::string_view DuelHundredths = "DuelHeader/Hundredths";
// Base for the next group: a path from there needs this one in front when the search starts at the
// interface root.
inline constexpr std::string_view OptionBankParent = "PlayerOptionBankParent";
// Below the option bank parent.
inline constexpr std::string_view OptionButtonSample = "PlayerOptionButtonSample";
inline constexpr std::string_view OptionScrollView = "PlayerOptionScrollView";
// The grid and the single-answer panel are siblings under the scroll view.
inline constexpr std::string_view OptionGrid = "PlayerOptionScrollView/Grid";
inline constexpr std::string_view SingleAnswerPanel = "PlayerOptionScrollView/SingleAnswerController";
// One level below SingleAnswerPanel, at a child plainly named "Parent".
inline constexpr std::string_view SingleAnswerSlider = "PlayerOptionScrollView/SingleAnswerController/Parent";
inline constexpr std::string_view EmojiPrefix = "EmojiOnCustomer";
inline constexpr std::string_view OptionButtonLabel = "Label";
// Below the interface root again.
inline constexpr std::string_view SkillButtonZone = "SkillButtonZone";
inline constexpr std::string_view SkillAnimationZone = "SkillAnimationZone";
inline constexpr std::string_view EnterDuelDialog = "EnterDuelDialog";
inline constexpr std::string_view MessageQueueParent = "MessageQueueParent";
inline constexpr std::string_view CustomerDialog = "CustomerDialog";
inline constexpr std::string_view CustomerDialogLabel = "CustomerDialog/Label";
inline constexpr std::string_view CustomerDialogSprite = "CustomerDialog/Background";
inline constexpr std::string_view CustomerWidgets = "CustomerWidgets";
inline constexpr std::string_view CoinEffects = "CoinEffects";
inline constexpr std::string_view VictoryPanel = "VictoryPanel";
// The spelling "Statiscs" is part of the path, as "Calander" is below; correcting it here alone
// would break the match with the scene.
inline constexpr std::string_view FollowerRow = "VictoryPanel/DataBackground/CustomerStatiscs";
inline constexpr std::string_view PausePanel = "PausePanel";
inline constexpr std::string_view ReplayPanel = "ReplayPanel";
inline constexpr std::string_view ReplayBlockPanel = "ReplayBlockPanel";
// Below the covering panel.
inline constexpr std::string_view ReplayBlockCloseButton = "CloseButton";
inline constexpr std::string_view IntroductionPanel = "IntroductionPanel";
inline constexpr std::string_view ActivityPanel = "ActivityPanel";
inline constexpr std::string_view ActivityDescriptionMenu = "ActivityPanel/ActivityDescriptionMenu";
inline constexpr std::string_view ActivityTitle = "ActivityPanel/ActivityDescriptionMenu/ActivityTitle";
inline constexpr std::string_view ActivityDescription =
    "ActivityPanel/ActivityDescriptionMenu/ActivityDescription";
inline constexpr std::string_view CalanderNormalWidget = "Header/CalanderActivityNormalUI";
// Shares "VictoryPanel/DataBackground" with FollowerRow, whereas the normal widget sits under the
// header.
inline constexpr std::string_view CalanderVictoryWidget =
    "VictoryPanel/DataBackground/CalanderActivityVictoryPanel";
inline constexpr std::string_view PreacherRing = "PreacherRing";

// Templates.
inline constexpr std::string_view CustomerNumberWidgetTemplate = "SoapBox/CustomerNumberWidget";
// Here "SoapBox/" is part of a template's name, not an object in the scene.
inline constexpr std::string_view FlyingCoinTemplate = "SoapBox/FlyingCoin";
inline constexpr std::string_view InteractiveTemplate = "SoapBox/SoapBoxInteractive";
// Ends in a slash so that a name can be appended directly.
inline constexpr std::string_view CharacterDirectory = "Characters/";

}  // namespace zantho::soapbox_paths

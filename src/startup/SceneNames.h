#pragma once
// The scenes of the game, by the names the engine knows them.

#include <string_view>

namespace zantho {

inline constexpr std::string_view CONST_SceneDownload = "Download";
inline constexpr std::string_view CONST_SceneTitle = "Title";
inline constexpr std::string_view CONST_SceneQuestions = "Questions";
inline constexpr std::string_view CONST_SceneTutorial = "Tutorial";
inline constexpr std::string_view CONST_SceneLoading = "Loading";
inline constexpr std::string_view CONST_SceneStory = "Story";
inline constexpr std::string_view CONST_SceneRoom = "Room";
// "Soapbox" (going out from the room) and "SoapBox" (replays) open the one soapbox scene:
// scene names match without regard to case.
inline constexpr std::string_view CONST_SceneSoapbox = "Soapbox";
inline constexpr std::string_view CONST_SceneSoapBox = "SoapBox";
inline constexpr std::string_view CONST_SceneConsult = "Consult";
inline constexpr std::string_view CONST_SceneStrategyExamination = "StrategyExamination";
inline constexpr std::string_view CONST_SceneTarnwickCrossAdvertisement = "TarnwickCrossAdvertisement";

}  // namespace zantho

/*
 * Lets a test look at the opened room and act on it through object paths. The probes search the
 * scene held by the harness, so they need OpenRoom first, and they answer with a plain default
 * when the path leads nowhere. The stored record is read from the key-value store and not from the
 * live player data, so it shows a change only after the game has saved. The press helpers also run
 * the clock on, so that a panel's alpha can be checked as soon as they return.
 */
#pragma once
// Probes of the room's frame on top of the room fixture: panel alphas, buttons' states,
// the stored record as JSON, and the sounds played.

#include "platform/core/SceneManager.h"
#include "platform/services/Json.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/world/AudioSource.h"
#include "progress/ZanthoFollowerData.h"
#include "tests/room/RoomFixture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantho::test {

inline constexpr const char* CONST_TravelPanelPath = "UIRoot/GoToSoapBoxConfirmPanel";
inline constexpr const char* CONST_TravelConfirmPath =
    "UIRoot/GoToSoapBoxConfirmPanel/Background/ConfirmButton";
inline constexpr const char* CONST_TravelClosePath = "UIRoot/GoToSoapBoxConfirmPanel/Background/CloseButton";
inline constexpr const char* CONST_TravelSliderPath = "UIRoot/GoToSoapBoxConfirmPanel/Background/SpendBar";
inline constexpr const char* CONST_DoorPath = "UIRoot/Room/RoomRegion/Background/DoorDummy";
inline constexpr const char* CONST_LeaveGamePanelPath = "UIRoot/LeaveGameConfirmPanel";
inline constexpr const char* CONST_ResetDataPanelPath = "UIRoot/ResetDataConfirmMenu";
inline constexpr const char* CONST_IntroductionPanelPath = "UIRoot/IntroductionPanel";
inline constexpr const char* CONST_GuidePanelPath = "UIRoot/GuidePanel";
inline constexpr const char* CONST_EventPanelPath = "UIRoot/EventMessagePanel";

class RoomFrameFixture : public RoomFixture {
 protected:
  // False also for a path without a button, so a mistyped path looks like a disabled one.
  bool IsInteractive(std::string_view path) const {
    const platform::Button* button = m_Harness.Get<platform::Button>(path);
    return button != nullptr && button->IsInteractive();
  }
  std::vector<std::string> PlayedClips() const {
    const platform::AudioSource* audio =
        m_Harness.Get<platform::AudioSource>("UIRoot/RoomManager/AudioPlayer");
    return audio != nullptr ? audio->PlayedClips() : std::vector<std::string>{};
  }
  // The record as the last save stored it; nothing when none was stored.
  static std::optional<platform::Json> StoredRecord() {
    // Asking for the key first keeps "never saved" apart from a stored record and keeps an absent
    // one from the parser.
    if (!Store().HasKey(ZanthoConstant::PrefsKey_PlayerData)) return std::nullopt;
    return platform::ParseJson(Store().GetString(ZanthoConstant::PrefsKey_PlayerData));
  }
  // The religion value keeps the default of ZanthoFollowerData.
  static void AddFollower(const char* kind, int level) {
    ZanthoFollowerData follower;
    follower.Prefab = kind;
    follower.ReligionLevel = level;
    Player().AddFollower(follower);
  }
  static std::string Text(std::string_view key) { return platform::Localization::Get(key); }
  // Presses and lets the panel's fade run out.
  void PressAndSettle(std::string_view path) {
    // A failed press ends this helper but not the test that called it.
    ASSERT_TRUE(m_Harness.Press(path)) << path;
    m_Harness.StepSeconds(CONST_FadeSec);
  }
  void BackAndSettle() {
    m_Harness.PressBackKey();
    m_Harness.StepSeconds(CONST_FadeSec);
  }
};

}  // namespace zantho::test

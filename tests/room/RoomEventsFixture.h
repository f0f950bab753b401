#pragma once
// The room's events on the real scene: the event of the visit forced (as --room-event
// does), the record seeded before the scene opens, and probes of the marks and panels.

#include "platform/widgets/Sprite.h"
#include "progress/LocalTicks.h"
#include "room/RoomEventDraw.h"
#include "tests/room/RoomFrameFixture.h"

#include <string>
#include <string_view>

namespace zantho::test {

inline constexpr const char* CONST_ItemParentPath = "UIRoot/Room/RoomRegion/Background/ItemParent";
inline constexpr const char* CONST_NichePath = "UIRoot/Room/RoomRegion/Background/Niche";
inline constexpr const char* CONST_NotebookPath = "UIRoot/Room/RoomRegion/Background/Notebook";
inline constexpr const char* CONST_RemoveForbiddenPanelPath = "UIRoot/RemoveForbiddenPanel";
inline constexpr const char* CONST_ReceivedPanelPath = "UIRoot/RoomItemReceivedPanel";
inline constexpr const char* CONST_DescriptionPanelPath = "UIRoot/RoomItemDescriptionPanel";
inline constexpr const char* CONST_EventTitlePath = "UIRoot/EventMessagePanel/Background/Title";

class RoomEventsFixture : public RoomFrameFixture {
 protected:
  void SetUp() override {
    RoomFrameFixture::SetUp();
    PassTutorial();
    // A plain visit, not a return from the street: no refill, no room item due.
    Player().VisitedSoapBox = false;
  }
  // Every visit's check gives this event (1 to 9).
  static void ForceEvent(RoomEvent event) { RoomEventDraw::ForceEvent(static_cast<int32_t>(event)); }
  // Opens the room and lets the event check and the message queue run.
  void OpenRoomAndSettle() {
    OpenRoom();
    m_Harness.StepSeconds(2 * CONST_FadeSec);
  }
  // Opens the room on a quiet day and closes the day's message.
  void OpenQuietRoom() {
    ForceEvent(RoomEvent::NothingHappen);
    OpenRoomAndSettle();
    ASSERT_TRUE(m_Harness.Press(std::string(CONST_EventPanelPath) + "/Background/CloseButton"));
    m_Harness.StepSeconds(CONST_FadeSec);
  }
  std::string ShownMessage() const {
    return PanelAlpha(CONST_EventPanelPath) > 0.0f ? LabelText(CONST_EventTitlePath) : std::string();
  }
  static void AddFollower(const char* kind, int level, float value) {
    ZanthoFollowerData follower;
    follower.Prefab = kind;
    follower.ReligionLevel = level;
    follower.ReligionValue = value;
    Player().AddFollower(follower);
  }
  static void Own(const char* key, int64_t time) { Player().GetHaveGotRoomItems().push_back({key, time}); }
  bool LogHas(std::string_view text) { return m_Harness.Log().Contains(text); }
  int LogCount(std::string_view text) {
    int count = 0;
    for (const platform::LogLine& line : m_Harness.Log().Lines()) count += line.text == text ? 1 : 0;
    return count;
  }
};

}  // namespace zantho::test

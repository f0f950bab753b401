#pragma once
// The forbidden marks of the room: each lies over an object (the walk option, the
// consultation button, the notebook, the wardrobe) and takes the taps meant for it. The
// record keeps them across visits; the scene holds the marks made this visit.

#include "platform/core/Object.h"
#include "progress/PlayerDataRecords.h"
#include "room/RoomEventDraw.h"

#include <array>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

namespace zantho {

// A mark in the scene: what the record keeps of it and the object made for it.
struct ForbiddenHelper {
  ForbiddenData Data;
  platform::Weak<platform::GameObject> Obj;
};

// One of the four mark events: where its mark goes and what it says.
struct ForbiddenMarkSetting {
  RoomEvent Event;
  std::string_view Path;  // under the interface root
  float Width;
  float Height;
  int32_t InitDepth;
  std::string_view MessageKey;
  bool LogsJustClearForbidden;  // the event names the reason it made no mark
  bool LogsDuplicated;

  ForbiddenData Data() const { return ForbiddenData{std::string(Path), {Width, Height}, InitDepth}; }
};

inline constexpr std::array<ForbiddenMarkSetting, 4> CONST_ForbiddenMarkSettings{{
    {RoomEvent::ForbiddenFreeToGo, "GoToSoapBoxConfirmPanel/Background/SpendBar/Walk/Sprite", 256, 400, 25,
     "Room.Message.ForbiddenFreeToGo", false, false},
    {RoomEvent::ForbiddenConsultButton, "Room/RoomRegion/ButtomZone/Grid/GoToConsult", 163, 149, 21,
     "Room.Message.ForbiddenConsultButtom", true, true},
    {RoomEvent::ForbiddenComputer, "Room/RoomRegion/Background/Notebook", 105, 105, 6,
     "Room.Message.ForbiddenComputer", false, true},
    {RoomEvent::ForbiddenWardrobe, "Room/RoomRegion/Background/Wardrobe/Dummy", 505, 262, 11,
     "Room.Message.ForbiddenWardrobe", true, true},
}};

// The setting of a mark event; null for the other events.
const ForbiddenMarkSetting* FindForbiddenMarkSetting(RoomEvent event);

class RoomForbiddenMarks {
 public:
  static constexpr std::string_view CONST_Template = "Room/Forbidden";
  static constexpr std::string_view CONST_CoverPath = "Cover";
  static constexpr std::string_view CONST_IconPath = "Icon";
  static constexpr float CONST_IconSize = 80.0f;

  // True when a mark over `path` is in the scene already (logged: "It's active forbidden,
  // skip this time").
  bool CheckIsActive(std::string_view path) const;
  // Makes the mark from its template over the object at data.Path below `root` and keeps
  // it; null (logged) when the object or the template is missing.
  platform::GameObject* GenerateForbiddenAt(platform::GameObject& root, const ForbiddenData& data);
  const std::vector<ForbiddenHelper>& InScene() const { return m_CurrentForbiddenInScene; }

 private:
  std::vector<ForbiddenHelper> m_CurrentForbiddenInScene;
};

}  // namespace zantho

#pragma once
// Small records saved inside the player record.

#include <cstdint>
#include <string>

namespace zantho {

// A room item the player has received.
struct ReceivedRoomData {
  std::string Key;   // one of ZanthoConstant::CONST_RoomItemList
  int64_t Time = 0;  // local ticks of 100 ns since 0001-01-01

  template <class V>
  void Members(V&& v) {
    v("Key", Key);
    v("Time", Time);
  }
};

// The room shop's stock of one study item.
struct StudyAmountItem {
  std::string Key;
  int32_t Number = 0;

  template <class V>
  void Members(V&& v) {
    v("Key", Key);
    v("Number", Number);
  }
};

// A 2-D size saved as {"x": .., "y": ..}.
struct SavedVector2 {
  float x = 0.0f;
  float y = 0.0f;

  template <class V>
  void Members(V&& v) {
    v("x", x);
    v("y", y);
  }
};

// A forbidden mark placed in the room.
struct ForbiddenData {
  std::string Path;
  SavedVector2 ColliderSize;
  int32_t InitDepth = 0;

  template <class V>
  void Members(V&& v) {
    v("Path", Path);
    v("ColliderSize", ColliderSize);
    v("InitDepth", InitDepth);
  }
};

}  // namespace zantho

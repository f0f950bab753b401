#pragma once
// The activity calendar the room fetches from the game server and the registry keeps
// for the run. Saved and sent as JSON, members in this order.

#include <string>
#include <vector>

namespace zantho {

struct CalandarDayData {
  bool Valid = false;  // false: the day has no activity
  std::string ActivityKey;

  template <class V>
  void Members(V&& v) {
    v("Valid", Valid);
    v("ActivityKey", ActivityKey);
  }
};

struct CalandarData {
  bool Valid = false;  // false: the calendar is to be ignored
  std::string DateKey;
  std::vector<CalandarDayData> Days;

  template <class V>
  void Members(V&& v) {
    v("Valid", Valid);
    v("DateKey", DateKey);
    v("Days", Days);
  }
};

}  // namespace zantho

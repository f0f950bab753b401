#pragma once
// One row of the study list: the study item's name, its units in stock and a banner that
// shows whether it is the selected one. Its button asks the room to select it.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "ui/UiCollector.h"

#include <string>
#include <string_view>

namespace platform {
class Button;
class Sprite;
}  // namespace platform

namespace zantho {

class RoomManager;

class RoomStudyListUIHelper : public platform::Behaviour {
 public:
  static constexpr std::string_view CONST_RowBackgroundPath = "Background";
  static constexpr std::string_view CONST_Banner = "CourseBanner";
  static constexpr std::string_view CONST_BannerSelected = "CourseBanner_Select";

  // The room that hears the press and the row's study table index (decimal text).
  void Setup(RoomManager& system, std::string key);
  void Press();
  void SwitchSelect(bool selected);
  UiCollector& UI();
  platform::Button* GetButton() const;
  const std::string& Key() const { return m_Key; }

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

 private:
  std::string m_Key;
  platform::Weak<RoomManager> m_System;
  UiCollector m_UICollector;
  platform::Weak<platform::Sprite> m_Banner;
};

}  // namespace zantho

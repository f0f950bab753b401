#pragma once
// The pop-up over the player data panel that explains one attribute: its value, its name
// and its description with its effect filled in. A tap anywhere closes it.

#include "platform/core/Object.h"
#include "ui/UiPanelHelper.h"

#include <string_view>

namespace platform {
class Button;
}  // namespace platform

namespace zantho {

class PlayerDataShowDataDescription;
class RoomManager;

class PlayerDataPopUpPanel : public PanelHelper {
 public:
  static constexpr std::string_view CONST_BlockPath = "BlockSprite";

  // The room that its block button tells.
  void Setup(RoomManager& system);
  // Fills the labels for the attribute named `key`, remembers who asked, pushes the
  // block button and fades in.
  void ShowDataDescription(std::string_view key, PlayerDataShowDataDescription* source);
  // Restores the asker's back panel, pops the block button and fades out.
  void CloseDataDescription();

  void Methods(platform::MethodList& m) override;

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<RoomManager> m_System;
  platform::Weak<platform::Button> m_Block;
  platform::Weak<PlayerDataShowDataDescription> m_Source;
};

}  // namespace zantho

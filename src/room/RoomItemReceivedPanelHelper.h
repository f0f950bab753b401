#pragma once
// The gift of a room item: a cover over the item that the player taps to open it, the
// item's picture and a title.

#include "ui/UiPanelHelper.h"

#include <string_view>

namespace platform {
class Button;
class Label;
class Sprite;
}  // namespace platform

namespace zantho {

class RoomItemReceivedPanelHelper : public PanelHelper {
 public:
  static constexpr std::string_view CONST_CoverPath = "Background/Cover";
  static constexpr std::string_view CONST_ItemPath = "Background/Item";
  static constexpr std::string_view CONST_TitlePath = "Background/Title";

  // Each does nothing when its widget is missing.
  void UpdateTitle(std::string_view text);
  void SetItemSprite(std::string_view name);
  void ShowCover(bool show);
  platform::Button* CoverButton() const;

 protected:
  void SetupStructure() override;

 private:
  platform::Weak<platform::GameObject> m_Cover;
  platform::Weak<platform::Sprite> m_Item;
  platform::Weak<platform::Label> m_Title;
};

}  // namespace zantho

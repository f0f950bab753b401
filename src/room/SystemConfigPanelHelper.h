#pragma once
// The configuration panel: replays of the last session and its victory (with a switch
// that hides them), the store page, the title-line field, the interface language, the
// sound switch, and the ways to the dictionary and the upload.

#include "platform/core/Object.h"
#include "ui/UiPanelHelper.h"

#include <string>
#include <string_view>

namespace platform {
class Button;
class Grid;
class InputField;
class Toggle;
}  // namespace platform

namespace zantho {

class OnClickOpenBrower;

class SystemConfigPanelHelper : public PanelHelper {
 public:
  static constexpr std::string_view CONST_GridPath = "ScrollView/Grid";
  static constexpr std::string_view CONST_SoapBoxReplayRow = "SoapBoxReplay";
  static constexpr std::string_view CONST_VictoryReplayRow = "VictoryReplay";
  static constexpr std::string_view CONST_TitleInputPath = "TitleGenerator/Input";
  static constexpr std::string_view CONST_TitleConfirmPath = "TitleGenerator/Confirm";
  static constexpr std::string_view CONST_ReplaySwitchPath = "ReplayFeature/Background";
  static constexpr std::string_view CONST_SoundSwitchPath = "Sound/Background";
  static constexpr std::string_view CONST_StorePagePath = "StorePage";
  static constexpr std::string_view CONST_GooglePlayRowPath = "StorePage/GooglePlayStore";
  static constexpr std::string_view CONST_AppStoreRowPath = "StorePage/iOSAppStore";
  static constexpr std::string_view CONST_WatchAdvertisementRow = "WatchAdvertisement";
  static constexpr std::string_view CONST_DictionaryButtonPath = "Dictionary/Button";
  static constexpr std::string_view CONST_UploadButtonPath = "Upload/Button";

  void ResetGrid();
  void SetSoapBoxReplayButtonText(bool valid);
  void SetVictoryReplayButtonText(bool valid);
  // Shows or hides a row of the grid.
  void ShowRow(std::string_view row, bool show) const;
  // Links the store page of the running platform and hides the other badge.
  void SetupStorePage(std::string_view platformName);

  platform::Button* SoapBoxReplayButton() const { return m_SoapBoxReplayButton.Get(); }
  platform::Button* VictoryReplayButton() const { return m_VictoryReplayButton.Get(); }
  platform::InputField* TitleInput() const { return m_TitleInput.Get(); }
  platform::Button* TitleConfirmButton() const { return ButtonAt(CONST_TitleConfirmPath); }
  platform::Toggle* ReplaySwitch() const { return m_ReplaySwitch.Get(); }
  platform::Toggle* SoundSwitch() const { return m_SoundSwitch.Get(); }
  platform::Button* DictionaryButton() const { return ButtonAt(CONST_DictionaryButtonPath); }
  platform::Button* UploadButton() const { return ButtonAt(CONST_UploadButtonPath); }
  OnClickOpenBrower* StorePage() const { return m_StorePage.Get(); }

 protected:
  void SetupStructure() override;

 private:
  platform::Button* ButtonAt(std::string_view path) const;
  static void SetReplayButton(platform::Button* button, platform::GameObject* label, bool valid);

  platform::Weak<platform::Grid> m_Grid;
  platform::Weak<platform::Button> m_SoapBoxReplayButton;
  platform::Weak<platform::Button> m_VictoryReplayButton;
  platform::Weak<platform::GameObject> m_SoapBoxReplayLabel;
  platform::Weak<platform::GameObject> m_VictoryReplayLabel;
  platform::Weak<platform::InputField> m_TitleInput;
  platform::Weak<platform::Toggle> m_ReplaySwitch;
  platform::Weak<platform::Toggle> m_SoundSwitch;
  platform::Weak<OnClickOpenBrower> m_StorePage;
};

}  // namespace zantho

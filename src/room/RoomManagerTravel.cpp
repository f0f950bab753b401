// Leaving for a session: the travel panel (walk, bus or train), the fare, and the way out
// through the loading scene.

#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Slider.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoPlayerData.h"
#include "room/GoToSoapBoxConfirmPanel.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"
#include "ui/ReplacePlaceholder.h"
#include "ui/UiButtonInvokeChain.h"

#include <cstdlib>
#include <string>

namespace zantho {

namespace {

// Handles the choice of how to travel to a session, its price and the departure. The slider
// position is the single source of the choice: ChosenTravelOption turns it into a cost, a time
// change, a label key and an icon, and both the display and the payment read that result.
// Confirming checks the money again, stores the time change in static data, takes the fare and
// then hands over to TryLoadSceneToSoapBox, which updates the followers, saves and changes the
// scene. FindTravelObjects must run first, since the other steps return early or do nothing
// without the panel.
constexpr std::string_view LOCALIZEKEY_CostDefault = "Room.GoToSoapBox.CostDefault";
constexpr std::string_view LOCALIZEKEY_Cost = "Room.GoToSoapBox.Cost";
constexpr std::string_view LOCALIZEKEY_CostFree = "Room.GoToSoapBox.CostFree";
constexpr std::string_view LOCALIZEKEY_EquipSkill = "Room.GoToSoapBox.EquipSkill";
constexpr std::string_view LOCALIZEKEY_FollowerNotEnough = "Room.GoToSoapBox.FollowerNotEnough";

// The seconds lose their sign here, so the localized sentence has to say whether time is gained or
// lost: an ExtraSec of -30 is shown as 30.
std::string FareText(const RoomTravelOption& option) {
  std::string text =
      ReplacePlaceholder(platform::Localization::Get(option.LabelKey), "(cost)", std::to_string(option.Cost));
  return ReplacePlaceholder(std::move(text), "(sec)", std::to_string(std::abs(option.ExtraSec)));
}

}  // namespace

void RoomManager::TravelMethods(platform::MethodList& m) {
  m("TryShowGoToSoapBoxConfirm", [this] { TryShowGoToSoapBoxConfirm(); });
  m("OnChangeGoToSoapBoxScrollBar", [this] { OnChangeGoToSoapBoxScrollBar(); });
  m("TrySpendFreeToSoapBox", [this] { TrySpendFreeToSoapBox(); });
  m("TryHideGoToSoapBoxConfirm", [this] { TryHideGoToSoapBoxConfirm(); });
}

void RoomManager::FindTravelObjects(platform::GameObject& root) {
  GoToSoapBoxConfirmPanel* panel =
      platform::ComponentOn<GoToSoapBoxConfirmPanel>(root.Find("GoToSoapBoxConfirmPanel"));
  // Stored even when null, so that the other travel methods see the missing panel and return.
  m_GoToSoapBoxConfirmPanel.Reset(panel);
  if (panel == nullptr) return;
  AddClearRoomPanel(panel);
  BindClick(panel->ConfirmButton(), &RoomManager::TrySpendFreeToSoapBox);
  BindClick(panel->CloseButton(), &RoomManager::TryHideGoToSoapBoxConfirm);
  if (platform::Slider* slider = panel->Slider())
    slider->Changed().Add(*this, [this] { OnChangeGoToSoapBoxScrollBar(); });
}

RoomTravelOption RoomManager::ChosenTravelOption() const {
  const GoToSoapBoxConfirmPanel* panel = m_GoToSoapBoxConfirmPanel.Get();
  const platform::Slider* slider = panel != nullptr ? panel->Slider() : nullptr;
  // Without a panel or slider the choice falls back to walking, which costs nothing.
  const float value = slider != nullptr ? slider->Value() : GoToSoapBoxConfirmPanel::CONST_WalkValue;
  // The comparison is exact, so the slider must stand precisely on the constant for the bus. The
  // same holds for the train below.
  if (value == GoToSoapBoxConfirmPanel::CONST_BusValue)
    return {value, m_GoToSoapBoxNormalCost, 0, LOCALIZEKEY_CostDefault,
            GoToSoapBoxConfirmPanel::CONST_BusIconPath};
  if (value == GoToSoapBoxConfirmPanel::CONST_TrainValue)
    return {value, m_GoToSoapBoxHighCost, m_GoToSoapBoxHighExtraSec, LOCALIZEKEY_Cost,
            GoToSoapBoxConfirmPanel::CONST_TrainIconPath};
  // Any slider value other than bus or train ends here and is reported as the walk value. Walking
  // is free but shortens the session: a reduction of 30 gives an ExtraSec of -30.
  return {GoToSoapBoxConfirmPanel::CONST_WalkValue, 0, -m_GoToSoapBoxFreeReduceSec, LOCALIZEKEY_CostFree,
          GoToSoapBoxConfirmPanel::CONST_WalkIconPath};
}

void RoomManager::TryShowGoToSoapBoxConfirm() {
  GoToSoapBoxConfirmPanel* panel = m_GoToSoapBoxConfirmPanel.Get();
  if (panel == nullptr) return;
  UiButtonInvokeChain::PushButton(panel->CloseButton());
  // Money equal to the fare is enough: with 50 in hand and a fare of 50 the slider starts on the
  // bus, with 49 on walking.
  const bool canTakeBus = ZanthoStaticData::PlayerData().Money >= m_GoToSoapBoxNormalCost;
  if (canTakeBus) {
    panel->SetSlider(GoToSoapBoxConfirmPanel::CONST_BusValue, GoToSoapBoxConfirmPanel::CONST_BusIconPath);
  } else {
    panel->SetSlider(GoToSoapBoxConfirmPanel::CONST_WalkValue, GoToSoapBoxConfirmPanel::CONST_WalkIconPath);
  }
  // The slider says nothing when it already stood there, and the money may have moved
  // since: the label and the button follow the slider here in any case.
  OnChangeGoToSoapBoxScrollBar();
  BuildEquippedSkillLine();
  panel->Show(true);
}

void RoomManager::BuildEquippedSkillLine() {
  const ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  std::string text;
  // With no skill equipped the text stays empty, and the line is switched off at the end through
  // the first argument of SetEquipmentText.
  if (!player.EquippedSkillKey.empty()) {
    text = platform::Localization::Get(LOCALIZEKEY_EquipSkill);
    const ZanthoSkillTable& skills = ZanthoStaticData::m_SkillSetting;
    // A key without a row in the skill table leaves just the introductory words, with no name and
    // no follower warning.
    if (const auto row = skills.find(player.EquippedSkillKey); row != skills.end()) {
      text += platform::Localization::Get(row->second.DisplayName);
      // This adds a warning line and nothing more: the trip can still be confirmed with a skill
      // that cannot be used.
      if (!CheckIfAbleToUseSkill(player.EquippedSkillKey))
        text += "\n" + platform::Localization::Get(LOCALIZEKEY_FollowerNotEnough);
    }
  }
  if (GoToSoapBoxConfirmPanel* panel = m_GoToSoapBoxConfirmPanel.Get())
    panel->SetEquipmentText(!text.empty(), text);
}

void RoomManager::OnChangeGoToSoapBoxScrollBar() {
  GoToSoapBoxConfirmPanel* panel = m_GoToSoapBoxConfirmPanel.Get();
  if (panel == nullptr) return;
  const RoomTravelOption option = ChosenTravelOption();
  // Uses the same comparison as the payment check in TrySpendFreeToSoapBox; the two must agree, or
  // an enabled button could lead to a refusal.
  if (platform::Button* confirm = panel->ConfirmButton())
    confirm->SetInteractive(ZanthoStaticData::PlayerData().Money >= option.Cost);
  if (platform::Label* label = panel->ConfirmLabel()) label->SetText(FareText(option));
  panel->SetSpriteBackground(option.IconPath);
}

void RoomManager::TrySpendFreeToSoapBox() {
  GoToSoapBoxConfirmPanel* panel = m_GoToSoapBoxConfirmPanel.Get();
  if (panel == nullptr) return;
  // The option and the money are read once up front, so the check, the stored seconds and the
  // payment all use the same figures.
  const RoomTravelOption option = ChosenTravelOption();
  const int32_t money = ZanthoStaticData::PlayerData().Money;
  // The button follows the slider's changes only, so the fare is checked here as well.
  if (money < option.Cost) {
    platform::Log::Warning("TrySpendFreeToSoapBox() the fare " + std::to_string(option.Cost) +
                           " is more than the money " + std::to_string(money) +
                           "; the player stays in the room");
    // Brings the button and label back in line with the money just found to be too low.
    OnChangeGoToSoapBoxScrollBar();
    return;
  }
  // Kept in static data so that the value outlives the room's scene. It is written for walking
  // too, which replaces the value of an earlier trip.
  ZanthoStaticData::s_SoapBoxSceneExtraSec = option.ExtraSec;
  // UpdateMoney receives the new balance, not the difference: 100 with a fare of 30 passes 70. A
  // free walk skips the call.
  if (option.Cost > 0) UpdateMoney(money - option.Cost);
  // Paid once: the scene changes at the end of this frame.
  if (platform::Button* confirm = panel->ConfirmButton()) confirm->SetInteractive(false);
  // Takes out the close button that TryShowGoToSoapBoxConfirm pushed, so the chain does not keep a
  // button of a room being left.
  UiButtonInvokeChain::PopSpecifiedButton(panel->CloseButton());
  TryLoadSceneToSoapBox();
}

void RoomManager::TryHideGoToSoapBoxConfirm() {
  GoToSoapBoxConfirmPanel* panel = m_GoToSoapBoxConfirmPanel.Get();
  if (panel != nullptr) CloseRoomPanel(*panel, panel->CloseButton());
}

void RoomManager::TryLoadSceneToSoapBox() {
  ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  // Counted before the level-7 followers leave: the session's skills spend these numbers.
  player.CalculateAndSetWeightedFollowers(CustomerNameList());
  player.RemoveMaxLevelFollower();
  // One save for the fare and for the followers who left, whatever the way of travel:
  // the session starts from the record as stored.
  LoadPlayerData::Save();
  LoadingSetting::ChangeSceneBySceneName(CONST_SceneSoapbox);
}

}  // namespace zantho

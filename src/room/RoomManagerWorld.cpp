// The room's world: the calendar from the game server, the strategy dictionary, the
// configuration panel with the replays, the store page, the title line, the language
// and the sound, the upload of the player's own line, and the achievement points.

#include "data/NumberText.h"
#include "data/ZanthoStaticData.h"
#include "network/CalanderRequest.h"
#include "network/UploadContentRequest.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Toggle.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoPlayerData.h"
#include "room/CalanderPanel.h"
#include "room/RoomAchievement.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"
#include "room/StrategyDictionaryDetailPanel.h"
#include "room/StrategyDictionaryItemHelper.h"
#include "room/StrategyDictionaryPanel.h"
#include "room/StrategyDictionaryUIHelper.h"
#include "room/SystemConfigPanelHelper.h"
#include "room/UploadContentPanel.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "startup/SceneNames.h"
#include "ui/FollowerListTabHelper.h"
#include "ui/RandomizeAStrategyText.h"
#include "ui/ReplacePlaceholder.h"
#include "ui/SceneFind.h"
#include "ui/SoundSetting.h"
#include "ui/UiButtonInvokeChain.h"

#include <cmath>

namespace zantho {
namespace {

// Holds the room's features around the main play: calendar, configuration, replays, strategy
// dictionary, uploads and achievements. SetupWorldPanels finds the panels placed in the scene and
// binds their buttons, while the calendar and upload panels are created when first wanted. Opening
// methods refresh the content from the shared static data and the player record before they show a
// panel, and a language change runs the same refreshes again. LoadTalkStrategyBank has to run
// before the dictionary has strategies to list. Network work runs in routines owned by the room.
constexpr std::string_view CONST_CalanderPath = "Room/RoomRegion/Background/Calander";
constexpr std::string_view CONST_CalanderButtonPath = "Room/RoomRegion/TopZone/CalanderButton";
constexpr std::string_view CONST_SystemConfigPanelPath = "SystemConfigPanel";
constexpr std::string_view CONST_StrategyDictionaryPanelPath = "StrategyDictionaryPanel";
constexpr std::string_view CONST_StrategyDictionaryDetailPath = "StrategyDictionaryItemDetail";
constexpr std::string_view CONST_TitleSpecifyNone = "-1";

// A device without a stored shift counts as shift 0.
int32_t CalanderShift() {
  return platform::KeyValueStore::Current().GetInt(ZanthoConstant::PrefsKey_CalanderShift, 0);
}

// The range test comes first, so the cast and the access happen with a valid index alone. With 5
// days, -1 and 5 are both refused, while 4 depends on that day's own Valid flag.
bool CalanderDayExists(const CalandarData& calander, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(calander.Days.size()) &&
         calander.Days[static_cast<std::size_t>(index)].Valid;
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------

void RoomManager::WorldMethods(platform::MethodList& m) {
  m("TryShowCalanderPanel", [this] { TryShowCalanderPanel(); });
  m("HideCalanderPanel", [this] { HideCalanderPanel(); });
  m("TryReleaseCalanderActivity", [this] { TryReleaseCalanderActivity(); });
  m("TryShowSystemConfigPanel", [this] { TryShowSystemConfigPanel(); });
  m("TryHideSystemConfigPanel", [this] { TryHideSystemConfigPanel(); });
  m("TryReplaySoapBox", [this] { TryReplaySoapBox(); });
  m("TryReplayVictory", [this] { TryReplayVictory(); });
  m("TryStartTitleSpecify", [this] { TryStartTitleSpecify(); });
  m("TryShowStrategyDictionaryPanel", [this] { TryShowStrategyDictionaryPanel(); });
  m("TryHideStrategyDictionaryPanel", [this] { TryHideStrategyDictionaryPanel(); });
  m("TryControlStrategyDictionary_Left", [this] { TryControlStrategyDictionary_Left(); });
  m("TryControlStrategyDictionary_Right", [this] { TryControlStrategyDictionary_Right(); });
  m("TryPressStrategyDictionaryItem",
    [this](std::string_view name) { TryPressStrategyDictionaryItem(name); });
  m("TryReturnStrategyDictionaryList", [this] { TryReturnStrategyDictionaryList(); });
  m("TryShowUploadContentPanel", [this] { TryShowUploadContentPanel(); });
  m("TryHideUploadContentPanel", [this] { TryHideUploadContentPanel(); });
  m("TryConfirmUploadContent", [this] { TryConfirmUploadContent(); });
}

void RoomManager::SetupWorldPanels() {
  // Set before the root is checked, so dictionary items can reach the controller even when the UI
  // root is missing.
  StrategyDictionaryItemHelper::s_System.Reset(this);
  platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) return;
  m_Calander.Reset(root->Find(CONST_CalanderPath));
  m_CalanderButton.Reset(root->Find(CONST_CalanderButtonPath));

  if (StrategyDictionaryPanel* list =
          SceneFind::ComponentFind<StrategyDictionaryPanel>(root, CONST_StrategyDictionaryPanelPath)) {
    m_StrategyDictionaryPanel.Reset(list);
    AddClearRoomPanel(list);
    BindClick(list->CloseButton(), &RoomManager::TryHideStrategyDictionaryPanel);
    BindClick(list->LeftButton(), &RoomManager::TryControlStrategyDictionary_Left);
    BindClick(list->RightButton(), &RoomManager::TryControlStrategyDictionary_Right);
  }
  if (StrategyDictionaryDetailPanel* detail =
          SceneFind::ComponentFind<StrategyDictionaryDetailPanel>(root, CONST_StrategyDictionaryDetailPath)) {
    m_StrategyDictionaryDetail.Reset(detail);
    AddClearRoomPanel(detail);
    BindClick(detail->CloseButton(), &RoomManager::TryReturnStrategyDictionaryList);
  }
  if (SystemConfigPanelHelper* config =
          SceneFind::ComponentFind<SystemConfigPanelHelper>(root, CONST_SystemConfigPanelPath)) {
    m_SystemConfigPanel.Reset(config);
    AddClearRoomPanel(config);
    BindClick(config->CloseButton(), &RoomManager::TryHideSystemConfigPanel);
    BindClick(config->SoapBoxReplayButton(), &RoomManager::TryReplaySoapBox);
    BindClick(config->VictoryReplayButton(), &RoomManager::TryReplayVictory);
    BindClick(config->TitleConfirmButton(), &RoomManager::TryStartTitleSpecify);
    BindClick(config->DictionaryButton(), &RoomManager::TryShowStrategyDictionaryPanel);
    BindClick(config->UploadButton(), &RoomManager::TryShowUploadContentPanel);
    if (platform::Toggle* replay = config->ReplaySwitch()) {
      // The handler captures the switch and reads its value when the change arrives, so it passes
      // on the new state.
      replay->Changed().Add(*this, [this, replay] { OnChangeActiveReplayFeature(replay->Value()); });
    }
    if (platform::Toggle* sound = config->SoundSwitch()) {
      sound->Changed().Add(*this, [this, sound] { TryChangeSound(sound->Value()); });
    }
    // Comes after the listeners are attached. Should setting a switch call them, nothing is stored
    // needlessly: both handlers compare with the current state before they write.
    SetupSystemConfigPanel();
  }
  // Registered outside the panel blocks, so texts still follow the language when one of the panels
  // is missing.
  platform::Localization::OnLocalize().Add(*this, [this] { OnChangeLanguage(); });
}

void RoomManager::SetupSystemConfigPanel() {
  SystemConfigPanelHelper* config = m_SystemConfigPanel.Get();
  if (config == nullptr) return;
  config->SetupStorePage(platform::Device::PlatformName());
  // Copied out before the switch is touched, so the switch and the rows are set from one and the
  // same value.
  const bool replayActive = ZanthoStaticData::PlayerData().IsActiveReplayFeature;
  if (platform::Toggle* replay = config->ReplaySwitch()) replay->SetValue(replayActive);
  ShowSystemConfigReplayFeature(replayActive);
  if (platform::Toggle* sound = config->SoundSwitch()) sound->SetValue(SoundSetting::IsOn());
  config->ShowRow(SystemConfigPanelHelper::CONST_WatchAdvertisementRow, false);
}

void RoomManager::LoadTalkStrategyBank() {
  // The bank is emptied before the load fills it, so strategies of an earlier load do not stay in
  // the list.
  m_TalkStrategyBank.clear();
  ZanthoStaticData::LoadStrategyListCheckPreload(m_TalkStrategyBank);
  // A pointer into the static data, not a copy: the room does not own the templates. Until this
  // line has run, the detail page shows no customer numbers.
  m_CustomerTemplateData = &ZanthoStaticData::TryGetCustomerTemplate();
}

// ---- calendar -------------------------------------------------------------------------

void RoomManager::InitializeRoomCalander() {
  // Returning here leaves the calendar objects in whatever state the scene gave them; this method
  // switches them on but never off.
  if (!m_HasPassedTutoria) return;
  // The top zone's button opens the same calendar, so it waits for the tutorial too.
  for (platform::GameObject* calander : {m_Calander.Get(), m_CalanderButton.Get()}) {
    if (calander != nullptr) calander->SetActive(true);
  }
}

void RoomManager::TryShowCalanderPanel() {
  // One opening at a time: taps while the panel is being made or the calendar is on its
  // way would each send a request and push the close button again.
  if (m_IsShowingCalanderPanel) return;
  // Set before the routine starts and cleared on the last line of StartShowCalanderPanel, so a
  // second tap in between is ignored.
  m_IsShowingCalanderPanel = true;
  StartRoutine(StartShowCalanderPanel());
}

platform::Routine RoomManager::StartShowCalanderPanel() {
  // The panel is made once and reused at later openings. The days are requested once too, as long
  // as s_CalenderIsRequested stays set.
  if (m_CalanderPanel.Get() == nullptr) co_await StartMakeCalanderPanel();
  if (!ZanthoStaticData::s_CalenderIsRequested) co_await CalanderRequest::StartRequestCalanderInfo();
  // Must follow the request, since it reads the fetched calendar. With no usable data it still
  // runs, and shows no days and the title for no activity.
  RefreshCalanderPanel();
  ShowCalanderPanel();
  m_IsShowingCalanderPanel = false;
}

platform::Routine RoomManager::StartMakeCalanderPanel() {
  platform::GameObject* object =
      platform::GameObject::Instantiate(CalanderPanel::CONST_TemplatePath, m_UIRoot.Get());
  CalanderPanel* panel = object != nullptr ? object->GetComponent<CalanderPanel>() : nullptr;
  m_CalanderPanel.Reset(panel);
  if (panel != nullptr) {
    AddClearRoomPanel(panel);
    BindClick(panel->CloseButton(), &RoomManager::HideCalanderPanel);
    // Binds the four day controls to the offsets 0 to 3 from the stored shift. The offset is
    // captured by value, because the loop variable is gone when a press arrives.
    for (int day = 0; day < 4; ++day) {
      platform::Button* control = panel->DayControl(static_cast<CalanderDay>(day));
      if (control == nullptr) continue;
      control->Pressed().Add(*this, [this, day](bool down) {
        if (down) {
          // The shift is read at the press, not at the binding. A shift of 2 and the control with
          // offset 1 ask for calendar entry 3.
          TryPressCalanderActivity(CalanderShift() + day);
        } else {
          TryReleaseCalanderActivity();
        }
      });
    }
    panel->ShowPopupMenu(false);
  }
  // Gives control back a frame later, also when the panel could not be made; the refresh and show
  // steps check for that themselves.
  co_await platform::WaitFrames(1);
}

void RoomManager::RefreshCalanderPanel() {
  CalanderPanel* panel = m_CalanderPanel.Get();
  if (panel == nullptr) return;
  // Widened to 64 bits so that adding a day offset to a large stored shift cannot overflow.
  const int64_t shift = CalanderShift();
  const CalandarData& calander = ZanthoStaticData::s_FetchedCalander;
  // Fewer than four fetched days count as no calendar at all, and the four day slots are then
  // hidden.
  const bool usable = calander.Valid && calander.Days.size() > 3;
  for (int day = 0; day < 4; ++day) {
    // Days past either end are hidden one by one. With 6 days and a shift of 4, offsets 0 and 1
    // reach entries 4 and 5, while 2 and 3 ask for 6 and 7 and stay hidden.
    panel->ShowDay(static_cast<CalanderDay>(day), usable && CalanderDayExists(calander, shift + day));
  }
  using platform::Localization;
  // The title reads entry shift + 1, so CalanderDay::Today must keep the value 1: the loop above
  // checked that entry under offset 1. With a shift of 2 the title comes from entry 3.
  if (panel->IsDayShown(CalanderDay::Today)) {
    const std::string& today = calander.Days[static_cast<std::size_t>(shift + 1)].ActivityKey;
    // The activity's title is localized first, under the common prefix joined with its key, and
    // then put into the localized sentence at its (title) mark.
    panel->SetTitle(ReplacePlaceholder(
        Localization::Get("Room.Calander.TitleWithActivity"), "(title)",
        Localization::Get(std::string(ZanthoConstant::LOCALIZEKEY_CalanderTitleKey) + today)));
  } else {
    panel->SetTitle(Localization::Get("Room.Calander.TitleNoActivity"));
  }
}

void RoomManager::ShowCalanderPanel() {
  CalanderPanel* panel = m_CalanderPanel.Get();
  if (panel == nullptr) return;
  // Avoids pushing the same close button twice in a row when the panel is shown while already on
  // top.
  if (UiButtonInvokeChain::Top() != panel->CloseButton())
    UiButtonInvokeChain::PushButton(panel->CloseButton());
  panel->Show(true);
}

void RoomManager::HideCalanderPanel() {
  if (CalanderPanel* panel = m_CalanderPanel.Get()) CloseRoomPanel(*panel, panel->CloseButton());
}

// The index is a position in the fetched calendar with the shift already added, not the offset of
// the pressed control.
void RoomManager::TryPressCalanderActivity(int index) {
  CalanderPanel* panel = m_CalanderPanel.Get();
  if (panel == nullptr) return;
  const std::string key = ZanthoStaticData::FetchCalanderKey(index);
  using platform::Localization;
  // Without an activity key both texts are cleared, so the popup does not repeat the activity of
  // an earlier press. It still appears, but empty.
  if (key.empty()) {
    panel->SetPressedActivity("", "");
  } else {
    panel->SetPressedActivity(
        Localization::Get(std::string(ZanthoConstant::LOCALIZEKEY_CalanderTitleKey) + key),
        Localization::Get(std::string(ZanthoConstant::LOCALIZEKEY_CalanderDescriptionKey) + key));
  }
  panel->ShowPopupMenu(true);
}

// The counterpart of the press: the popup is visible just while a day is held down.
void RoomManager::TryReleaseCalanderActivity() {
  if (CalanderPanel* panel = m_CalanderPanel.Get()) panel->ShowPopupMenu(false);
}

// ---- configuration panel --------------------------------------------------------------

void RoomManager::TryShowSystemConfigPanel() {
  SystemConfigPanelHelper* config = m_SystemConfigPanel.Get();
  if (config == nullptr) return;
  // Looked up at each opening, because a replay may have been recorded since the panel was last
  // shown. Both replay buttons depend on the same data.
  const bool valid = !ZanthoStaticData::s_ReplayData.empty();
  config->SetSoapBoxReplayButtonText(valid);
  config->SetVictoryReplayButtonText(valid);
  config->ResetGrid();
  OpenRoomPanel(*config, config->CloseButton());
}

void RoomManager::TryHideSystemConfigPanel() {
  SystemConfigPanelHelper* config = m_SystemConfigPanel.Get();
  if (config == nullptr) return;
  CloseRoomPanel(*config, config->CloseButton());
}

void RoomManager::OnChangeActiveReplayFeature(bool active) { ShowSystemConfigReplayFeature(active); }

// Serves both the set-up and the switch. It shows or hides the two replay rows and keeps the
// player record in step with them.
void RoomManager::ShowSystemConfigReplayFeature(bool active) {
  SystemConfigPanelHelper* config = m_SystemConfigPanel.Get();
  if (config == nullptr) return;
  config->ShowRow(SystemConfigPanelHelper::CONST_SoapBoxReplayRow, active);
  config->ShowRow(SystemConfigPanelHelper::CONST_VictoryReplayRow, active);
  config->ResetGrid();
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  // Saves on a real change alone. The set-up passes in the record's own value, so it never causes
  // a write.
  if (record.IsActiveReplayFeature != active) {
    record.IsActiveReplayFeature = active;
    LoadPlayerData::Save();
  }
}

void RoomManager::TryReplaySoapBox() {
  // The buttons are enabled only with a record to play; a replay without one has nothing to show.
  if (ZanthoStaticData::s_ReplayData.empty()) return;
  // Static, and set before the load, so the soap box scene can find it. The victory replay loads
  // the same scene; the flag that was set is what tells the two apart.
  ZanthoStaticData::s_IsSoapBoxReplayActive = true;
  platform::SceneManager::LoadScene(CONST_SceneSoapBox);
}

void RoomManager::TryReplayVictory() {
  if (ZanthoStaticData::s_ReplayData.empty()) return;
  ZanthoStaticData::s_IsSoapBoxVictoryActive = true;
  platform::SceneManager::LoadScene(CONST_SceneSoapBox);
}

void RoomManager::TryStartTitleSpecify() {
  SystemConfigPanelHelper* config = m_SystemConfigPanel.Get();
  const platform::InputField* input = config != nullptr ? config->TitleInput() : nullptr;
  if (input == nullptr) return;
  const std::string& text = input->Value();
  // The text -1 stands for no choice: the title scene is not loaded and the stored index stays as
  // it was.
  if (text == CONST_TitleSpecifyNone) return;
  int index = 0;
  // Just a number out of range is refused. A text of 7 goes on with index 7.
  if (ParseWholeNumber(text, index) == NumberParse::OutOfRange) {
    platform::Log::Warning("TryStartTitleSpecify() number out of range " + text);
    ShowRefusalNow(platform::Localization::Get("Room.Config.NumberTooLarge"));
    return;
  }
  // A text that is no number at all asks for the first line.
  RandomizeAStrategyText::s_SpeifiedIndex = index;
  platform::SceneManager::LoadScene(CONST_SceneTitle);
}

void RoomManager::TryChangeSound(bool on) {
  // Compares first, so a switch set to the state already in force does not write the setting
  // again.
  if (SoundSetting::IsOn() != on) SoundSetting::SetOn(on);
}

void RoomManager::OnChangeLanguage() {
  // The panel's language row marks the language and switches the content variant itself.
  if (SystemConfigPanelHelper* config = m_SystemConfigPanel.Get()) {
    // The two replay button texts depend on whether a replay exists, so they are set through the
    // same calls as at opening.
    const bool valid = !ZanthoStaticData::s_ReplayData.empty();
    config->SetSoapBoxReplayButtonText(valid);
    config->SetVictoryReplayButtonText(valid);
  }
  // Texts the room wrote itself are written again in the new language.
  RefreshCalanderPanel();
  RefreshStrategyDictionary();
}

// ---- strategy dictionary --------------------------------------------------------------

int32_t RoomManager::GetStrategyUpperLimit() const {
  // Demo mode opens the whole bank. Otherwise the limit comes from the player record and is not
  // capped here, so code that indexes the bank must also check the bank's size.
  if (ZanthoStaticData::s_DemoModeIsActive) return static_cast<int32_t>(m_TalkStrategyBank.size());
  return ZanthoStaticData::PlayerData().GetStrategyUpperLimit();
}

void RoomManager::TryShowStrategyDictionaryPanel() {
  StrategyDictionaryPanel* list = m_StrategyDictionaryPanel.Get();
  if (list == nullptr) return;
  // The dictionary button sits on the configuration panel, which is closed before the list opens
  // so that the two do not overlap.
  TryHideSystemConfigPanel();
  RefreshStrategyDictionary();
  OpenRoomPanel(*list, list->CloseButton());
}

void RoomManager::TryHideStrategyDictionaryPanel() {
  StrategyDictionaryPanel* list = m_StrategyDictionaryPanel.Get();
  if (list == nullptr) return;
  CloseRoomPanel(*list, list->CloseButton());
}

void RoomManager::TryControlStrategyDictionary_Right() {
  const int32_t next =
      StrategyDictionaryPaging::Right(m_StrategyDictionaryIndex, m_TalkStrategyBank, GetStrategyUpperLimit());
  // An unchanged index means that there is no further page, so the rows are not built again. The
  // left control does the same at its end.
  if (next == m_StrategyDictionaryIndex) return;
  m_StrategyDictionaryIndex = next;
  RefreshStrategyDictionary();
}

void RoomManager::TryControlStrategyDictionary_Left() {
  const int32_t previous = StrategyDictionaryPaging::Left(m_StrategyDictionaryIndex);
  if (previous == m_StrategyDictionaryIndex) return;
  m_StrategyDictionaryIndex = previous;
  RefreshStrategyDictionary();
}

void RoomManager::RefreshStrategyDictionary() {
  StrategyDictionaryPanel* list = m_StrategyDictionaryPanel.Get();
  if (list == nullptr) return;
  // Combines the bank, the strategies already used, the current page index and the limit into one
  // page of rows with its range text.
  const auto page =
      StrategyDictionaryPaging::Build(m_TalkStrategyBank, ZanthoStaticData::PlayerData().m_UsedStrategyList,
                                      m_StrategyDictionaryIndex, GetStrategyUpperLimit());
  // With no page to show, the range text and the rows stay as they were.
  if (!page) return;
  list->SetRangeText(page->RangeText);
  if (StrategyDictionaryUIHelper* rows = list->List()) rows->RefreshData(page->Items);
}

void RoomManager::TryPressStrategyDictionaryItem(std::string_view name) {
  int number = 0;
  if (ParseWholeNumber(name, number) != NumberParse::Parsed) return;
  // Item names count from 1 and the bank from 0: name 1 gives index 0, and name 0 gives -1 and is
  // refused below. The 64-bit step keeps the subtraction from overflowing for the smallest int.
  const int64_t index = int64_t{number} - 1;
  // Both bounds are needed, since the limit may be larger than the bank. With a limit of 20 and a
  // bank of 30, name 20 opens entry 19 and name 21 does nothing.
  if (index < 0 || index >= GetStrategyUpperLimit() ||
      index >= static_cast<int64_t>(m_TalkStrategyBank.size()))
    return;
  StrategyDictionaryDetailPanel* detail = m_StrategyDictionaryDetail.Get();
  if (detail == nullptr) return;
  // The detail is filled before it becomes visible, so the previous strategy does not show
  // through.
  RefreshStrategyDictionaryDetail(m_TalkStrategyBank[static_cast<std::size_t>(index)]);
  // The list is made transparent rather than closed, so returning needs no new page and keeps the
  // player's place.
  StrategyDictionaryDetailPanel::SetOpaque(m_StrategyDictionaryPanel.Get(), false);
  StrategyDictionaryDetailPanel::SetOpaque(detail, true);
  UiButtonInvokeChain::PushButton(detail->CloseButton());
}

// Reverses TryPressStrategyDictionaryItem: the list becomes opaque, the detail transparent, and
// the detail's close button leaves the chain. The list does not have to be opened again.
void RoomManager::TryReturnStrategyDictionaryList() {
  StrategyDictionaryDetailPanel* detail = m_StrategyDictionaryDetail.Get();
  StrategyDictionaryDetailPanel::SetOpaque(m_StrategyDictionaryPanel.Get(), true);
  StrategyDictionaryDetailPanel::SetOpaque(detail, false);
  if (detail != nullptr) UiButtonInvokeChain::PopSpecifiedButton(detail->CloseButton());
}

void RoomManager::RefreshStrategyDictionaryDetail(const TalkStrategy& strategy) {
  StrategyDictionaryDetailPanel* detail = m_StrategyDictionaryDetail.Get();
  if (detail == nullptr) return;
  // Whether the player has used the strategy is decided by its content key, and ShownText uses
  // that to choose how the title appears.
  const bool revealed = StrategyDictionaryPaging::IsUsed(ZanthoStaticData::PlayerData().m_UsedStrategyList,
                                                         strategy.m_ContentKey);
  detail->SetTitle(
      StrategyDictionaryPaging::ShownText(platform::Localization::Get(strategy.m_ContentKey), revealed));
  detail->SetBasicRecognition(strategy.m_RecognitionBase);
  FollowerListTabHelper* tabs = detail->Tabs();
  // The title and the base value are already set at this point; what is skipped is just the
  // numbers per customer kind.
  if (tabs == nullptr || m_CustomerTemplateData == nullptr) return;
  // Kinds and templates are paired by position: both are in customer kind order.
  const std::vector<std::string>& kinds = CustomerNameList();
  const std::vector<SoapBoxCustomerData>& templates = *m_CustomerTemplateData;
  // Stops at the shorter list, so 5 kinds with 4 templates fill 4 tabs and the fifth keeps its old
  // number.
  for (std::size_t i = 0; i < kinds.size() && i < templates.size(); ++i) {
    const float buff = SoapBoxCalculation::CalculateRecognitionBuff(templates[i], strategy, false, false);
    // Rounds down before the cast, which matters below zero: 12.7 becomes 12, and -0.3 becomes -1
    // where the cast alone would give 0.
    tabs->RefreshNumber(kinds[i], static_cast<int>(std::floor(buff)));
  }
}

// ---- upload ---------------------------------------------------------------------------

void RoomManager::MakeUploadContentPanel() {
  platform::GameObject* object =
      platform::GameObject::Instantiate(UploadContentPanel::CONST_TemplatePath, m_UIRoot.Get());
  UploadContentPanel* panel = object != nullptr ? object->GetComponent<UploadContentPanel>() : nullptr;
  // Set even when the creation failed. The handle is then null, and the next
  // TryShowUploadContentPanel tries again.
  m_UploadContentPanel.Reset(panel);
  if (panel == nullptr) return;
  AddClearRoomPanel(panel);
  BindClick(panel->CloseButton(), &RoomManager::TryHideUploadContentPanel);
  BindClick(panel->ConfirmButton(), &RoomManager::TryConfirmUploadContent);
}

void RoomManager::TryShowUploadContentPanel() {
  if (m_UploadContentPanel.Get() == nullptr) MakeUploadContentPanel();
  if (UploadContentPanel* panel = m_UploadContentPanel.Get()) panel->Show(true);
  TryHideSystemConfigPanel();
}

// Hides the panel without destroying it, so the next showing uses the same object and its button
// bindings.
void RoomManager::TryHideUploadContentPanel() {
  if (UploadContentPanel* panel = m_UploadContentPanel.Get()) panel->Show(false);
}

void RoomManager::TryConfirmUploadContent() {
  UploadContentPanel* panel = m_UploadContentPanel.Get();
  if (panel == nullptr) return;
  // An own copy of the text, since it is moved into the request below and must not depend on the
  // panel afterwards.
  std::string content = panel->ContentText();
  using platform::Localization;
  // An empty text is refused at once and the panel stays open, so the player can go on writing.
  if (content.empty()) {
    ShowRefusalNow(Localization::Get("Room.Message.UploadContentEmpty"));
    return;
  }
  // The routine belongs to the room: when the room closes first, the answer is dropped
  // with it and never reaches a room that is gone.
  StartRoutine(
      UploadContentRequest::StartSendRequest(std::move(content), panel->AuthorText(), [this](bool success) {
        // The outcome is queued as a room event, because the answer can come long after the panel
        // has closed. The last argument carries success or failure along.
        QueueEvent(Localization::Get(success ? "Room.Message.UploadContentSucceed"
                                             : "Room.Message.UploadContentFail"),
                   "", success);
      }));
  // Closes without waiting for the answer, right after the request has been started.
  panel->Show(false);
}

// ---- achievements ---------------------------------------------------------------------

void RoomManager::RefreshAchievementData() {
  // The label is looked up at each refresh instead of being kept in a handle, and a missing root,
  // object or label ends the method without a change.
  platform::GameObject* root = m_UIRoot.Get();
  platform::GameObject* object =
      root != nullptr ? root->Find(RoomAchievement::CONST_AchievementLabelPath) : nullptr;
  platform::Label* label = object != nullptr ? object->GetComponent<platform::Label>() : nullptr;
  if (label == nullptr) return;
  label->SetText(RoomAchievement::AchievementText(ZanthoStaticData::PlayerData().m_PlayerDataAchievement,
                                                  ZanthoStaticData::m_StudySetting));
}

void RoomManager::CheckAchievement() {
  const RoomAchievement::CheckResult result =
      RoomAchievement::CheckAchievement(ZanthoStaticData::PlayerData(), GetStrategyUpperLimit(),
                                        static_cast<int32_t>(m_TalkStrategyBank.size()));
  // Comes before the save on purpose: QueueStrategyUpperLimitMessage also writes the raised limit
  // into the record, so the save below stores it.
  if (result.raisedLimit) QueueStrategyUpperLimitMessage(*result.raisedLimit);
  if (result.save) LoadPlayerData::Save();
}

// Does more than its name says: it sets the new limit in the player record and then queues the
// message. It does not save; CheckAchievement does that when the result asks for it. A value of 30
// replaces (value) in the text with 30.
void RoomManager::QueueStrategyUpperLimitMessage(int32_t value) {
  ZanthoStaticData::PlayerData().SetStrategyUpperLimit(value);
  QueueEvent(ReplacePlaceholder(platform::Localization::Get("Room.Message.StrategyUpperLimit"), "(value)",
                                std::to_string(value)),
             "", true);
}

// For refusals the player should see right after the tap: it shows a toast and plays a sound
// directly, where the upload result goes through QueueEvent.
void RoomManager::ShowRefusalNow(std::string_view text) {
  ShowToast(text);
  PlayDownSound();
}

}  // namespace zantho

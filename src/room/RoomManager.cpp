/*
 * Starts the room and provides the operations its panels share. Start finds the scene's objects
 * first, reads the stored tutorial status, fills the room and then applies the tutorial step for
 * that status, which can show or hide regions. The money label is a view of the player data and is
 * rewritten from it after a change. Messages either wait in a queue or go to the event panel at
 * once with a sound, and the panels enrolled in a list decide whether the room is clear.
 */
#include "room/RoomManager.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoSkillSetting.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Camera.h"
#include "progress/ZanthoPlayerData.h"
#include "room/EventMessagePanel.h"
#include "room/GuidePanel.h"
#include "room/IntroductionPanel.h"
#include "room/RoomFind.h"
#include "room/RoomTutorialIntroduction.h"
#include "ui/SceneFind.h"
#include "ui/UiPanelHelper.h"

#include <algorithm>

namespace zantho {

namespace {

// The room regions that the tutorial steps show and hide.
constexpr std::string_view CONST_BedPath = "Room/RoomRegion/Background/Bed";
constexpr std::string_view CONST_DeskPath = "Room/RoomRegion/Background/Computer";
constexpr std::string_view CONST_BookShelfPath = "Room/RoomRegion/Background/BookShelf";
constexpr std::string_view CONST_WardrobePath = "Room/RoomRegion/Background/Wardrobe";
constexpr std::string_view CONST_GoToConsultPath = "Room/RoomRegion/ButtomZone/Grid/GoToConsult";
constexpr std::string_view CONST_FollowerInfoPath = "Room/RoomRegion/ButtomZone/Grid/FollowerInfoButton";

void ShowRegion(const platform::GameObject& root, std::string_view path, RoomRegionShown shown) {
  // AsInScene is a third state: the region keeps whatever visibility it has.
  if (shown == RoomRegionShown::AsInScene) return;
  if (platform::GameObject* region = root.Find(path)) region->SetActive(shown == RoomRegionShown::Shown);
}

}  // namespace

const std::vector<std::string>& RoomManager::CustomerNameList() { return ZanthoStaticData::CustomerNames(); }

void RoomManager::Fields(platform::FieldVisitor& v) {
  Behaviour::Fields(v);
  v("m_UIRoot", m_UIRoot);
  v("m_PlayerDataCamera", m_PlayerDataCamera);
}

void RoomManager::Methods(platform::MethodList& m) {
  FrameMethods(m);
  TravelMethods(m);
  StudyMethods(m);
  SkillsMethods(m);
  FollowersMethods(m);
  WorldMethods(m);
  EventsMethods(m);
}

// The room's start sequence; the steps of the study, skill, follower and world panels
// take their places between these.
void RoomManager::Start() {
  FindSceneObjects();
  FindStudyObjects();
  SetupSkillPanel();
  FindFollowerObjects();
  SetupWorldPanels();
  FindEventsObjects();
  // Must come before RunTutorialIntroductionStep, which picks its step by the status read here.
  ReadTutorialStatus();
  SetupRoomItemsAndWardrobe();
  LoadTalkStrategyBank();
  if (!ZanthoSkillSetting::EnsureSkillSetting()) platform::Log::Error("InitializeSkillSetting() load fail");
  InitializeRoomBookShelf();
  InitializeRoomFollowerIdols();
  InitializeRoomCalander();
  InitializeStudySetting();
  InitializeExistForbidden();
  RefreshUIData();
  RunTutorialIntroductionStep();
  CheckAndShowRoomObjects();
  CheckAndInitializeStudyAmount();
  // Tested after the tutorial step because that step can itself set the flag.
  if (m_HasPassedTutoria) CheckAchievement();
  StartRoutine(StartCheckEvent());
  // Every session sets the flag when it starts; the steps above read it as "just back from
  // the street". It reaches storage with the next save.
  ZanthoStaticData::PlayerData().VisitedSoapBox = false;
}

void RoomManager::FindSceneObjects() {
  platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) {
    platform::Log::Error("RoomManager null == m_UIRoot");
    // Start carries on after this return, so later steps can meet unset references and have to
    // test them.
    return;
  }
  m_MoneyValue.Reset(RoomFind<platform::Label>(*root, CONST_MoneyValuePath, "null == moneyValue"));
  // Searched from this object, not from the interface root.
  m_AudioPlayer.Reset(
      SceneFind::ComponentFind<platform::AudioSource>(&GetGameObject(), CONST_AudioPlayerPath));
  FindFrameObjects(*root);
  FindTravelObjects(*root);
}

void RoomManager::ReadTutorialStatus() {
  // Nothing stored reads as 0, which leaves the tutorial unfinished; -1 marks it as passed.
  m_TutorialStatus =
      platform::KeyValueStore::Current().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 0);
  if (m_TutorialStatus == -1) m_HasPassedTutoria = true;
}

void RoomManager::RunTutorialIntroductionStep() {
  const RoomTutorialIntroduction& step = TutorialIntroductionFor(m_TutorialStatus);
  if (const platform::GameObject* root = m_UIRoot.Get()) {
    // The two bottom buttons share one setting, so a step cannot show one without the other.
    ShowRegion(*root, CONST_GoToConsultPath, step.BottomButtons);
    ShowRegion(*root, CONST_FollowerInfoPath, step.BottomButtons);
    ShowRegion(*root, CONST_BedPath, step.Bed);
    ShowRegion(*root, CONST_DeskPath, step.Desk);
    ShowRegion(*root, CONST_BookShelfPath, step.Bookshelf);
    ShowRegion(*root, CONST_WardrobePath, step.Wardrobe);
  }
  // An empty mark name leaves the guide as it is.
  if (GuidePanel* guide = m_GuidePanel.Get(); guide != nullptr && !step.GuideMark.empty())
    guide->ShowMark(step.GuideMark);
  if (IntroductionPanel* introduction = m_IntroductionPanel.Get())
    introduction->SetDescription(platform::Localization::Get(step.TextKey));
  // The new status goes to storage only. m_TutorialStatus is not changed here, so TutorialStatus()
  // still names the step just applied.
  if (step.Store) {
    platform::KeyValueStore::Current().SetIntNow(ZanthoConstant::PrefsKey_IsPassedFirstBattle, *step.Store);
  }
  m_IsGoToConsultInSkillPanelOpenedByTutorial = step.AllowsConsultShortcut;
  // Only raised here: a step without PassesTutorial does not take back a flag set by
  // ReadTutorialStatus.
  if (step.PassesTutorial) m_HasPassedTutoria = true;
}

// Takes the new total, not a difference: with 300 held, a purchase of 50 passes 250. The change is
// made to the player data in memory; nothing here saves it.
void RoomManager::UpdateMoney(int32_t value) {
  ZanthoStaticData::PlayerData().Money = value;
  RefreshUIData();
}

void RoomManager::RefreshUIData() {
  if (platform::Label* label = m_MoneyValue.Get())
    label->SetText(std::to_string(ZanthoStaticData::PlayerData().Money));
}

void RoomManager::QueueEvent(std::string title, std::string item, bool positive) {
  m_EventQueue.push_back(EventData{std::move(title), std::move(item), positive});
}

void RoomManager::ShowEventPanel(std::string_view title, std::string_view item, bool positive) {
  EventMessagePanel* panel = EnsureEventPanel();
  // Without a panel the sound is skipped too.
  if (panel == nullptr) return;
  panel->ShowMessage(title, item);
  if (positive) {
    PlaySuccessSound();
  } else {
    PlayDownSound();
  }
}

void RoomManager::HideEventPanel() {
  if (EventMessagePanel* panel = m_EventMessagePanel.Get()) panel->HideMessage();
}

void RoomManager::ShowToast(std::string_view text) {
  platform::GameObject* root = m_UIRoot.Get();
  platform::GameObject* toast = root != nullptr ? root->Find("ToastMessage") : nullptr;
  if (toast == nullptr) return;
  // The text is set before the toast is activated, so it does not appear with the previous
  // message. A toast without a label is still shown.
  if (platform::GameObject* label = toast->Find("Text")) {
    if (platform::Label* widget = label->GetComponent<platform::Label>()) widget->SetText(std::string(text));
  }
  toast->SetActive(true);
}

void RoomManager::PlaySuccessSound() {
  if (platform::AudioSource* audio = m_AudioPlayer.Get()) audio->PlayOneShot(CONST_SuccessClip);
}

void RoomManager::PlayDownSound() {
  if (platform::AudioSource* audio = m_AudioPlayer.Get()) audio->PlayOneShot(CONST_DownClip);
}

void RoomManager::BindClick(platform::Button* button, void (RoomManager::*operation)()) {
  // Each call adds another handler, so binding the same operation twice would run it twice per
  // click.
  if (button != nullptr) button->Clicked().Add(*this, [this, operation] { (this->*operation)(); });
}

void RoomManager::AddClearRoomPanel(UiPanelHelper* panel) {
  if (panel != nullptr) m_ClearRoomPanels.emplace_back(panel);
}

bool RoomManager::IsInClearRoom() const {
  // True while no panel is enrolled. A panel that is gone counts as hidden, while one still fading
  // at alpha 0.2 counts as showing, so the room is clear only once the fade has reached 0.
  return std::all_of(m_ClearRoomPanels.begin(), m_ClearRoomPanels.end(),
                     [](const platform::Weak<UiPanelHelper>& panel) {
                       const UiPanelHelper* helper = panel.Get();
                       return helper == nullptr || helper->PanelAlpha() <= 0.0f;
                     });
}

}  // namespace zantho

#include "room/RoomManager.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/world/AudioSource.h"
#include "progress/ZanthoPlayerData.h"
#include "ui/SceneFind.h"
#include "ui/UiPanelHelper.h"

#include <algorithm>

namespace zantho {

const std::vector<std::string>& RoomManager::CustomerNameList() { return ZanthoStaticData::CustomerNames(); }

void RoomManager::Fields(platform::FieldVisitor& v) {
  Behaviour::Fields(v);
  v("m_UIRoot", m_UIRoot);
}

void RoomManager::Methods(platform::MethodList& m) { WorldMethods(m); }

void RoomManager::Start() {
  FindSceneObjects();
  SetupWorldPanels();
  ReadTutorialStatus();
  LoadTalkStrategyBank();
  InitializeRoomCalander();
  RefreshUIData();
  if (m_HasPassedTutoria) CheckAchievement();
  // Every session sets the flag when it starts; the steps above read it as "just back from
  // the street". It reaches storage with the next save.
  ZanthoStaticData::PlayerData().VisitedSoapBox = false;
}

void RoomManager::FindSceneObjects() {
  platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) {
    platform::Log::Error("RoomManager null == m_UIRoot");
    return;
  }
  platform::GameObject* money = root->Find(CONST_MoneyValuePath);
  if (money == nullptr) platform::Log::Error("null == moneyValue");
  m_MoneyValue.Reset(money != nullptr ? money->GetComponent<platform::Label>() : nullptr);
  m_AudioPlayer.Reset(
      SceneFind::ComponentFind<platform::AudioSource>(&GetGameObject(), CONST_AudioPlayerPath));
}

void RoomManager::ReadTutorialStatus() {
  m_TutorialStatus =
      platform::KeyValueStore::Current().GetInt(ZanthoConstant::PrefsKey_IsPassedFirstBattle, 0);
  if (m_TutorialStatus == -1) m_HasPassedTutoria = true;
}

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

void RoomManager::ShowToast(std::string_view text) {
  platform::GameObject* root = m_UIRoot.Get();
  platform::GameObject* toast = root != nullptr ? root->Find("ToastMessage") : nullptr;
  if (toast == nullptr) return;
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

void RoomManager::AddClearRoomPanel(UiPanelHelper* panel) {
  if (panel != nullptr) m_ClearRoomPanels.emplace_back(panel);
}

bool RoomManager::IsInClearRoom() const {
  return std::all_of(m_ClearRoomPanels.begin(), m_ClearRoomPanels.end(),
                     [](const platform::Weak<UiPanelHelper>& panel) {
                       const UiPanelHelper* helper = panel.Get();
                       return helper == nullptr || helper->PanelAlpha() <= 0.0f;
                     });
}

}  // namespace zantho

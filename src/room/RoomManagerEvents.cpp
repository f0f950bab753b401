// The room's events and what the room receives: the event check of each visit, the
// forbidden marks and their panel, the niche, the notebook, and the room items with their
// received and description panels. The panels are thin; the events are in RoomEvents.

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "progress/LoadPlayerData.h"
#include "progress/LocalTicks.h"
#include "progress/ZanthoPlayerData.h"
#include "room/NichePanel.h"
#include "room/RemoveForbiddenPanel.h"
#include "room/RoomEvents.h"
#include "room/RoomFind.h"
#include "room/RoomItemDescriptionPanel.h"
#include "room/RoomItemReceivedPanelHelper.h"
#include "room/RoomItems.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"
#include "startup/LoadingSetting.h"
#include "startup/SceneNames.h"
#include "ui/ReplacePlaceholder.h"

#include <string>

namespace zantho {

namespace {

// Restores and changes what the room holds between visits: owned items, forbidden marks, the niche
// and the notebook, with the panels their clicks open. FindEventsObjects has to run first, because
// the other methods work through the handles it fills and do nothing when the one they need is
// empty. The player record is the shared state: the setup methods read it to decide what is
// visible, while granting an item, adding a mark or removing the niche changes it. StartCheckEvent
// waits for a clear room, then draws at most one event and hands it to RoomEvents together with
// this manager.
constexpr std::string_view CONST_NichePath = "Room/RoomRegion/Background/Niche";
constexpr std::string_view CONST_NotebookPath = "Room/RoomRegion/Background/Notebook";
constexpr std::string_view CONST_RemoveForbiddenPanelPath = "RemoveForbiddenPanel";
constexpr std::string_view CONST_RoomItemReceivedPanelPath = "RoomItemReceivedPanel";
constexpr std::string_view CONST_RoomItemDescriptionPanelPath = "RoomItemDescriptionPanel";
constexpr std::string_view LOCALIZEKEY_RemoveNiche = "Room.Message.RemoveNiche";
constexpr float CONST_EventCheckRetrySec = 1.0f;

}  // namespace

// The strings are the registered names and do not follow a rename of the member functions, so a
// spelling such as TryShowNichMenu has to stay the same for whoever calls by name.
// TryShowItemDescription is the one entry here that takes an argument, the item key.
void RoomManager::EventsMethods(platform::MethodList& m) {
  m("TryShowRemoveForbiddenPanel", [this] { TryShowRemoveForbiddenPanel(); });
  m("TryHideRemoveForbiddenPanel", [this] { TryHideRemoveForbiddenPanel(); });
  m("TryConfirmAnswerQuestion", [this] { TryConfirmAnswerQuestion(); });
  m("TryConfirmWatchAdvertisement", [this] { TryConfirmWatchAdvertisement(); });
  m("TryShowNichMenu", [this] { TryShowNichMenu(); });
  m("TryHideNichMenu", [this] { TryHideNichMenu(); });
  m("TryConfirmRemoveNiche", [this] { TryConfirmRemoveNiche(); });
  m("TryOpenRoomReceivedItem", [this] { TryOpenRoomReceivedItem(); });
  m("TryHideRoomItemReceivedPanel", [this] { TryHideRoomItemReceivedPanel(); });
  m("TryShowItemDescription", [this](std::string_view key) { TryShowItemDescription(key); });
  m("TryHideItemDescription", [this] { TryHideItemDescription(); });
}

// A panel counts as present when its object carries the expected component; otherwise its handle
// is empty and its buttons are not bound. The niche panel is not looked up here, since
// EnsureNichePanel makes it at first use.
void RoomManager::FindEventsObjects() {
  const platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) return;
  m_ItemParent.Reset(RoomFindObject(*root, RoomItems::CONST_ItemParentPath, "null == itemParent"));
  m_Niche.Reset(root->Find(CONST_NichePath));
  m_Notebook.Reset(root->Find(CONST_NotebookPath));

  RemoveForbiddenPanel* remove =
      platform::ComponentOn<RemoveForbiddenPanel>(root->Find(CONST_RemoveForbiddenPanelPath));
  m_RemoveForbiddenPanel.Reset(remove);
  AddClearRoomPanel(remove);
  if (remove != nullptr) {
    // The advertisement choice is hidden from the start because TryConfirmWatchAdvertisement does
    // nothing; the confirm button leads to the examination.
    remove->HideWatchAdvertisement();
    BindClick(remove->ConfirmButton(), &RoomManager::TryConfirmAnswerQuestion);
    BindClick(remove->CloseButton(), &RoomManager::TryHideRemoveForbiddenPanel);
  }
  RoomItemReceivedPanelHelper* received =
      platform::ComponentOn<RoomItemReceivedPanelHelper>(root->Find(CONST_RoomItemReceivedPanelPath));
  m_RoomItemReceivedPanel.Reset(received);
  AddClearRoomPanel(received);
  if (received != nullptr) {
    BindClick(received->CoverButton(), &RoomManager::TryOpenRoomReceivedItem);
    BindClick(received->CloseButton(), &RoomManager::TryHideRoomItemReceivedPanel);
  }
  RoomItemDescriptionPanel* description =
      platform::ComponentOn<RoomItemDescriptionPanel>(root->Find(CONST_RoomItemDescriptionPanelPath));
  m_RoomItemDescriptionPanel.Reset(description);
  AddClearRoomPanel(description);
  if (description != nullptr) BindClick(description->CloseButton(), &RoomManager::TryHideItemDescription);
}

// The order matters: InitializeRoomItems hides the children of the item parent and shows the owned
// ones, so the random draw comes second or its result could be overwritten.
void RoomManager::SetupRoomItemsAndWardrobe() {
  InitializeRoomItems();
  InitializeRoomRandomItems();
}

void RoomManager::CheckAndShowRoomObjects() {
  CheckAndShowRoomReceivedItem();
  CheckAndShowRoomNiche();
  CheckAndShowRoomNotebook();
}

// Until the tutorial is passed neither the items nor the parent's fade is touched. After that the
// method hides all children and turns on the recorded ones, so the scene's own starting state does
// not matter.
void RoomManager::InitializeRoomItems() {
  platform::GameObject* parent = m_ItemParent.Get();
  if (parent == nullptr || !m_HasPassedTutoria) return;
  for (platform::GameObject* item : parent->Children()) {
    item->SetActive(false);
    if (platform::Button* button = item->GetComponent<platform::Button>()) {
      // The child's name doubles as the item key: the click passes it to the description, and the
      // loop below finds owned items by the same string.
      button->Clicked().Add(*this, [this, key = item->Name()] { TryShowItemDescription(key); });
    }
  }
  // An owned key with no child of that name is passed over and stays in the record.
  for (const ReceivedRoomData& owned : ZanthoStaticData::PlayerData().GetHaveGotRoomItems()) {
    if (platform::GameObject* item = parent->Find(owned.Key)) item->SetActive(true);
  }
  if (platform::Panel* fade = parent->GetComponent<platform::Panel>()) fade->SetAlpha(1.0f);
}

void RoomManager::InitializeRoomRandomItems() {
  platform::GameObject* parent = m_ItemParent.Get();
  if (parent == nullptr || !m_HasPassedTutoria) return;
  platform::GameObject* wardrobe = parent->Find(RoomItems::CONST_RandomItemName);
  // The comparison is strict. If the threshold were 70, a roll of 70 would hide the object and 71
  // would show it.
  if (wardrobe != nullptr)
    wardrobe->SetActive(platform::Random::Range(0, 100) > RoomItems::CONST_RandomItemShownAbove);
}

// Rebuilds the marks through MakeForbiddenMark and not AddForbiddenMark, which would append to the
// very vector this loop walks, invalidating the iteration and storing the mark twice.
void RoomManager::InitializeExistForbidden() {
  platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) return;
  for (const ForbiddenData& data : ZanthoStaticData::PlayerData().m_CurrentForbiddens) {
    // A record from an older layout may name an object the room no longer has: that mark
    // is left out of this visit, and the record keeps it until the examination clears it.
    if (root->Find(data.Path) == nullptr) {
      platform::Log::Warning("InitializeExistForbidden() no object at " + data.Path +
                             ": the mark is skipped");
      continue;
    }
    // A path that already has its mark is left alone, so a repeated call adds neither a second
    // mark nor a second click binding.
    if (m_ForbiddenMarks.CheckIsActive(data.Path)) continue;
    MakeForbiddenMark(data);
  }
}

// Makes the visible mark without touching the record. False means there was no UI root or no mark
// was generated, and AddForbiddenMark then stores nothing.
bool RoomManager::MakeForbiddenMark(const ForbiddenData& data) {
  platform::GameObject* root = m_UIRoot.Get();
  platform::GameObject* mark = root != nullptr ? m_ForbiddenMarks.GenerateForbiddenAt(*root, data) : nullptr;
  if (mark == nullptr) return false;
  BindClick(mark->GetComponent<platform::Button>(), &RoomManager::TryShowRemoveForbiddenPanel);
  return true;
}

// The object comes first and the record second, so a mark that could not be made is not recorded.
// Save is not called here; writing the record out is left to the caller.
bool RoomManager::AddForbiddenMark(const ForbiddenData& data) {
  if (!MakeForbiddenMark(data)) return false;
  ZanthoStaticData::PlayerData().m_CurrentForbiddens.push_back(data);
  return true;
}

// Grants at most one item per call, however many are due: with ReadyToReceiveRoomItemNum at 3, one
// item is given and 2 remain for later calls.
void RoomManager::CheckAndShowRoomReceivedItem() {
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  if (!m_HasPassedTutoria || !record.VisitedSoapBox || record.ReadyToReceiveRoomItemNum < 1) return;
  std::vector<ReceivedRoomData>& owned = record.GetHaveGotRoomItems();
  const std::optional<std::string> item = RoomItems::ChooseItemToReceive(owned);
  // With nothing to choose, the method leaves before the count is lowered, so the pending item
  // stays due.
  if (!item) return;
  // owned is a reference, so this adds to the record's list itself. The ticks stored here reach
  // DescriptionText later, along with the current ticks of that moment.
  owned.push_back(ReceivedRoomData{*item, CurrentLocalTicks()});
  // Remembered for TryOpenRoomReceivedItem, which runs on a later click and receives no key.
  m_JustReceivedItem = *item;
  --record.ReadyToReceiveRoomItemNum;
  if (platform::GameObject* parent = m_ItemParent.Get()) {
    if (platform::GameObject* shown = parent->Find(*item)) shown->SetActive(true);
  }
  // Saved before the panel opens, so the item and the lowered count are kept together even if the
  // player leaves without lifting the cover.
  LoadPlayerData::Save();
  PlaySuccessSound();
  if (RoomItemReceivedPanelHelper* panel = m_RoomItemReceivedPanel.Get()) {
    panel->SetItemSprite(*item);
    // The sprite is already in place under the cover, and the first title gets no item name; the
    // name is filled in when the cover is clicked.
    panel->ShowCover(true);
    panel->UpdateTitle(platform::Localization::Get(RoomItems::LOCALIZEKEY_Received));
    panel->Show(true);
  }
}

// Second step of the received panel. The item was granted and saved before the panel appeared, so
// this changes the display alone and a repeated click gives nothing more.
void RoomManager::TryOpenRoomReceivedItem() {
  RoomItemReceivedPanelHelper* panel = m_RoomItemReceivedPanel.Get();
  if (panel == nullptr) return;
  panel->UpdateTitle(ReplacePlaceholder(platform::Localization::Get(RoomItems::LOCALIZEKEY_Opened), "(item)",
                                        RoomItems::DisplayName(m_JustReceivedItem)));
  panel->ShowCover(false);
}

void RoomManager::TryHideRoomItemReceivedPanel() {
  if (RoomItemReceivedPanelHelper* panel = m_RoomItemReceivedPanel.Get())
    CloseRoomPanel(*panel, panel->CloseButton());
}

void RoomManager::TryShowItemDescription(std::string_view key) {
  RoomItemDescriptionPanel* panel = m_RoomItemDescriptionPanel.Get();
  if (panel == nullptr) return;
  // The text is worked out at each opening from the owned list and the current ticks, so it can
  // differ between two openings of the same item.
  panel->SetItem(key, RoomItems::DescriptionText(key, ZanthoStaticData::PlayerData().GetHaveGotRoomItems(),
                                                 CurrentLocalTicks()));
  OpenRoomPanel(*panel, panel->CloseButton());
}

void RoomManager::TryHideItemDescription() {
  if (RoomItemDescriptionPanel* panel = m_RoomItemDescriptionPanel.Get())
    CloseRoomPanel(*panel, panel->CloseButton());
}

// The recorded flag decides visibility, and the click is bound just when the niche is shown.
void RoomManager::CheckAndShowRoomNiche() {
  platform::GameObject* niche = m_Niche.Get();
  if (niche == nullptr) return;
  const bool shown = ZanthoStaticData::PlayerData().IsShowNiche;
  niche->SetActive(shown);
  if (shown) BindClick(niche->GetComponent<platform::Button>(), &RoomManager::TryShowNichMenu);
}

void RoomManager::CheckAndShowRoomNotebook() {
  platform::GameObject* notebook = m_Notebook.Get();
  if (notebook == nullptr) return;
  notebook->SetActive(m_HasPassedTutoria);
  if (m_HasPassedTutoria)
    BindClick(notebook->GetComponent<platform::Button>(), &RoomManager::TryShowUploadContentPanel);
}

// Returns the existing panel, or makes one, binds its buttons and remembers it. Null means there
// was no UI root or the template lacked the component; nothing is remembered then, so the next
// call tries again.
NichePanel* RoomManager::EnsureNichePanel() {
  if (NichePanel* panel = m_NichePanel.Get()) return panel;
  platform::GameObject* root = m_UIRoot.Get();
  platform::GameObject* made =
      root != nullptr ? platform::GameObject::Instantiate(NichePanel::CONST_Template, root) : nullptr;
  NichePanel* panel = platform::ComponentOn<NichePanel>(made);
  if (panel == nullptr) return nullptr;
  m_NichePanel.Reset(panel);
  AddClearRoomPanel(panel);
  BindClick(panel->CloseButton(), &RoomManager::TryHideNichMenu);
  BindClick(panel->ConfirmButton(), &RoomManager::TryConfirmRemoveNiche);
  return panel;
}

void RoomManager::TryShowNichMenu() {
  if (!ZanthoStaticData::PlayerData().IsShowNiche) return;
  if (NichePanel* panel = EnsureNichePanel()) panel->Show(true);
}

// Reads the handle directly instead of calling EnsureNichePanel, so hiding does not create a
// panel.
void RoomManager::TryHideNichMenu() {
  if (NichePanel* panel = m_NichePanel.Get()) panel->Show(false);
}

void RoomManager::TryConfirmRemoveNiche() {
  ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  // The niche goes at the end of the frame: a second press before then pays nothing.
  if (!record.IsShowNiche) return;
  if (NichePanel* panel = m_NichePanel.Get()) platform::GameObject::Destroy(panel->GetGameObject());
  if (platform::GameObject* niche = m_Niche.Get()) platform::GameObject::Destroy(*niche);
  // Cleared before the payment, this flag is what turns back both a second confirmation and a new
  // TryShowNichMenu.
  record.IsShowNiche = false;
  record.CreateBasicFollowerFromZero();
  // UpdateMoney is given the new total and not the difference: with 500 in hand and a reward of
  // 200 it would receive 700.
  UpdateMoney(record.Money + ZanthoConstant::CONST_RemoveNicheMoney);
  // Has to follow CreateBasicFollowerFromZero, because the idols are switched on or off by the
  // follower numbers in the record.
  InitializeRoomFollowerIdols();
  LoadPlayerData::Save();
  QueueEvent(ReplacePlaceholder(platform::Localization::Get(LOCALIZEKEY_RemoveNiche), "(money)",
                                std::to_string(ZanthoConstant::CONST_RemoveNicheMoney)),
             "", true);
}

void RoomManager::TryShowRemoveForbiddenPanel() {
  if (RemoveForbiddenPanel* panel = m_RemoveForbiddenPanel.Get()) panel->Show(true);
}

void RoomManager::TryHideRemoveForbiddenPanel() {
  if (RemoveForbiddenPanel* panel = m_RemoveForbiddenPanel.Get()) panel->Show(false);
}

// The mark and its record entry stay as they are here; this just closes the panel and moves to the
// examination scene.
void RoomManager::TryConfirmAnswerQuestion() {
  TryHideRemoveForbiddenPanel();
  platform::SceneManager::LoadScene(LoadingSetting::OpenableScene(CONST_SceneStrategyExamination));
}

// There is no advertisement to watch: the examination is the one way to remove a mark.
void RoomManager::TryConfirmWatchAdvertisement() {}

// Runs once per start and ends after one draw. An unfinished tutorial ends it without a retry,
// while an open panel merely delays it, with a new look every CONST_EventCheckRetrySec seconds.
platform::Routine RoomManager::StartCheckEvent() {
  co_await platform::WaitFrames(1);
  if (!CheckIsOverTutorial()) {
    platform::Log::Warning("false == CheckIsOverTutorial");
    co_return;
  }
  while (!IsInClearRoom()) co_await platform::WaitSeconds(CONST_EventCheckRetrySec);
  // The niche flag is read after the wait, so a niche removed in the meantime is taken into
  // account. An empty result means this visit gets no event from the draw.
  if (const std::optional<RoomEvent> event =
          RoomEventDraw::DrawEvent(ZanthoStaticData::PlayerData().IsShowNiche))
    TryTriggerEvent(*event);
}

void RoomManager::TryTriggerEvent(RoomEvent event) { RoomEvents::TryTriggerEvent(*this, event); }

}  // namespace zantho

// The room's follower operations: the follower panel and the information panel, the idols
// standing in the room, and the trader with its trade panel.

#include "data/ZanthoStaticData.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoPlayerData.h"
#include "room/FollowerInfoPanel.h"
#include "room/FollowerMarketTrade.h"
#include "room/FollowerMarketTradePanel.h"
#include "room/FollowerPanel.h"
#include "room/RoomManager.h"
#include "ui/ReplacePlaceholder.h"

namespace zantho {
namespace {

// Runs the follower side of the room: selecting and viewing followers, showing an idol for each
// kind the player has, and trading one kind for another with the merchant. The follower and
// information panels are found in the scene and given this manager, while the trade panel is made
// on first use. The current trade offer lives in that panel: every button reads it, lets
// FollowerMarketTrade compute a new one and shows the result. The player record changes when a
// trade is confirmed, and it is saved at once.
constexpr std::string_view CONST_FollowerPanelPath = "FollowerPanel";
constexpr std::string_view CONST_FollowerInfoPanelPath = "FollowerInfoPanel";
constexpr std::string_view CONST_FollowerIdolParentPath = "Room/RoomRegion/Background/FollowerIdolParent";
constexpr std::string_view CONST_FollowerMarketMerchantPath =
    "Room/RoomRegion/Background/FollowerMarketMerchant";
constexpr std::string_view CONST_FollowerMarketTradePanelTemplate = "Room/FollowerMarketTradePanel";
constexpr std::string_view CONST_TradeCompleteKey = "Room.Message.FollwerTraderComplete";
constexpr std::string_view CONST_CustomerDisplayNamePrefix = "CustomerDisplayName.";

// Redraws the trade panel with the offer changed; nothing before the panel is made.
template <class Change>
void ChangeOffer(const FollowerMarketTradePanel* panel, Change change) {
  // The manager keeps no copy of the offer, so what the panel reads back is the one source for the
  // next change and for the final trade.
  if (panel != nullptr) panel->ShowOffer(change(panel->ReadOffer()));
}

}  // namespace

// The registered names carry the same spelling as the members, Follwer included; a caller by name
// has to match it exactly.
void RoomManager::FollowersMethods(platform::MethodList& m) {
  m("TryShowFollwerPanel", [this] { TryShowFollwerPanel(); });
  m("TryHideFollwerPanel", [this] { TryHideFollwerPanel(); });
  m("TrySelectFollower", [this](std::string_view kind) { TrySelectFollower(kind); });
  m("TryShowFollowerInfoPanel", [this] { TryShowFollowerInfoPanel(); });
  m("TryCloseFollowerInfoPanel", [this] { TryCloseFollowerInfoPanel(); });
  m("ShowFollowerMarketMerchant", [this] { ShowFollowerMarketMerchant(); });
  m("TryShowFollowerMarketTradePanel", [this] { TryShowFollowerMarketTradePanel(); });
  m("TryHideFollowerMarketTradePanel", [this] { TryHideFollowerMarketTradePanel(); });
  m("TryConfirmFollowerMarketTrade", [this] { TryConfirmFollowerMarketTrade(); });
}

// Setup passes this manager to both panels, so it belongs before any Open, Close or SelectKind.
// The trade panel is absent here because StartMakeFollowerMarketTradePanel creates it.
void RoomManager::FindFollowerObjects() {
  const platform::GameObject* root = m_UIRoot.Get();
  if (root == nullptr) return;
  m_FollowerPanel.Reset(platform::ComponentOn<FollowerPanel>(root->Find(CONST_FollowerPanelPath)));
  if (FollowerPanel* panel = m_FollowerPanel.Get()) panel->Setup(*this);
  m_FollowerInfoPanel.Reset(
      platform::ComponentOn<FollowerInfoPanel>(root->Find(CONST_FollowerInfoPanelPath)));
  if (FollowerInfoPanel* panel = m_FollowerInfoPanel.Get()) panel->Setup(*this);
  m_FollowerIdolParent.Reset(root->Find(CONST_FollowerIdolParentPath));
  m_FollowerMarketMerchant.Reset(root->Find(CONST_FollowerMarketMerchantPath));
}

void RoomManager::TryShowFollwerPanel() {
  if (FollowerPanel* panel = m_FollowerPanel.Get()) panel->Open();
}

void RoomManager::TryHideFollwerPanel() {
  if (FollowerPanel* panel = m_FollowerPanel.Get()) panel->Close();
}

void RoomManager::TrySelectFollower(std::string_view kind) {
  if (FollowerPanel* panel = m_FollowerPanel.Get()) panel->SelectKind(kind);
}

// Gives an empty string when there is no panel. TryGoToConsult stores the result unchecked as the
// consultation prefab name, so the empty value travels on to there.
std::string RoomManager::SelectedFollowerKind() const {
  const FollowerPanel* panel = m_FollowerPanel.Get();
  return panel != nullptr ? panel->SelectedFollowerKind() : std::string();
}

void RoomManager::TryShowFollowerInfoPanel() {
  if (FollowerInfoPanel* panel = m_FollowerInfoPanel.Get()) panel->Open();
}

void RoomManager::TryCloseFollowerInfoPanel() {
  if (FollowerInfoPanel* panel = m_FollowerInfoPanel.Get()) panel->Close();
}

// Idols are handled at tutorial status 4 or once the tutorial is passed; in other states the
// parent's children and fade stay untouched. TryConfirmRemoveNiche calls this again after it
// changes the followers.
void RoomManager::InitializeRoomFollowerIdols() {
  platform::GameObject* parent = m_FollowerIdolParent.Get();
  if (parent == nullptr || !(m_TutorialStatus == 4 || m_HasPassedTutoria)) return;
  const ZanthoPlayerData& record = ZanthoStaticData::PlayerData();
  for (const std::string& kind : CustomerNameList()) {
    // The child's name must equal the kind. The flag is set both ways, so a repeated call also
    // hides an idol whose number has dropped: 1 shows it, 0 hides it.
    if (platform::GameObject* idol = parent->Find(kind)) idol->SetActive(record.GetFollowerNumber(kind) >= 1);
  }
  if (platform::Panel* fade = parent->GetComponent<platform::Panel>()) fade->SetAlpha(1.0f);
}

// Makes the merchant visible; a completed trade hides it again, so this is needed before each
// further trade by way of the merchant.
void RoomManager::ShowFollowerMarketMerchant() {
  if (platform::GameObject* merchant = m_FollowerMarketMerchant.Get()) merchant->SetActive(true);
}

FollowerMarketTradePanel* RoomManager::GetFollowerMarketTradePanel() const {
  return m_FollowerMarketTradePanel.Get();
}

// An existing panel is refreshed before it is shown, because the followers may have changed since
// it was last open. Without one, the routine makes it, unless an earlier press has already started
// that.
void RoomManager::TryShowFollowerMarketTradePanel() {
  if (FollowerMarketTradePanel* panel = m_FollowerMarketTradePanel.Get()) {
    RefreshFollowerMarketTradePanelContent();
    panel->Show(true);
    return;
  }
  if (!m_IsMakingFollowerMarketTradePanel) StartRoutine(StartMakeFollowerMarketTradePanel());
}

// Makes the panel, binds its buttons, waits a frame and then fills and shows it. The handle is set
// only when the component was found, so a failed attempt shows nothing.
platform::Routine RoomManager::StartMakeFollowerMarketTradePanel() {
  // Stays true across the frame's wait, so a second press in that time cannot start another
  // creation. It is cleared on failure too, which lets a later press try again.
  m_IsMakingFollowerMarketTradePanel = true;
  platform::GameObject* made =
      platform::GameObject::Instantiate(CONST_FollowerMarketTradePanelTemplate, m_UIRoot.Get());
  FollowerMarketTradePanel* panel =
      made != nullptr ? made->GetComponent<FollowerMarketTradePanel>() : nullptr;
  if (panel != nullptr) {
    BindClick(panel->CloseButton(), &RoomManager::TryHideFollowerMarketTradePanel);
    BindClick(panel->GetConfirmButton(), &RoomManager::TryConfirmFollowerMarketTrade);
    BindClick(panel->GetSourceIconUpButton(), &RoomManager::TryPressFollowerMarketSourceIconUp);
    BindClick(panel->GetSourceIconDownButton(), &RoomManager::TryPressFollowerMarketSourceIconDown);
    BindClick(panel->GetSourceNumberUpButton(), &RoomManager::TryPressFollowerMarketSourceNumberUp);
    BindClick(panel->GetSourceNumberDownButton(), &RoomManager::TryPressFollowerMarketSourceNumberDown);
    BindClick(panel->GetTargetIconUpButton(), &RoomManager::TryPressFollowerMarketTargetIconUp);
    BindClick(panel->GetTargetIconDownButton(), &RoomManager::TryPressFollowerMarketTargetIconDown);
    m_FollowerMarketTradePanel.Reset(panel);
    // Registered with the other panels that count against a clear room, so the idle highlight and
    // queued messages hold back while it is open.
    AddClearRoomPanel(panel);
  }
  co_await platform::WaitFrames(1);
  m_IsMakingFollowerMarketTradePanel = false;
  // The handle is asked again after the wait instead of reusing the local pointer, since the panel
  // may have gone in that frame.
  if (FollowerMarketTradePanel* shown = m_FollowerMarketTradePanel.Get()) {
    RefreshFollowerMarketTradePanelContent();
    shown->Show(true);
  }
}

void RoomManager::TryHideFollowerMarketTradePanel() {
  if (FollowerMarketTradePanel* panel = m_FollowerMarketTradePanel.Get()) panel->Show(false);
}

// Passes the displayed offer through Refresh with the present record and the list of kinds, which
// brings it up to date before each showing.
void RoomManager::RefreshFollowerMarketTradePanelContent() {
  ChangeOffer(m_FollowerMarketTradePanel.Get(), [](const FollowerTradeOffer& offer) {
    return FollowerMarketTrade::Refresh(offer, ZanthoStaticData::PlayerData(), CustomerNameList());
  });
}

// The icon buttons step through CustomerNameList, 1 forward and -1 back; this pair moves the kind
// given away.
void RoomManager::TryPressFollowerMarketSourceIconUp() {
  ChangeOffer(m_FollowerMarketTradePanel.Get(), [](const FollowerTradeOffer& offer) {
    return FollowerMarketTrade::MoveSource(offer, 1, CustomerNameList());
  });
}

void RoomManager::TryPressFollowerMarketSourceIconDown() {
  ChangeOffer(m_FollowerMarketTradePanel.Get(), [](const FollowerTradeOffer& offer) {
    return FollowerMarketTrade::MoveSource(offer, -1, CustomerNameList());
  });
}

// Same stepping for the kind received. No button bound here changes the target number directly.
void RoomManager::TryPressFollowerMarketTargetIconUp() {
  ChangeOffer(m_FollowerMarketTradePanel.Get(), [](const FollowerTradeOffer& offer) {
    return FollowerMarketTrade::MoveTarget(offer, 1, CustomerNameList());
  });
}

void RoomManager::TryPressFollowerMarketTargetIconDown() {
  ChangeOffer(m_FollowerMarketTradePanel.Get(), [](const FollowerTradeOffer& offer) {
    return FollowerMarketTrade::MoveTarget(offer, -1, CustomerNameList());
  });
}

// Changing the number needs the player record in place of the name list, because the offer
// concerns followers the player owns.
void RoomManager::TryPressFollowerMarketSourceNumberUp() {
  ChangeOffer(m_FollowerMarketTradePanel.Get(), [](const FollowerTradeOffer& offer) {
    return FollowerMarketTrade::ChangeSourceNumber(offer, 1, ZanthoStaticData::PlayerData());
  });
}

void RoomManager::TryPressFollowerMarketSourceNumberDown() {
  ChangeOffer(m_FollowerMarketTradePanel.Get(), [](const FollowerTradeOffer& offer) {
    return FollowerMarketTrade::ChangeSourceNumber(offer, -1, ZanthoStaticData::PlayerData());
  });
}

// When Trade returns false the method stops there: nothing is saved, the merchant stays and the
// panel remains open for another offer.
void RoomManager::TryConfirmFollowerMarketTrade() {
  FollowerMarketTradePanel* panel = m_FollowerMarketTradePanel.Get();
  if (panel == nullptr) return;
  // The offer is copied out before the trade and the hiding of the panel, so the message below
  // describes exactly what was traded.
  const FollowerTradeOffer offer = panel->ReadOffer();
  if (!FollowerMarketTrade::Trade(offer, ZanthoStaticData::PlayerData(), CustomerNameList())) return;
  // Followers given up and received are the player's at once: a run that ends before the
  // next save must not bring the old ones back.
  LoadPlayerData::Save();
  if (platform::GameObject* merchant = m_FollowerMarketMerchant.Get()) merchant->SetActive(false);
  panel->Show(false);
  // Both placeholders are filled in turn: a TargetNumber of 3 replaces (num) with 3, and the
  // result goes on to the second replacement.
  std::string message = ReplacePlaceholder(platform::Localization::Get(CONST_TradeCompleteKey), "(num)",
                                           std::to_string(offer.TargetNumber));
  // The name is looked up by prefix plus kind, so a Target of Abc would use the key
  // CustomerDisplayName.Abc.
  message = ReplacePlaceholder(
      std::move(message), "(target)",
      platform::Localization::Get(std::string(CONST_CustomerDisplayNamePrefix) + offer.Target));
  // Queued after the trade panel is hidden, because ShowNextEvent holds messages until the room is
  // clear.
  QueueEvent(std::move(message), "", true);
}

}  // namespace zantho

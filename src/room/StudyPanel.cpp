/*
 * Runs the study shop. Open lists the player's stocked items as rows, PressStudyItem selects one
 * and shows its description, gains and cost question, and TryConfirmBuyStudyItem buys the selected
 * item and redraws the view. These steps share the selected key, the purchase ratio, which rises
 * with each purchase and enters both cost and gains, and the player record, which is changed in
 * place. Setup has to come before Open, because without the controller the list is not filled and
 * nothing can be bought.
 */
#include "room/StudyPanel.h"

#include "data/NumberText.h"
#include "data/ZanthoStaticData.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "progress/LoadPlayerData.h"
#include "progress/ZanthoPlayerData.h"
#include "room/PlayerDataMeshGenerator.h"
#include "room/RoomFind.h"
#include "room/RoomManager.h"
#include "room/RoomPanelOpening.h"
#include "room/RoomStudyListUIHelper.h"
#include "room/StudyStock.h"
#include "soapbox/rules/SoapBoxCalculation.h"
#include "ui/ReplacePlaceholder.h"

#include <cmath>

namespace zantho {

using platform::Localization;

namespace {

// The radar shows a study item's gains at half an axis per point; an axis without a gain
// keeps a sliver so the chart stays a closed shape.
constexpr float CONST_GainRatioPerPoint = 0.5f;
constexpr float CONST_NoGainRatio = 0.1f;

// Returns a reference, so writes made through it change the player's record itself.
ZanthoPlayerData& Record() { return ZanthoStaticData::PlayerData(); }

}  // namespace

void StudyPanel::Fields(platform::FieldVisitor& v) {
  UiPanelHelper::Fields(v);
  v("m_RowTemplate", m_RowTemplate);
}

// Both operations go through the controller, not straight to this class's own methods, and do
// nothing once the controller is gone.
void StudyPanel::Methods(platform::MethodList& m) {
  UiPanelHelper::Methods(m);
  m("TryHideStudyPanel", [this] {
    if (RoomManager* system = m_System.Get()) system->TryHideStudyPanel();
  });
  m("TryConfirmBuyStudyItem", [this] {
    if (RoomManager* system = m_System.Get()) system->TryConfirmBuyStudyItem();
  });
}

void StudyPanel::SetupStructure() {
  UiPanelHelper::SetupStructure();
  const platform::GameObject& self = GetGameObject();
  m_Back.Reset(RoomFind<platform::Button>(self, CONST_BackPath, "null == StudyPanel/Back"));
  m_Grid.Reset(RoomFind<platform::Grid>(self, CONST_GridPath, "null == studyTrans"));
  m_RadarFrame.Reset(
      RoomFind<platform::Widget>(self, CONST_RadarFramePath, "null == studyPanelDataBackground"));
  m_Description.Reset(
      RoomFind<platform::Label>(self, CONST_DescriptionPath, "null == studyDescriptionTrans"));
  // Looked up without a message text, unlike the others, and checked for null where it is used.
  m_NoSelectString.Reset(self.Find(CONST_NoSelectPath));
  m_ConfirmItems.Reset(RoomFind<platform::UiRect>(self, CONST_ConfirmPath, "null == confirmItemTrans"));
  m_Question.Reset(RoomFind<platform::Label>(self, CONST_QuestionPath, "null == descriptionTrans"));
  m_BuyButton.Reset(RoomFindObject(self, CONST_BuyPath, "null == buyTrans"));
}

void StudyPanel::Setup(RoomManager& system, PlayerDataMeshGenerator* radar) {
  m_System.Reset(&system);
  m_Radar.Reset(radar);
}

// The list is refreshed before the panel opens, so it shows the current stock.
void StudyPanel::Open() {
  RefreshStudyList();
  OpenRoomPanel(*this, m_Back.Get());
}

void StudyPanel::Close() { CloseRoomPanel(*this, m_Back.Get()); }

// Null means either that no row was made for the key or that its row has since been destroyed.
RoomStudyListUIHelper* StudyPanel::Row(std::string_view key) const {
  const auto found = m_StudyList.find(key);
  return found != m_StudyList.end() ? found->second.Get() : nullptr;
}

void StudyPanel::RefreshStudyList() {
  RoomManager* system = m_System.Get();
  platform::Grid* grid = m_Grid.Get();
  if (system == nullptr || grid == nullptr) return;
  const auto& table = ZanthoStaticData::m_StudySetting;
  // Keyed by the study key: a stocked key that the table does not know gets no row and
  // takes no place, so it cannot make a later refresh list an item twice. A row, once
  // made, stays for the visit and shows 0 when its item sells out.
  for (const auto& [key, units] : Record().m_StudyAmount) {
    const std::optional<int> index = system->StudyIndex(key);
    if (!index) continue;
    RoomStudyListUIHelper* row = Row(key);
    if (row == nullptr) {
      if (units < 1) continue;
      row = MakeRow(*system, key, *index, grid->GetGameObject());
      if (row == nullptr) return;
    }
    row->UI().SetLabel("Text", Localization::Get(table[static_cast<std::size_t>(*index)].DisplayName));
    row->UI().SetLabel("Number", std::to_string(units));
    row->UI().SetSpriteName("Icon", std::string(CONST_StudyPicturePrefix) + key);
  }
  grid->Reposition();
}

RoomStudyListUIHelper* StudyPanel::MakeRow(RoomManager& system, const std::string& key, int index,
                                           platform::GameObject& grid) {
  platform::GameObject* object = platform::GameObject::Instantiate(m_RowTemplate, &grid);
  RoomStudyListUIHelper* row = object != nullptr ? object->GetComponent<RoomStudyListUIHelper>() : nullptr;
  if (row == nullptr) {
    platform::Log::Error("RefreshStudyList() null == RoomStudyListUIHelper " + m_RowTemplate);
    // Without its helper the new object cannot work as a row, so it is removed again and does not
    // take up a place in the grid.
    if (object != nullptr) platform::GameObject::Destroy(*object);
    return nullptr;
  }
  object->SetName(key);
  // The row gets its table index as text, the form that PressStudyItem parses.
  row->Setup(system, std::to_string(index));
  m_StudyList.emplace(key, platform::Weak<RoomStudyListUIHelper>(row));
  return row;
}

// Selects by table index, not by place in the list. In a table of 5 items "0" to "4" are accepted;
// other text is ignored and leaves the selection as it was.
void StudyPanel::PressStudyItem(std::string_view indexText) {
  const auto& table = ZanthoStaticData::m_StudySetting;
  int index = -1;
  if (!TryParseNumber(indexText, index) || index < 0 || static_cast<std::size_t>(index) >= table.size())
    return;
  const ZanthoStudySetting& item = table[static_cast<std::size_t>(index)];
  // The old row is switched off before the new one is switched on, so pressing the selected row
  // again leaves it selected.
  if (RoomStudyListUIHelper* selected = Row(m_SelectStudyItemKey)) selected->SwitchSelect(false);
  RoomStudyListUIHelper* row = Row(item.StudyKey);
  if (row == nullptr) return;
  m_SelectStudyItemKey = item.StudyKey;
  row->SwitchSelect(true);
  if (platform::Label* description = m_Description.Get()) {
    description->SetText(Localization::Get(item.Description));
    description->SetAlpha(1.0f);
  }
  if (platform::UiRect* confirm = m_ConfirmItems.Get()) confirm->SetAlpha(1.0f);
  UpdateStudyConfirmQuestionDescription(item);
  DrawGains(item);
  if (platform::GameObject* hint = m_NoSelectString.Get()) hint->SetActive(false);
}

// Gains of 4, 1 and 0 become ratios of 2.0, 0.5 and 0.1. The ratios are set before the old mesh is
// cleared and the new one generated, so the chart is drawn from this item's values.
void StudyPanel::DrawGains(const ZanthoStudySetting& item) {
  PlayerDataMeshGenerator* radar = m_Radar.Get();
  if (radar == nullptr) return;
  std::vector<float> ratios;
  for (const int32_t gain : item.Data)
    ratios.push_back(gain != 0 ? static_cast<float>(gain) * CONST_GainRatioPerPoint : CONST_NoGainRatio);
  radar->SetRatios(std::move(ratios));
  radar->ClearMesh();
  radar->GenerateFansMesh();
}

// Picks one of three texts and shows the buy button only for the question. Missing stock is tested
// first, so an item that is both sold out and too expensive reports the stock. It has to run again
// whenever the money, the stock or the ratio changes.
void StudyPanel::UpdateStudyConfirmQuestionDescription(const ZanthoStudySetting& item) {
  const int32_t cost = StudyStock::PurchaseCost(m_StudyItemPurchaseRatio, item.Price);
  const bool inStock = StudyStock::Units(Record(), item.StudyKey) >= 1;
  // The cost shown is the cost paid: the player can buy exactly when it is not above the money.
  const bool affordable = cost <= Record().Money;
  const char* key = !inStock     ? "Room.StudyAmountNotEnough"
                    : affordable ? "Room.StudyBuyQuestion"
                                 : "Room.StudyMoneyNotEnough";
  std::string text =
      ReplacePlaceholder(Localization::Get(key), "(studyitem)", Localization::Get(item.DisplayName));
  text = ReplacePlaceholder(std::move(text), "(cost)", std::to_string(cost));
  if (platform::Label* question = m_Question.Get()) question->SetText(std::move(text));
  if (platform::GameObject* buy = m_BuyButton.Get()) buy->SetActive(inStock && affordable);
}

// Buys one unit of the selected item and returns the gains with the values before and after, or
// nothing when the purchase is refused. Every check comes before the first change, so a refusal
// leaves the record untouched.
std::optional<StudyPurchase> StudyPanel::TryConfirmBuyStudyItem() {
  RoomManager* system = m_System.Get();
  if (system == nullptr) return std::nullopt;
  const std::optional<int> index = system->StudyIndex(m_SelectStudyItemKey);
  if (!index) {
    platform::Log::Error("m_StudyIndexMap.ContainsKey" + m_SelectStudyItemKey);
    return std::nullopt;
  }
  const ZanthoStudySetting& item = ZanthoStaticData::m_StudySetting[static_cast<std::size_t>(*index)];
  ZanthoPlayerData& record = Record();
  const auto stock = record.m_StudyAmount.find(item.StudyKey);
  // Computed from the same ratio and price as the cost in the question, so the amount charged
  // matches the amount shown.
  const int32_t cost = StudyStock::PurchaseCost(m_StudyItemPurchaseRatio, item.Price);
  if (stock == record.m_StudyAmount.end() || stock->second < 1 || cost > record.Money) return std::nullopt;

  stock->second -= 1;
  system->UpdateMoney(record.Money - cost);
  // Redraws the selection with the new stock, still at the old ratio; the question is updated
  // again below, once the ratio has risen.
  PressStudyItem(std::to_string(*index));

  StudyPurchase purchase;
  for (int k = 0; k < ZanthoPlayerData::Size; ++k) {
    const auto at = static_cast<std::size_t>(k);
    const float before = record.GetData(k);
    // The ratio scales the gain as well as the cost: at a ratio of 1.5, a gain of 4 takes 100 to
    // 106. Gains in the result keeps the unscaled 4.
    const float after = before + m_StudyItemPurchaseRatio * static_cast<float>(item.Data[at]);
    record.SetData(k, after);
    purchase.Gains[at] = item.Data[at];
    purchase.Before[at] = before;
    // Read back from the record, so the result reports what was stored, which may differ from the
    // computed value that goes into Sum.
    purchase.After[at] = record.GetData(k);
    // Only attributes that the item raises are counted; zero and negative gains are passed over.
    if (item.Data[at] > 0) SoapBoxCalculation::IterateAttributAdded(k);
    // The limit rises with what was studied, the part above 999 included.
    purchase.Sum += after;
  }
  // Compared once, after the loop, because the limit applies to the sum of all attributes; a sum
  // equal to the limit does not level up.
  if (purchase.Sum > record.GetCurrentLevelUpLimit()) record.AttributeLevelUp();

  system->PlaySuccessSound();
  SetPanelAlpha(CONST_DimmedAlpha);
  // Raised only after the cost and gains are settled, so the step first affects the next purchase.
  m_StudyItemPurchaseRatio += StudyStock::CONST_StudyItemPurchaseRatioStep;
  // The last unit is gone: the row stays in the list but can no longer be pressed.
  if (stock->second == 0) {
    if (RoomStudyListUIHelper* row = Row(item.StudyKey)) {
      if (platform::Button* button = row->GetButton()) button->SetInteractive(false);
    }
  }
  RefreshStudyList();
  record.m_PlayerDataAchievement.IncrementStudyItemBuyTimes(item.StudyKey);
  // Shows the cost at the raised ratio, which may now be above the remaining money and hide the
  // buy button.
  UpdateStudyConfirmQuestionDescription(item);
  // Saved last, so that the stock, money, attributes and achievement count of this purchase are
  // stored together.
  LoadPlayerData::Save();
  return purchase;
}

void StudyPanel::SetPanelAlpha(float alpha) {
  if (platform::Panel* panel = Panel()) panel->SetAlpha(alpha);
}

}  // namespace zantho

/*
 * Spends a room visit in a fixed order: study items first, then a skill, then the way out. The
 * steps share no state of their own; they read the live player record anew, so the money study
 * leaves behind decides which fare can still be paid. What to buy or learn is decided here, while
 * the purchases themselves go through the room's operations.
 */
#include "app/autoplay/RoomAutoSpender.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/widgets/Slider.h"
#include "progress/ZanthoPlayerData.h"
#include "room/GoToSoapBoxConfirmPanel.h"
#include "room/RoomManager.h"
#include "room/StudyPanel.h"
#include "room/StudyStock.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zantho {

namespace {

// The index is a row of the study table and, written as text, also what PressStudyItem receives.
struct StudyChoice {
  int index = -1;
  int32_t cost = 0;
};

// The cheapest study item in stock at the visit's current price.
std::optional<StudyChoice> CheapestInStock(const RoomManager& room, float ratio) {
  std::optional<StudyChoice> best;
  const auto& table = ZanthoStaticData::m_StudySetting;
  for (const auto& [key, units] : ZanthoStaticData::PlayerData().m_StudyAmount) {
    // Items without units, unknown to the room or beyond the table are passed over. The strict
    // comparison below keeps the first one met when two cost the same.
    if (units <= 0) continue;
    const std::optional<int> index = room.StudyIndex(key);
    if (!index || *index >= static_cast<int>(table.size())) continue;
    const int32_t cost = StudyStock::PurchaseCost(ratio, table[static_cast<std::size_t>(*index)].Price);
    if (!best || cost < best->cost) best = StudyChoice{*index, cost};
  }
  return best;
}

}  // namespace

void RoomAutoSpender::SpendAndGoOut(RoomManager& room) {
  Study(room);
  LearnASkill(room);
  GoOut(room);
}

void RoomAutoSpender::Study(RoomManager& room) {
  StudyPanel* panel = room.GetStudyPanel();
  if (panel == nullptr) return;
  ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  // The train fare is kept, and part of the rest.
  const int32_t spare = std::max(0, player.Money - ZanthoConstant::CONST_GoToSoapBoxHighCost);
  // The floor is fixed before the first purchase, so the share covers the whole visit and does not
  // shrink with each item. With 100 beyond the train fare, 50 may go; at or below the fare the
  // floor is all the money.
  const int32_t keep = player.Money - static_cast<int32_t>(static_cast<float>(spare) * CONST_StudyShare);
  room.TryShowStudyPanel();
  for (int purchase = 0; purchase < CONST_MaxPurchases; ++purchase) {
    // Stock and price are looked up again on each pass, since a purchase may change both.
    const std::optional<StudyChoice> choice = CheapestInStock(room, panel->StudyItemPurchaseRatio());
    if (!choice || player.Money - choice->cost < keep) break;
    room.PressStudyItem(std::to_string(choice->index));
    const int32_t before = player.Money;
    room.TryConfirmBuyStudyItem();
    room.TryCloseUpgradePanelInfrontofStudyPanel();
    if (player.Money == before) break;  // refused: nothing more to learn here
  }
  room.TryHideStudyPanel();
}

void RoomAutoSpender::LearnASkill(RoomManager& room) {
  const ZanthoPlayerData& player = ZanthoStaticData::PlayerData();
  // One skill is enough for it: skills are paid with the followers it is collecting.
  if (!player.HaveLearnedSkills.empty()) return;
  room.TryShowSkillPanel();
  for (const std::string& key : room.CollectShownSkillKeys()) {
    const auto& learned = player.HaveLearnedSkills;
    if (std::find(learned.begin(), learned.end(), key) != learned.end()) continue;
    if (!room.CheckIfAbleToLearnSkill(key)) continue;
    room.PressSkillList(key);
    room.TryLearnSkill();
    room.TryEquipSkill();
    // Ends at the first skill that passes the check, even if learning it did not succeed.
    break;
  }
  room.TryHideSkillPanel();
}

void RoomAutoSpender::GoOut(RoomManager& room) {
  GoToSoapBoxConfirmPanel* panel = room.GetGoToSoapBoxConfirmPanel();
  // Without the panel or its slider no trip is started and the player stays in the room.
  if (panel == nullptr || panel->Slider() == nullptr) return;
  room.TryShowGoToSoapBoxConfirm();
  const int32_t money = ZanthoStaticData::PlayerData().Money;
  float option = GoToSoapBoxConfirmPanel::CONST_WalkValue;
  if (money >= ZanthoConstant::CONST_GoToSoapBoxHighCost) {
    option = GoToSoapBoxConfirmPanel::CONST_TrainValue;
  } else if (money >= ZanthoConstant::CONST_GoToSoapBoxNormalCost) {
    option = GoToSoapBoxConfirmPanel::CONST_BusValue;
  }
  panel->Slider()->SetValue(option);
  room.TrySpendFreeToSoapBox();
}

}  // namespace zantho

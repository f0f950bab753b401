/*
 * Ties the room's component types, and two pieces of resettable room state, to names in the
 * platform's registries. One function does all the work: it hands ComponentRegistry a type
 * together with a string equal to its class name, grouped by area of the room, and hands
 * ProcessState a key together with a reset function. No panel is constructed in this code; it only
 * supplies the pairs.
 */
#include "room/RoomRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"
#include "room/CalanderPanel.h"
#include "room/DataUpgradeItemHelper.h"
#include "room/EventMessagePanel.h"
#include "room/FollowerInfoPanel.h"
#include "room/FollowerListUIHelper.h"
#include "room/FollowerMarketTradePanel.h"
#include "room/FollowerPanel.h"
#include "room/FollowerTabHelper.h"
#include "room/GoToSoapBoxConfirmPanel.h"
#include "room/GuidePanel.h"
#include "room/IntroductionPanel.h"
#include "room/NichePanel.h"
#include "room/PlayerDataDescriptionLocalize.h"
#include "room/PlayerDataMeshGenerator.h"
#include "room/PlayerDataPanel.h"
#include "room/PlayerDataPopUpPanel.h"
#include "room/PlayerDataShowDataDescription.h"
#include "room/RemoveForbiddenPanel.h"
#include "room/RoomConfirmPanel.h"
#include "room/RoomEventDraw.h"
#include "room/RoomItemDescriptionPanel.h"
#include "room/RoomItemReceivedPanelHelper.h"
#include "room/RoomManager.h"
#include "room/RoomSkillListUIHelper.h"
#include "room/RoomStudyListUIHelper.h"
#include "room/SkillPanel.h"
#include "room/StrategyDictionaryDetailPanel.h"
#include "room/StrategyDictionaryItemHelper.h"
#include "room/StrategyDictionaryPanel.h"
#include "room/StrategyDictionaryUIHelper.h"
#include "room/StudyPanel.h"
#include "room/SystemConfigPanelHelper.h"
#include "room/UpgradePanel.h"
#include "room/UploadContentPanel.h"

namespace zantho {

// A new room component needs its header in the include list as well as a Register line here,
// because the class is passed as a template argument and must be known at this point.
void RegisterRoomComponents() {
  using platform::ComponentRegistry;
  // Type and string are given separately and the compiler does not check that they agree. Renaming
  // a class leaves the literal as it was, so a change to either must take the other into account.
  ComponentRegistry::Register<RoomManager>("RoomManager");
  ComponentRegistry::Register<GoToSoapBoxConfirmPanel>("GoToSoapBoxConfirmPanel");
  ComponentRegistry::Register<EventMessagePanel>("EventMessagePanel");
  ComponentRegistry::Register<GuidePanel>("GuidePanel");
  ComponentRegistry::Register<IntroductionPanel>("IntroductionPanel");
  ComponentRegistry::Register<RoomConfirmPanel>("RoomConfirmPanel");
  // Study
  ComponentRegistry::Register<StudyPanel>("StudyPanel");
  ComponentRegistry::Register<RoomStudyListUIHelper>("RoomStudyListUIHelper");
  ComponentRegistry::Register<UpgradePanel>("UpgradePanel");
  ComponentRegistry::Register<DataUpgradeItemHelper>("DataUpgradeItemHelper");
  ComponentRegistry::Register<PlayerDataPanel>("PlayerDataPanel");
  ComponentRegistry::Register<PlayerDataPopUpPanel>("PlayerDataPopUpPanel");
  ComponentRegistry::Register<PlayerDataShowDataDescription>("PlayerDataShowDataDescription");
  ComponentRegistry::Register<PlayerDataDescriptionLocalize>("PlayerDataDescriptionLocalize");
  ComponentRegistry::Register<PlayerDataMeshGenerator>("PlayerDataMeshGenerator");
  ComponentRegistry::Register<SkillPanel>("SkillPanel");
  // The row type is registered as well as the panel: SkillPanel looks for this component on a row
  // it instantiates and destroys the row when it is absent.
  ComponentRegistry::Register<RoomSkillListUIHelper>("RoomSkillListUIHelper");
  // Followers
  ComponentRegistry::Register<FollowerPanel>("FollowerPanel");
  ComponentRegistry::Register<FollowerListUIHelper>("FollowerListUIHelper");
  ComponentRegistry::Register<FollowerTabHelper>("FollowerTabHelper");
  ComponentRegistry::Register<FollowerInfoPanel>("FollowerInfoPanel");
  ComponentRegistry::Register<FollowerMarketTradePanel>("FollowerMarketTradePanel");
  // Events
  ComponentRegistry::Register<RemoveForbiddenPanel>("RemoveForbiddenPanel");
  ComponentRegistry::Register<NichePanel>("NichePanel");
  ComponentRegistry::Register<RoomItemReceivedPanelHelper>("RoomItemReceivedPanelHelper");
  ComponentRegistry::Register<RoomItemDescriptionPanel>("RoomItemDescriptionPanel");
  // The address of Reset is passed, not its result, so nothing is reset at this point. The key
  // carries the namespace, unlike the component names.
  platform::ProcessState::RegisterReset("zantho::RoomEventDraw", &RoomEventDraw::Reset);
  // World
  ComponentRegistry::Register<CalanderPanel>("CalanderPanel");
  ComponentRegistry::Register<StrategyDictionaryPanel>("StrategyDictionaryPanel");
  ComponentRegistry::Register<StrategyDictionaryUIHelper>("StrategyDictionaryUIHelper");
  ComponentRegistry::Register<StrategyDictionaryItemHelper>("StrategyDictionaryItemHelper");
  ComponentRegistry::Register<StrategyDictionaryDetailPanel>("StrategyDictionaryDetailPanel");
  ComponentRegistry::Register<SystemConfigPanelHelper>("SystemConfigPanelHelper");
  ComponentRegistry::Register<UploadContentPanel>("UploadContentPanel");
  // The item helper appears twice: above as a component type, here for its static s_System, which
  // belongs to the class and so does not go away with one item. The lambda captures nothing and
  // reaches s_System only when it runs.
  platform::ProcessState::RegisterReset("zantho::StrategyDictionaryItemHelper",
                                        [] { StrategyDictionaryItemHelper::s_System.Reset(); });
}

}  // namespace zantho

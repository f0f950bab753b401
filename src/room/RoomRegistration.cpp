#include "room/RoomRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"
#include "room/CalanderPanel.h"
#include "room/RoomManager.h"
#include "room/StrategyDictionaryDetailPanel.h"
#include "room/StrategyDictionaryItemHelper.h"
#include "room/StrategyDictionaryPanel.h"
#include "room/StrategyDictionaryTabList.h"
#include "room/StrategyDictionaryUIHelper.h"
#include "room/SystemConfigPanelHelper.h"
#include "room/UploadContentPanel.h"

namespace zantho {

void RegisterRoomComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<RoomManager>("RoomManager");
  // World
  ComponentRegistry::Register<CalanderPanel>("CalanderPanel");
  ComponentRegistry::Register<StrategyDictionaryPanel>("StrategyDictionaryPanel");
  ComponentRegistry::Register<StrategyDictionaryUIHelper>("StrategyDictionaryUIHelper");
  ComponentRegistry::Register<StrategyDictionaryItemHelper>("StrategyDictionaryItemHelper");
  ComponentRegistry::Register<StrategyDictionaryDetailPanel>("StrategyDictionaryDetailPanel");
  ComponentRegistry::Register<StrategyDictionaryTabList>("StrategyDictionaryTabList");
  ComponentRegistry::Register<SystemConfigPanelHelper>("SystemConfigPanelHelper");
  ComponentRegistry::Register<UploadContentPanel>("UploadContentPanel");
  platform::ProcessState::RegisterReset("zantho::StrategyDictionaryItemHelper",
                                        [] { StrategyDictionaryItemHelper::s_System.Reset(); });
}

}  // namespace zantho

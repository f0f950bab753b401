// The end panel of a session and the victory record it leaves for the room.

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Json.h"
#include "platform/services/KeyValueStore.h"
#include "soapbox/CustomerStatiscsController.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxSessionRecords.h"
#include "soapbox/VictoryPanelController.h"

#include <string>

namespace zantho {

void SoapBoxSceneManager::ShowVictoryPanel(bool show) {
  if (m_VictoryPanelController == nullptr) return;
  SoapBoxVictoryData victory;
  // The followers the record receives: a follower won in a duel counts at once, while the
  // score only grows when its coins land, which may be after the end.
  victory.FansNumberValue = std::to_string(m_CustomerFollowerList.size());
  victory.MoneyNumberValue = std::to_string(m_MoneyNumber);
  victory.Customers = m_CustomerFollowerList;
  ZanthoStaticData::s_SoapBoxVictoryData = platform::ToJsonText(victory);

  if (m_ReplayPanel != nullptr) m_ReplayPanel->SetActive(false);
  ShowVictoryRecord(victory, show);

  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  store.SetIntNow(ZanthoConstant::PrefsKey_CalanderShift,
                  store.GetInt(ZanthoConstant::PrefsKey_CalanderShift, 0) + 1);
}

void SoapBoxSceneManager::ShowVictoryRecord(const SoapBoxVictoryData& victory, bool show) {
  if (m_VictoryPanelController == nullptr) return;
  m_VictoryPanelController->SetLabel("MoneyNumberValue", victory.MoneyNumberValue);
  m_VictoryPanelController->SetLabel("FansNumberValue", victory.FansNumberValue);
  if (m_CustomerStatiscs != nullptr) {
    for (std::size_t i = 0; i < victory.Customers.size(); ++i)
      m_CustomerStatiscs->Set(i, victory.Customers[i]);
  }
  m_VictoryPanelController->SetLabelEnable("NoFollowerSentence", victory.Customers.empty());
  m_VictoryPanelController->ShowVictoryPanel(show);
}

}  // namespace zantho

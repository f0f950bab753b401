// The registry's operations that need the whole player record.

#include "data/ZanthoStaticData.h"
#include "progress/ZanthoPlayerData.h"

namespace zantho {

ZanthoPlayerData& ZanthoStaticData::PlayerData() {
  if (!s_PlayerData) s_PlayerData = std::make_shared<ZanthoPlayerData>();
  return *s_PlayerData;
}

void ZanthoStaticData::ClearPlayerData() { s_PlayerData = std::make_shared<ZanthoPlayerData>(); }

int ZanthoStaticData::FetchInitialMaxCustomerNum() {
  const ZanthoPlayerData& record = PlayerData();
  float sum = 0.0f;
  for (int i = 0; i < ZanthoPlayerData::Size; ++i) sum += record.GetData(i);
  return sum > 100.0f ? 2 : 1;
}

}  // namespace zantho

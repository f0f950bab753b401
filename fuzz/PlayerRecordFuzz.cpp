// The saved player record, as the game meets it: arbitrary text under "PlayerData" is
// loaded, saved and loaded again. Whatever the first text was, the record saved after the
// second load is the record saved after the first: saving never changes what loads.

#include "FuzzSupport.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/KeyValueStore.h"
#include "progress/LoadPlayerData.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace zantho;

// A fresh registry loads the stored record and saves it; answers the saved text.
std::string LoadAndSave() {
  ZanthoStaticData::Reset();
  LoadPlayerData::Load();
  if (!LoadPlayerData::Save()) fuzz::Fail("saving to the in-memory store failed");
  return platform::KeyValueStore::Current().GetString(ZanthoConstant::PrefsKey_PlayerData);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietConsole();
  platform::KeyValueStore::OpenInMemory();
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  store.SetString(ZanthoConstant::PrefsKey_PlayerData,
                  std::string(reinterpret_cast<const char*>(data), size));

  const std::string first = LoadAndSave();
  const std::string second = LoadAndSave();
  if (first != second) fuzz::Fail("the record changed between two saves:\n" + first + "\n" + second);
  ZanthoStaticData::Reset();
  return 0;
}

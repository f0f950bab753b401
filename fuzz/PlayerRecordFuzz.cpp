// The saved player record, as the game meets it: arbitrary text under "PlayerData" is
// loaded, saved and loaded again. Whatever the first text was, the record saved after the
// second load is the record saved after the first: saving never changes what loads. The
// record's own JSON reader also takes exactly the texts the shared JSON library takes.

#include "FuzzSupport.h"

#include "data/ZanthoConstant.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Json.h"
#include "platform/services/JsonSax.h"
#include "platform/services/KeyValueStore.h"
#include "progress/LoadPlayerData.h"
#include "progress/RecordJsonReader.h"
#include "progress/ZanthoPlayerData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The reader refuses nesting the library would take; a shorter text cannot nest that deep.
  if (size < platform::CONST_JsonMaxDepth) {
    ZanthoPlayerData probe;
    const bool readerTakes = ReadRecordJson(text, probe, nullptr) != RecordReadResult::NotJson;
    if (readerTakes != platform::ParseJson(text).has_value())
      fuzz::Fail(readerTakes ? "the record reader takes a text the JSON library refuses"
                             : "the record reader refuses a text the JSON library takes");
  }

  platform::KeyValueStore::OpenInMemory();
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  store.SetString(ZanthoConstant::PrefsKey_PlayerData, text);

  const std::string first = LoadAndSave();
  const std::string second = LoadAndSave();
  if (first != second) fuzz::Fail("the record changed between two saves:\n" + first + "\n" + second);
  ZanthoStaticData::Reset();
  return 0;
}

/*
 * Stores -1 in two progress flags once the hold completes; the title's start tests the first for
 * being nonzero, so -1 passes.
 */
#include "startup/title/TitlePressPassTutorial.h"

#include "data/ZanthoConstant.h"
#include "platform/services/KeyValueStore.h"

namespace zantho {

void TitlePressPassTutorial::Handler_Held() {
  constexpr int kDone = -1;
  platform::KeyValueStore& store = platform::KeyValueStore::Current();
  store.SetIntNow(ZanthoConstant::PrefsKey_IsPassedFirstBattle, kDone);
  store.SetIntNow(ZanthoConstant::PrefsKey_IsShowSoapBoxIntroduction, kDone);
}

}  // namespace zantho

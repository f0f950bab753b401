/*
 * Parses the stored victory record, or the sample in demonstration mode, and shows it on the end
 * panel before the covering panel goes on top.
 */
#include "onboarding/SoapBoxSceneManager_Victory.h"

#include "data/ZanthoStaticData.h"
#include "onboarding/PlaybackDocument.h"

namespace zantho {

platform::Routine SoapBoxSceneManager_Victory::LateStart2() {
  const bool demo = ZanthoStaticData::s_DemoModeIsActive;
  const auto victory = ReadPlaybackDocument<SoapBoxVictoryData>(
      demo ? GenerateADemoVicotory() : ZanthoStaticData::s_SoapBoxVictoryData);
  ShowVictoryRecord(victory, true);
  ShowReplayBlockPanel();
  co_return;
}

}  // namespace zantho

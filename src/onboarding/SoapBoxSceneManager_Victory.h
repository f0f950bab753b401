#pragma once
// Looks again at the end panel of the last session, under the replay's covering panel.
// The session controller hands its scene to this one when the room asks for the last
// victory.

#include "onboarding/SoapBoxSceneManager_Replay.h"

#include <string>

namespace zantho {

class SoapBoxSceneManager_Victory : public SoapBoxSceneManager_Replay {
 public:
  // The sample shown in demonstration mode in place of the stored record.
  static std::string GenerateADemoVicotory();

 protected:
  platform::Routine LateStart2() override;
};

}  // namespace zantho

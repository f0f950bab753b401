#pragma once
// Looks again at the snapshot a session took: the street rebuilt as it was at that
// moment, every animation stopped, under a covering panel whose close button leads back
// to the room. The session controller hands its scene to this one when the room asks
// for a replay; the set-up is the session's, but nothing runs: no clock, no arrivals, no
// option refill. Looking at a picture is no visit to the street, so the player record
// and the introduction counter stay as they were (a visit would hand out the room's
// study stock and items again).

#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxSessionRecords.h"

#include <string>
#include <string_view>

namespace platform {
class ParticleSystem;
}

namespace zantho {

class SoapBoxSceneManager_Replay : public SoapBoxSceneManager {
 public:
  // The sample shown in demonstration mode in place of the stored snapshot.
  static std::string GenerateADemoReplay();

  // Puts a recorded effect on the passer-by ("SurpiseParticleEffect",
  // "HeartParticleEffect", "CrowParticleEffect" or "FlamesParticleEffect"; another name
  // places nothing) and stills it after CONST_EffectStillSec.
  void InitializeAEffectAt(SoapBoxCustomerAI& customer, std::string_view effectName);
  static constexpr float CONST_EffectStillSec = 1.0f;

 protected:
  void FrameStep() override {}
  platform::Routine LateStart2() override;
  bool CountsAsVisit() const override { return false; }

  // The covering panel over the picture, whose close button leads to the room; the
  // snapshot control goes.
  void ShowReplayBlockPanel();
  platform::Routine PauseAfterSec(platform::Weak<platform::ParticleSystem> particles, float seconds);

 private:
  void ShowMessageLine(const SoapBoxReplayData& replay);
  void ShowOptions(const SoapBoxReplayData& replay);
  void ShowCustomer(const SoapBoxReplayCustomer& recorded);
  void ShowDialogAndPreacher(const SoapBoxReplayData& replay);
  void ShowDuel(const SoapBoxReplayData& replay);
  void ShowClockAndSkill(const SoapBoxReplayData& replay);
};

}  // namespace zantho

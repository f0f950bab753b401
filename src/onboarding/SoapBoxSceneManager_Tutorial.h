#pragma once
// The first-run tutorial in the scene "Tutorial": a scripted street session the player
// cannot fail. A guide panel explains each step, fixed passers-by come, either option of
// a pair leads to the same reaction, and it ends on the victory panel with 1000 money and
// six followers. The steps are the rows of TutorialScript, entered one per frame by the
// frame step and moved on by the inputs the rows name; the session's clock, arrivals and
// option refill never run. Nothing is settled into the player record: the money and the
// followers on the panel are a show. The victory record is kept and the calendar moves on
// a day, as after a session, and the next scene change plays story 1.

#include "onboarding/SoapBoxSceneManager_Replay.h"
#include "onboarding/SoapBoxTutorialState.h"
#include "onboarding/TutorialScript.h"
#include "platform/core/Color.h"
#include "soapbox/rules/SoapBoxCustomerState.h"
#include "ui/UiCollector.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
class Button;
}  // namespace platform

namespace zantho {

class PanelHelper;

class SoapBoxSceneManager_Tutorial : public SoapBoxSceneManager_Replay {
 public:
  static constexpr std::array<std::string_view, 5> CONST_GuideSprites{
      "Arrow_Pessenger", "Arrow_Strategy", "Arrow_Collect", "StartEnterDuelSignal", "HoldOption"};
  static constexpr std::string_view CONST_DescriptionLabel = "Description";
  static constexpr int CONST_StoryIndex = 1;

  void Fields(platform::FieldVisitor& v) override;
  void Methods(platform::MethodList& m) override;

  // The guide panel: hides it and its pictures; moves the guide steps on.
  void TryPressGuide();
  // The duel offer: the first passer-by becomes the duel partner, won as a follower.
  void TryPressStartEnterDuel_InTutorial();
  // Moves the script on by one step (bound in a layout that starts at Invalid).
  void IncrementState();
  // One option of the pair on show is chosen.
  void TryPressPlayerOptionInShowStrategies(int optionIndex);
  // An option of the hold step was held.
  void Handler_PlayerOptionHold_Tutorial(std::string_view buttonName);

  // Gives the script an input; the step it moves on goes to the next one, at once or
  // after the step's wait.
  void Feed(TutorialInput input);
  SoapBoxTutorialState State() const { return m_State; }

 protected:
  void SceneStartStep() override;
  // The tutorial is its own scene: it never gives it to a playback controller.
  bool TryHandOverToPlayback() override { return false; }
  // A played session all the same: the introduction counter moves on.
  bool CountsAsVisit() const override { return true; }
  void FrameStep() override;
  platform::Routine LateStart(float waitTime) override;
  platform::Routine LateStart2() override;

 private:
  struct PendingMove {
    SoapBoxTutorialState next;
    float at;
  };
  using Act = void (SoapBoxSceneManager_Tutorial::*)();

  void SetState(SoapBoxTutorialState state);
  void RunEntry(const TutorialStep& step);
  void ShowGuidePanel(std::string_view textKey);
  void SwitchGuideSprite(std::string_view name);
  void ShowStrategies(std::string_view key0, std::string_view key1, bool hold);
  void ForgetSelectButtons(bool destroy);
  platform::Routine StartPressedOptionAnimation(platform::Weak<platform::Button> pressed);
  void ShowHeldEmoji();
  void HideMessageLine();

  // ---- the acts of the steps (TutorialActs.cpp) ----
  static Act ActOf(TutorialAct act);
  SoapBoxCustomerAI* FirstCustomer() const;
  void SetupTutorialCustomer(SoapBoxCustomerAI& customer, bool controllerOn, SoapBoxCustomerState state,
                             const platform::Color& color);
  // Stands a new passer-by of the kind, counted as a follower won, on the first standing
  // spot, facing the preacher; `startSpotToRing` hands the ring the place it was made at.
  SoapBoxCustomerAI* SendStandingCustomer(std::string_view kind, bool startSpotToRing);
  void ReactFirstCustomer(std::string_view effectName, platform::AudioSource* audio);
  // Collects the passer-by; its report's coin flies when it has gone (at once without one).
  void CollectWithReport(SoapBoxCustomerAI* customer, TutorialCollectReport report);
  platform::Routine StartCollectEffect(glm::vec3 from, TutorialCollectReport report);
  // True once the first passer-by stands in front of the preacher; when `timedOut` it is
  // put there.
  bool CheckFirstCustomerStanding(bool timedOut);
  void SendFirstCustomer();
  void CallFirstCustomer();
  void AngerCustomer();
  void PleaseCustomer();
  void FireCustomer();
  void CollectFirstCustomer();
  void SendDuelCustomer();
  void ShowDuelOffer();
  void EndTheDuel();
  void SendCrowd();
  void CollectCrowd();
  void ShowVictory();

  platform::Weak<PanelHelper> m_GuidePanel;
  platform::Weak<PanelHelper> m_HoldOptionGuidePanel;
  std::vector<std::string> m_GuideAllSprites{CONST_GuideSprites.begin(), CONST_GuideSprites.end()};
  SoapBoxTutorialState m_State = SoapBoxTutorialState::Invalid;
  UiCollector m_GuidePanelUIs;
  platform::Weak<platform::Button> m_SelectButton0;
  platform::Weak<platform::Button> m_SelectButton1;
  bool m_EntryDone = false;
  float m_StateEnteredTime = 0.0f;
  std::optional<PendingMove> m_PendingMove;
};

}  // namespace zantho

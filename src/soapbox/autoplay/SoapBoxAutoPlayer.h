#pragma once
// Plays one session the way a quick, simple player would: presses an option soon after
// it appears, accepts every duel offer, uses the skill when it is ready (outside duels,
// where its button is away) and taps every bonus icon. When the end panel shows it
// notes the line
//   settlement money=<M> followers=<F>
// with what the panel shows, and then, as asked, stays, prints it and asks the game to quit,
// or presses continue. It loads and saves nothing itself: the session's own end saves the
// record, as in a player's game.
// It works through the session's buttons and operations, so it runs under any backend.

#include "platform/core/Behaviour.h"

#include <string>
#include <vector>

namespace platform {
class Button;
}

namespace zantho {

class SkillButtonController;
class SoapBoxInteractiveHelper;
class SoapBoxSceneManager;
class VictoryPanelController;

class SoapBoxAutoPlayer : public platform::Behaviour {
 public:
  // How long the player looks at a new row of options before pressing one.
  static constexpr float CONST_ReactionSec = 0.8f;

  // What the room does before a session, for a run that starts at the session: the weighted
  // follower numbers that pay for skills are computed from the loaded record.
  static void PrepareSession();
  enum class AtTheEnd { Stay, PrintAndQuit, Continue };
  // Adds the player, kept across scene changes; it plays the session once one is open.
  static SoapBoxAutoPlayer& Attach(AtTheEnd atTheEnd = AtTheEnd::PrintAndQuit);
  // Whether the open scene is a session the player could play.
  static bool IsSessionOpen();

  // The line noted at the end, from the victory record; empty before the end.
  const std::string& SettlementLine() const { return m_SettlementLine; }
  // Whether it has done what it does at the end (for Continue: pressed continue).
  bool IsDone() const { return m_Done; }

 protected:
  void Update() override;

 private:
  void FindSession();
  void PressAnOption(float now);
  void TapBonusIcons();
  void TryUseSkill();
  void Settle();

  platform::Weak<SoapBoxSceneManager> m_Session;
  platform::Weak<VictoryPanelController> m_VictoryPanel;
  platform::Weak<SkillButtonController> m_SkillButton;
  AtTheEnd m_AtTheEnd = AtTheEnd::PrintAndQuit;
  bool m_Done = false;
  bool m_ToldNoSession = false;
  float m_OptionsSeenSince = -1.0f;
  std::string m_SettlementLine;
  // Kept between frames so that a frame of play allocates nothing.
  std::vector<platform::Button*> m_ShownButtons;
  std::vector<platform::Weak<SoapBoxInteractiveHelper>> m_Icons;
};

}  // namespace zantho

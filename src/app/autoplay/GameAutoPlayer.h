#pragma once
// Plays the whole game the way a quick, simple player would, day after day: it passes the
// title (skipping the first-run tutorial), consults a follower once a day (ConsultAutoPlay),
// spends in the room (RoomAutoSpender), goes out,
// plays the session (SoapBoxAutoPlayer) and comes back. Back in the room after each session
// it prints one line
//   day D money=M followers=F attributes=R,T,C,Re,Co skills=<learned keys> equipped=<key>
// followed by the religion line below, and after the last day asks the game to quit. It loads and saves
// nothing itself: the game's own flow does. It works through the scenes' controls, so it runs under any
// backend.

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

#include <string>

namespace zantho {

class SoapBoxAutoPlayer;

class GameAutoPlayer : public platform::Behaviour {
 public:
  // How long the player looks at a scene before it acts, in game seconds.
  static constexpr float CONST_LookSec = 1.0f;

  // Adds the player, kept across scene changes.
  static GameAutoPlayer& Attach(int days);
  // The line of one day, from the live record.
  static std::string DayLine(int day);
  // The line after it: the sum of the followers' religion levels and the highest,
  //   religion day D levels=L highest=H
  static std::string ReligionLine(int day);

 protected:
  void Update() override;

 private:
  void OnTitle(float since);
  void OnRoom(float since);
  void OnSession();
  void OnCrossPromotion();
  void OnConsult(float since);

  int m_Days = 1;
  int m_SessionsPlayed = 0;
  int m_DaysPrinted = 0;
  bool m_ConsultedToday = false;
  std::string m_Scene;
  float m_SceneSince = 0.0f;
  int m_Stage = 0;  // progress through what the player does in the open scene
  platform::Weak<SoapBoxAutoPlayer> m_SessionPlayer;
};

}  // namespace zantho

#pragma once
// What the simple player does in the consultation: it pays one question for the first
// follower it may consult, answers with what pleases that follower most (it knows its
// followers), closes the result and goes back to the room.

namespace zantho {

class ConsultSceneManager;

class ConsultAutoPlay {
 public:
  // Whether the player wants to consult now: it has a follower to consult and money beyond
  // the train fare and one question.
  static bool WantsToConsult();
  // Starts a consultation; false when no follower may be consulted or it cannot pay.
  static bool Start(ConsultSceneManager& consult);
  // Answers the question on show, or, once the result shows, closes it and goes back to
  // the room; true when the way back has begun.
  static bool Step(ConsultSceneManager& consult);
};

}  // namespace zantho

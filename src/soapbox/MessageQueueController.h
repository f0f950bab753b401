#pragma once
// The message line at the top of a session. Announcements queued by the session play one
// after another, each for as long as its movement and fade take; nothing is dropped.
//
// Its object carries the slide tween (From: parked off screen, To: shown) and has the
// child "Background/MessageContent" with the label, its movement tween and its fade tween.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"

#include <cstddef>
#include <glm/vec3.hpp>
#include <list>
#include <string>

namespace platform {
class Label;
class TweenAlpha;
class TweenPosition;
}  // namespace platform

namespace zantho {

class MessageQueueController : public platform::Behaviour {
 public:
  void QueueText(std::string text);
  // Slides the whole line in (true) or out (false).
  void ShowUI(bool show);

  // The label's text, local position and colour; "", zero and white without a label.
  std::string CurrentText() const;
  void SetCurrentText(std::string text);
  glm::vec3 CurrentTextPosition() const;
  void SetCurrentTextPosition(const glm::vec3& position);
  platform::Color CurrentTextColor() const;
  void SetCurrentTextColor(const platform::Color& color);

  bool InAnimation() const { return m_InAnimation; }
  std::size_t QueuedCount() const { return m_MessageQueue.size(); }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void PlayNext();

  platform::Weak<platform::TweenPosition> m_SlideTween;
  platform::Weak<platform::TweenPosition> m_MoveTween;
  platform::Weak<platform::TweenAlpha> m_FadeTween;
  platform::Weak<platform::Label> m_MessageQueueText;
  bool m_InAnimation = false;
  std::list<std::string> m_MessageQueue;
};

}  // namespace zantho

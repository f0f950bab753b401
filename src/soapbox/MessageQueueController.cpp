/*
 * Plays queued texts one at a time on a single label. QueueText only appends; Update takes the
 * front text when no animation is in hand, and PlayNext puts it on the label and restarts the
 * movement and the fade. m_InAnimation then holds back the rest until both have ended. ShowUI
 * slides the whole line with a tween of its own and does not touch the queue.
 */
#include "soapbox/MessageQueueController.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/TweenTypes.h"
#include "ui/SceneFind.h"

#include <utility>

namespace zantho {

namespace {
constexpr std::string_view CONST_ContentPath = "Background/MessageContent";
}

void MessageQueueController::OnCreate() {
  m_SlideTween.Reset(GetGameObject().GetComponent<platform::TweenPosition>());
  m_MoveTween.Reset(SceneFind::ComponentFind<platform::TweenPosition>(&GetGameObject(), CONST_ContentPath));
  m_FadeTween.Reset(SceneFind::ComponentFind<platform::TweenAlpha>(&GetGameObject(), CONST_ContentPath));
  m_MessageQueueText.Reset(SceneFind::ComponentFind<platform::Label>(&GetGameObject(), CONST_ContentPath));
}

void MessageQueueController::QueueText(std::string text) { m_MessageQueue.push_back(std::move(text)); }

void MessageQueueController::ShowUI(bool show) {
  if (platform::TweenPosition* slide = m_SlideTween.Get()) slide->Play(show);
}

void MessageQueueController::Update() {
  if (m_InAnimation) {
    const platform::TweenPosition* move = m_MoveTween.Get();
    const platform::TweenAlpha* fade = m_FadeTween.Get();
    // The longer tween decides: with a movement of 2 s and a fade of 3 s, the next text waits the
    // full 3 s. A missing tween counts as ended.
    const bool running = (move != nullptr && move->IsRunning()) || (fade != nullptr && fade->IsRunning());
    if (!running) m_InAnimation = false;
    return;
  }
  if (!m_MessageQueue.empty()) PlayNext();
}

void MessageQueueController::PlayNext() {
  std::string text = std::move(m_MessageQueue.front());
  m_MessageQueue.pop_front();
  if (platform::TweenAlpha* fade = m_FadeTween.Get()) {
    // The same tweens serve every text and stand at their end after the previous one, so they are
    // rewound before they play.
    fade->ResetToBeginning();
    fade->PlayForward();
  }
  if (platform::TweenPosition* move = m_MoveTween.Get()) {
    move->ResetToBeginning();
    move->PlayForward();
  }
  SetCurrentText(std::move(text));
  // Raised even when both tweens are missing. The next Update then lowers it and the one after
  // plays again, so the queue still empties, one text every two updates.
  m_InAnimation = true;
}

std::string MessageQueueController::CurrentText() const {
  const platform::Label* label = m_MessageQueueText.Get();
  return label != nullptr ? label->Text() : std::string();
}

// Writes to the label at once, past the queue; the next queued text replaces it.
void MessageQueueController::SetCurrentText(std::string text) {
  if (platform::Label* label = m_MessageQueueText.Get()) label->SetText(std::move(text));
}

glm::vec3 MessageQueueController::CurrentTextPosition() const {
  const platform::Label* label = m_MessageQueueText.Get();
  return label != nullptr ? label->GetTransform().LocalPosition() : glm::vec3(0.0f);
}

void MessageQueueController::SetCurrentTextPosition(const glm::vec3& position) {
  if (platform::Label* label = m_MessageQueueText.Get()) label->GetTransform().SetLocalPosition(position);
}

platform::Color MessageQueueController::CurrentTextColor() const {
  const platform::Label* label = m_MessageQueueText.Get();
  return label != nullptr ? label->GetColor() : platform::Color::White();
}

void MessageQueueController::SetCurrentTextColor(const platform::Color& color) {
  if (platform::Label* label = m_MessageQueueText.Get()) label->SetColor(color);
}

}  // namespace zantho

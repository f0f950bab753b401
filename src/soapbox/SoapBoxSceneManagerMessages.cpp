// The session's message line and the speech bubble over the passer-by who answers.

#include "data/PlayerAttributes.h"
#include "data/ZanthoStaticData.h"
#include "platform/services/Log.h"
#include "platform/time/GameClock.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "soapbox/BubblePlacement.h"
#include "soapbox/MessageQueueController.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CoordinateTools.h"
#include "ui/ReplacePlaceholder.h"

#include <limits>
#include <string>
#include <utility>

namespace zantho {

namespace {

// The two sprite names of the speech bubble; ShowCustomerDialog picks the right one when the
// placement puts the tail on the right, else the left.
constexpr std::string_view CONST_BubbleRight = "DialogBubble1Right";
constexpr std::string_view CONST_BubbleLeft = "DialogBubble1Left";

}  // namespace

// Takes the text by value so that a temporary is moved through to the queue without a copy; with
// no queue the text is dropped.
void SoapBoxSceneManager::QueueMessage(std::string text) {
  if (m_MessageQueue != nullptr) m_MessageQueue->QueueText(std::move(text));
}

// Turns the blackboard entry chosen by GetMaxIndexPlayerDataBlackboard into one queued sentence. A
// negative index means there is nothing to tell, and the blackboard is then left uncleared.
void SoapBoxSceneManager::CheckPlayerDataEffect() {
  const int index = ZanthoStaticData::GetMaxIndexPlayerDataBlackboard();
  if (index < 0) return;
  const int count = ZanthoStaticData::s_PlayerDataBlackboard[static_cast<std::size_t>(index)];
  // This second array supplies the number in the player's sentence; count from the first one only
  // reaches the log.
  const int size = ZanthoStaticData::s_PlayerDataBlackboardMaxValue[static_cast<std::size_t>(index)];
  platform::Log::Warning("maxIndex" + std::to_string(index));
  platform::Log::Warning("maxValue" + std::to_string(count));
  const std::string name(EnumName(static_cast<PlayerDataType>(index)));
  // The index doubles as a PlayerDataType value, so the blackboard's order must match that enum,
  // whose names complete the localization keys.
  const std::string attribute = platform::Localization::Get("PlayerData." + name);
  const std::string effect = ReplacePlaceholder(platform::Localization::Get("PlayerData.Effect." + name),
                                                "(value)", std::to_string(size));
  std::string message = platform::Localization::Get("SoapBox.MessageQueue.PlayerDataEffect");
  message = ReplacePlaceholder(std::move(message), "(attribute)", attribute);
  QueueMessage(ReplacePlaceholder(std::move(message), "(effect)", effect));
  // Cleared last, since both arrays are read above; leaving the entries would let the next call
  // announce them again.
  ZanthoStaticData::ClearPlayerDataBlackboard();
}

// There is one bubble for all passers-by: a new call replaces the text, speaker and end time of
// the one showing.
void SoapBoxSceneManager::ShowCustomerDialog(int customerIndex, std::string_view text) {
  if (m_CustomerDialog == nullptr) return;
  if (m_CustomerDialogText != nullptr) m_CustomerDialogText->SetText(std::string(text));
  m_CustomerDialogIng = true;
  m_CustomerDialogCustomerIndex = customerIndex;
  m_CustomerDialogEndTime = platform::GameClock::Time() + m_CustomerDialogSec;

  // The sign is tested before the cast, because -1 as size_t would be a huge number. An unknown
  // speaker still gets a bubble, placed from wherever it last stood.
  const bool known = customerIndex >= 0 && static_cast<std::size_t>(customerIndex) < m_Customers.size();
  const SoapBoxCustomerAI* speaker =
      known ? m_Customers[static_cast<std::size_t>(customerIndex)].Get() : nullptr;
  if (speaker != nullptr && speaker->HeadObject() != nullptr) {
    // Must run before the local position is read below, which is taken as the speaker's head.
    CoordinateUtility::Update2DFrom3DObject(m_WorldCamera, m_UICamera, speaker->HeadObject(),
                                            m_CustomerDialog);
  }
  platform::Transform& transform = m_CustomerDialog->GetTransform();
  const glm::vec3 head = transform.LocalPosition();
  const glm::vec2 size = m_CustomerDialogSprite != nullptr
                             ? glm::vec2(m_CustomerDialogSprite->Width(), m_CustomerDialogSprite->Height())
                             : glm::vec2(0.0f);
  // Head, preacher and screen are all in the local space of the bubble's parent, so they can be
  // compared directly.
  const BubblePlacement placement = PlaceBubble(head, size, PreacherOnInterface(), ScreenOnInterface());
  if (m_CustomerDialogSprite != nullptr)
    m_CustomerDialogSprite->SetSpriteName(
        std::string(placement.tailOnTheRight ? CONST_BubbleRight : CONST_BubbleLeft));
  // Only x and y come from the placement; the depth stays as it was.
  transform.SetLocalPosition(glm::vec3(placement.centre, head.z));
}

glm::vec3 SoapBoxSceneManager::WorldOnInterface(const glm::vec3& world) const {
  if (m_WorldCamera == nullptr || m_UICamera == nullptr || m_CustomerDialog == nullptr)
    return glm::vec3(0.0f);
  const glm::vec3 screen = m_WorldCamera->WorldToScreenPoint(world);
  return ScreenPointOnInterface(screen);
}

// Requires m_UICamera and m_CustomerDialog to be set; both callers test them first.
glm::vec3 SoapBoxSceneManager::ScreenPointOnInterface(const glm::vec3& screen) const {
  // The incoming z is a depth from the other camera, so it is replaced by 0.
  const glm::vec3 onInterface = m_UICamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0.0f));
  const platform::GameObject* parent = m_CustomerDialog->Parent();
  // The result feeds SetLocalPosition, hence the parent's space; without a parent, world and local
  // coincide.
  return parent != nullptr ? parent->GetTransform().InverseTransformPoint(onInterface) : onInterface;
}

InterfaceRect SoapBoxSceneManager::PreacherOnInterface() const {
  if (m_Preacher == nullptr || m_WorldCamera == nullptr || m_UICamera == nullptr) return {};
  // The preacher from the soapbox's foot to over the head, as wide as the soapbox.
  const glm::vec3 feet = m_Preacher->GetTransform().Position();
  // Starts inside out so that the first corner replaces both ends. lowest() is needed because
  // min() for a float is the smallest positive value, which would hide negative coordinates.
  InterfaceRect rect{glm::vec2(std::numeric_limits<float>::max()),
                     glm::vec2(std::numeric_limits<float>::lowest())};
  // Feet at x 2, y 0 give corners from x 1.35 to 2.65 and y -0.5 to 2.
  for (const glm::vec3 corner : {glm::vec3(-0.65f, -0.5f, 0.0f), glm::vec3(0.65f, -0.5f, 0.0f),
                                 glm::vec3(-0.65f, 2.0f, 0.0f), glm::vec3(0.65f, 2.0f, 0.0f)}) {
    const glm::vec2 point = WorldOnInterface(feet + corner);
    rect.min = glm::min(rect.min, point);
    rect.max = glm::max(rect.max, point);
  }
  return rect;
}

InterfaceRect SoapBoxSceneManager::ScreenOnInterface() const {
  if (m_UICamera == nullptr || m_CustomerDialog == nullptr) return {};
  const glm::vec4 pixels = m_UICamera->PixelRect();
  const glm::vec2 a = ScreenPointOnInterface(glm::vec3(pixels.x, pixels.y, 0.0f));
  // z and w are width and height: a rectangle of (0, 0, 1280, 720) gives the corner (1280, 720).
  const glm::vec2 b = ScreenPointOnInterface(glm::vec3(pixels.x + pixels.z, pixels.y + pixels.w, 0.0f));
  return {glm::min(a, b), glm::max(a, b)};
}

// Ends the bubble when its time has passed, or sooner if the speaker is gone or no longer on
// standby. Without a valid index only the clock ends it.
void SoapBoxSceneManager::CheckCustomerDialog() {
  if (!m_CustomerDialogIng) return;
  if (platform::GameClock::Time() > m_CustomerDialogEndTime) {
    EndDialog();
    return;
  }
  const int index = m_CustomerDialogCustomerIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= m_Customers.size()) return;
  const SoapBoxCustomerAI* speaker = m_Customers[static_cast<std::size_t>(index)].Get();
  if (speaker == nullptr || !speaker->IsStanby()) EndDialog();
}

// Hides the bubble by moving it to its initial position, not by deactivating it. The index and end
// time keep old values, which m_CustomerDialogIng being false makes harmless.
void SoapBoxSceneManager::EndDialog() {
  if (m_CustomerDialog != nullptr)
    m_CustomerDialog->GetTransform().SetLocalPosition(CONST_CustomerDialogInitPos);
  m_CustomerDialogIng = false;
}

}  // namespace zantho

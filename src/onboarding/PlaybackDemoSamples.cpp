// The records shown in demonstration mode: a street with three listeners and an end
// panel, so the playback can be shown before any session was played.

#include "onboarding/SoapBoxSceneManager_Replay.h"
#include "onboarding/SoapBoxSceneManager_Victory.h"
#include "platform/core/Maths.h"
#include "platform/services/Json.h"
#include "platform/world/Animator.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <array>
#include <glm/vec3.hpp>

namespace zantho {

namespace {

// One listener of the demo street: kind becomes the record's Prefab, and normalizedTime the point
// at which its idle clip is shown.
struct DemoListener {
  std::string_view kind;
  glm::vec3 position;
  float normalizedTime;
};

// Standing in front of the preacher, each at another point of its idle loop.
constexpr std::array<DemoListener, 3> CONST_DemoListeners{{
    {"YoungWoman", {-1.3f, 0.0f, -5.0f}, 0.2f},
    {"OldWoman", {0.0f, 0.0f, -4.8f}, 0.55f},
    {"OldMan", {1.3f, 0.0f, -5.0f}, 0.8f},
}};
// Used only to work out which way the listeners face; it is not written into the record.
constexpr glm::vec3 CONST_DemoPreacherPosition{0.0f, 0.5f, -7.0f};
constexpr float CONST_DemoClockSec = 28.0f;

}  // namespace

// Builds the snapshot from constants and returns it as JSON text, the form ReadPlaybackDocument
// reads.
std::string SoapBoxSceneManager_Replay::GenerateADemoReplay() {
  SoapBoxReplayData replay;
  replay.MessageQueueCurrentText = "SoapBox.MessageQueue.CustomerAdd";
  replay.StrategyStrings = {"88", "35"};
  // One clip hash serves the listeners and the main character alike, as the record holds clips by
  // hash and not by name.
  const int32_t stay = platform::Animator::StringToHash(SoapBoxCustomerAI::ANIMKEY_Stay);
  for (std::size_t i = 0; i < CONST_DemoListeners.size(); ++i) {
    const DemoListener& listener = CONST_DemoListeners[i];
    SoapBoxReplayCustomer customer;
    customer.Name = "Customer_" + std::to_string(i);
    customer.Prefab = std::string(listener.kind);
    customer.Position = RecordVector3::From(listener.position);
    // The height is dropped so that the listeners turn without tilting. The first one, at (-1.3,
    // 0, -5), gets the offset (1.3, 0.5, -2) and looks along (1.3, 0, -2).
    const glm::vec3 towardPreacher = CONST_DemoPreacherPosition - listener.position;
    customer.Rotation =
        RecordQuaternion::From(platform::LookRotation(glm::vec3(towardPreacher.x, 0.0f, towardPreacher.z)));
    customer.MaterialColor = RecordColor::From(SoapBoxCustomerAI::s_NormalColor);
    customer.ClipName = stay;
    customer.NormalizeTime = listener.normalizedTime;
    replay.Customers.push_back(std::move(customer));
  }
  replay.MainCharacterClipName = stay;
  replay.DisplaySec = CONST_DemoClockSec;
  return platform::ToJsonText(replay);
}

// The amounts are texts, as the record stores them, and the fans value of 3 agrees with the three
// customers listed.
std::string SoapBoxSceneManager_Victory::GenerateADemoVicotory() {
  SoapBoxVictoryData victory;
  victory.MoneyNumberValue = "1347";
  victory.FansNumberValue = "3";
  victory.Customers = {"AdultMan", "YoungWoman", "OldMan"};
  return platform::ToJsonText(victory);
}

}  // namespace zantho

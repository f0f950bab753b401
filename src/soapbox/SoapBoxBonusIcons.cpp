// Bonus icons over listeners on fire: more money, an extra follower, more time, or a
// ticket that sends the passer-by away.

#include "platform/services/Log.h"
#include "platform/widgets/Localization.h"
#include "platform/world/AudioSource.h"
#include "soapbox/SoapBoxInteractiveHelper.h"
#include "soapbox/SoapBoxSceneManager.h"
#include "soapbox/SoapBoxScenePaths.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"
#include "ui/CoordinateTools.h"

#include <algorithm>

namespace zantho {

namespace {

// Puts bonus icons over listeners and carries out their effect when tapped. The icons are grouped
// by listener in m_Interactives, and CreateAnInteractives finds or makes the group, places the
// icon and binds a handler chosen by its name. The handlers apply their effect and then call
// FinishInteractive, which removes the listener's whole group, so one tap uses up the other icons
// beside it too.
constexpr std::string_view CONST_AddFollowers = "AddFollowers";
constexpr std::string_view CONST_AddMoney = "AddMoney";
constexpr std::string_view CONST_TrafficTicket = "TrafficTicket";
constexpr std::string_view CONST_AddTime = "AddTime";
constexpr float CONST_AddTimeSec = 5.0f;

}  // namespace

SoapBoxInteractiveHelper* SoapBoxSceneManager::CreateAnInteractives(std::string_view iconName,
                                                                    SoapBoxCustomerAI& customer) {
  auto group =
      std::find_if(m_Interactives.begin(), m_Interactives.end(),
                   [&customer](const SoapBoxInteractiveManager& g) { return g.Customer.Get() == &customer; });
  // The group stays in the list even if no icon can be made for it; the next call for this
  // listener finds it again.
  if (group == m_Interactives.end()) {
    SoapBoxInteractiveManager made;
    made.Customer.Reset(&customer);
    m_Interactives.push_back(std::move(made));
    // Adding to the vector may move its storage, so the position is taken afresh instead of
    // reusing the old iterator.
    group = std::prev(m_Interactives.end());
  }
  return CreateAnInteractives(iconName, *group);
}

SoapBoxInteractiveHelper* SoapBoxSceneManager::CreateAnInteractives(std::string_view iconName,
                                                                    SoapBoxInteractiveManager& group) {
  SoapBoxCustomerAI* customer = group.Customer.Get();
  if (customer == nullptr) return nullptr;
  for (const auto& icon : group.m_List) {
    // A listener shows at most one icon of a name; a second request returns null and makes
    // nothing. Entries whose icon is gone do not block a new one.
    if (icon && icon->SpriteName() == iconName) return nullptr;
  }
  platform::GameObject* made =
      platform::GameObject::Instantiate(soapbox_paths::InteractiveTemplate, m_CustomerWidgetParent);
  if (made == nullptr) {
    platform::Log::Error("null == prefab");
    return nullptr;
  }
  auto* helper = made->GetComponent<SoapBoxInteractiveHelper>();
  if (helper == nullptr) {
    platform::Log::Error("null == helper");
    platform::GameObject::Destroy(*made);
    return nullptr;
  }
  helper->Setup(*customer, std::string(iconName));
  platform::GameObject* head = customer->HeadObject();
  CoordinateUtility::Update2DFrom3DObject(m_WorldCamera, m_UICamera,
                                          head != nullptr ? head : &customer->GetGameObject(), made);
  glm::vec3 position = made->GetTransform().LocalPosition();
  // Icons of one listener stand in a row: the first gets no offset, the second one spacing, the
  // third two. This must come before the new icon joins the list, or it would count itself.
  position.x += CONST_InteractiveSpacing * static_cast<float>(group.m_List.size());
  made->GetTransform().SetLocalPosition(position);
  made->SetActive(true);

  // Stays null for a name without a case below; such an icon is still shown and listed, but no
  // handler is bound here.
  void (SoapBoxSceneManager::*handler)(SoapBoxInteractiveHelper&) = nullptr;
  if (iconName == CONST_AddFollowers) {
    handler = &SoapBoxSceneManager::Handler_InteractiveAddFollowers;
  } else if (iconName == CONST_AddMoney) {
    handler = &SoapBoxSceneManager::Handler_InteractiveAddMoney;
  } else if (iconName == CONST_TrafficTicket) {
    handler = &SoapBoxSceneManager::Handler_InteractiveTrafficTicket;
  } else if (iconName == CONST_AddTime) {
    handler = &SoapBoxSceneManager::Handler_InteractiveAddTime;
  }
  if (handler != nullptr) {
    // The handler pointer is captured by value because the local variable is gone by the time of
    // the tap.
    helper->onPress.Add(*this, [this, handler](SoapBoxInteractiveHelper& icon) {
      // The pause and end panels shade the icons but do not take their taps; after the end
      // a follower or money would no longer be counted.
      if (!IsPause()) (this->*handler)(icon);
    });
  }
  group.m_List.emplace_back(helper);
  return helper;
}

// Has to be a handler's last step: removing the listener's group destroys the tapped icon along
// with the others. Without a target listener the group cannot be looked up and is left alone.
void SoapBoxSceneManager::FinishInteractive(SoapBoxInteractiveHelper& icon, std::string_view messageKey) {
  if (m_UpAudio != nullptr) m_UpAudio->Play();
  QueueMessage(platform::Localization::Get(messageKey));
  if (const SoapBoxCustomerAI* customer = icon.TargetCustomer()) RemoveInteractivesFor(*customer);
}

void SoapBoxSceneManager::Handler_InteractiveAddMoney(SoapBoxInteractiveHelper& icon) {
  platform::Log::Info("Handler_InteractiveAddMoney");
  // Changes the listener's own amount, 40 to 80 for example, and credits nothing to the session at
  // this point.
  if (SoapBoxCustomerAI* customer = icon.TargetCustomer()) customer->m_Data.Cash *= 2;
  FinishInteractive(icon, "SoapBox.MessageQueue.AddMoney");
}

void SoapBoxSceneManager::Handler_InteractiveAddFollowers(SoapBoxInteractiveHelper& icon) {
  if (const SoapBoxCustomerAI* customer = icon.TargetCustomer()) {
    // The counter and the list of follower kinds grow together, one entry for each follower.
    AddCollectNumber(1);
    m_CustomerFollowerList.push_back(customer->m_Data.PrefabName);
    // The end saves the record only for a follower won or money earned; this follower
    // counts as won, or it would be lost when nothing else was earned.
    m_FollowerIncreased = true;
  }
  FinishInteractive(icon, "SoapBox.MessageQueue.AddFollowers");
}

void SoapBoxSceneManager::Handler_InteractiveTrafficTicket(SoapBoxInteractiveHelper& icon) {
  platform::Log::Info("Handler_InteractiveTrafficTicket");
  if (SoapBoxCustomerAI* customer = icon.TargetCustomer()) DestroyCustomer(*customer);
  FinishInteractive(icon, "SoapBox.MessageQueue.TrafficTicket");
}

void SoapBoxSceneManager::Handler_InteractiveAddTime(SoapBoxInteractiveHelper& icon) {
  // Gives time by taking it off the elapsed clock: at a scale of 1, 40 s elapsed become 35. The
  // skill and duel timers move along, while the arrival and button deadlines stay put.
  PostponeElapsedTimeOnDisplay(CONST_AddTimeSec, false, false);
  // Redraws at once, so the gain shows without waiting for the next tick.
  UpdateTimeDisplay();
  FinishInteractive(icon, "SoapBox.MessageQueue.AddTime");
}

void SoapBoxSceneManager::RemoveInteractivesFor(const SoapBoxCustomerAI& customer) {
  // Matches by address, so the listener must still be reachable through the group's reference.
  const auto group = std::find_if(m_Interactives.begin(), m_Interactives.end(),
                                  [&customer](const auto& g) { return g.Customer.Get() == &customer; });
  if (group == m_Interactives.end()) return;
  for (const auto& icon : group->m_List) {
    // Icons hang under the common widget parent, so they are destroyed one by one before their
    // group goes.
    if (icon) platform::GameObject::Destroy(icon->GetGameObject());
  }
  m_Interactives.erase(group);
}

// StartDuel uses this so that no icon stays on the screen during a duel.
void SoapBoxSceneManager::RemoveAllInteractives() {
  for (const auto& group : m_Interactives) {
    for (const auto& icon : group.m_List) {
      if (icon) platform::GameObject::Destroy(icon->GetGameObject());
    }
  }
  m_Interactives.clear();
}

}  // namespace zantho

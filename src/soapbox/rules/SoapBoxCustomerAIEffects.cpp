// The effects shown on a passer-by and the sounds it starts.

#include "platform/core/SceneFile.h"
#include "platform/services/Log.h"
#include "platform/time/Waits.h"
#include "platform/world/AudioSource.h"
#include "soapbox/rules/SoapBoxCustomerAI.h"

#include <algorithm>
#include <string>

namespace zantho {

namespace {

platform::GameObject* MakeEffect(std::string_view name, platform::GameObject* parent) {
  return platform::GameObject::Instantiate(
      std::string(SoapBoxCustomerAI::CONST_EffectDirectory) + std::string(name), parent);
}

}  // namespace

// A request is dropped, not queued, while the down, up or flame source is playing. These sources
// are shared, so a sound begun by one passer-by also holds back the request of another.
void SoapBoxCustomerAI::TryPlaySound(platform::AudioSource* audio) {
  if (audio == nullptr) return;
  for (const auto& sound : {s_DownAudio, s_UpAudio, s_FlameAudio}) {
    if (sound && sound->IsPlaying()) return;
  }
  audio->Play();
}

// Names are compared exactly, and an unknown one gives null with no effect, sound or event.
platform::GameObject* SoapBoxCustomerAI::ShowEffect(std::string_view effectName, bool lasting) {
  if (effectName == CONST_SurpriseEffect) return ShowSurpriseEffect(lasting);
  if (effectName == CONST_HeartEffect) return ShowHeartEffect(lasting);
  if (effectName == CONST_CrowEffect) return ShowCrowEffect(lasting);
  if (effectName == CONST_FlameEffect) return ShowFlameEffect(lasting);
  return nullptr;
}

platform::GameObject* SoapBoxCustomerAI::ShowFlameEffect(bool lasting) {
  platform::GameObject* flames = nullptr;
  if (!s_FlamesParticleEffect) {
    // The flag keeps a missing template from being logged again for each burning passer-by. The
    // sound and onCustomerFire below still happen, and the caller gets null.
    if (!s_MissingFlamesLogged) platform::Log::Error("null == prefab");
    s_MissingFlamesLogged = true;
  } else {
    flames = platform::SceneFile::BuildTemplate(*s_FlamesParticleEffect, CONST_FlameEffect, &GetGameObject());
  }
  if (flames != nullptr) {
    flames->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // A lasting effect is passed on with lifetime 0, for which AddEffect starts no timer, so it
    // stays until something else, such as KillAllEffects, removes it.
    AddEffect(*flames, lasting ? 0.0f : CONST_FlameEffectSec);
  }
  // One flame source serves all passers-by, so a second one catching fire while it plays does not
  // start it again.
  if (platform::AudioSource* flame = s_FlameAudio.Get(); flame != nullptr && !flame->IsPlaying())
    flame->Play();
  // The session's duel offers and bonus icons hang on this, with or without the flames' looks.
  onCustomerFire(this);
  return flames;
}

platform::GameObject* SoapBoxCustomerAI::ShowHeartEffect(bool lasting) {
  platform::GameObject* hearts = MakeEffect(CONST_HeartEffect, s_EffectParent.Get());
  if (hearts != nullptr) {
    // The hearts hang on the shared effect parent, so this position is copied once and they do not
    // follow the passer-by when it walks on.
    hearts->GetTransform().SetPosition(GetTransform().Position());
    AddEffect(*hearts, lasting ? 0.0f : CONST_HeartEffectSec);
  }
  return hearts;
}

platform::GameObject* SoapBoxCustomerAI::ShowCrowEffect(bool lasting) {
  platform::GameObject* crows = MakeEffect(CONST_CrowEffect, s_EffectParent.Get());
  if (crows != nullptr) {
    crows->GetTransform().SetPosition(GetTransform().Position() + s_AboveHeadPosition +
                                      s_CrowMoveShiftHeadPosition);
    AddEffect(*crows, lasting ? 0.0f : CONST_CrowEffectSec);
  }
  return crows;
}

platform::GameObject* SoapBoxCustomerAI::ShowSurpriseEffect(bool lasting) {
  // Made as a child of the passer-by, unlike the hearts and crows, so it moves along. The turn
  // towards the player is done only once, here.
  platform::GameObject* surprise = MakeEffect(CONST_SurpriseEffect, &GetGameObject());
  if (surprise != nullptr) {
    platform::Transform& transform = surprise->GetTransform();
    transform.SetPosition(GetTransform().Position() + s_AboveHeadPosition);
    if (platform::GameObject* player = m_PlayerTargetTrans.Get())
      transform.LookAt(player->GetTransform().Position());
    AddEffect(*surprise, lasting ? 0.0f : CONST_SurpriseEffectSec);
  }
  return surprise;
}

void SoapBoxCustomerAI::SetDrawLayer(int layer) {
  GetGameObject().SetLayerRecursively(layer);
  // Hearts and crows are not children of this object, so the recursive call above does not reach
  // them; the list does.
  for (const auto& effect : m_EffectObjs) {
    if (platform::GameObject* shown = effect.Get()) shown->SetLayerRecursively(layer);
  }
}

void SoapBoxCustomerAI::AddEffect(platform::GameObject& effect, float lifetimeSec) {
  // Drawn where the passer-by is drawn.
  effect.SetLayerRecursively(GetGameObject().Layer());
  m_EffectObjs.emplace_back(&effect);
  m_CurrentEffect.Reset(&effect);
  if (lifetimeSec > 0.0f)
    StartRoutine(StartKillEffect(platform::Weak<platform::GameObject>(&effect), lifetimeSec));
}

// The effect is held weakly over the wait because KillAllEffects may destroy it first. With a
// lifetime of 2 seconds and KillAllEffects after 1, the routine wakes, finds the effect gone or
// about to go, and destroys nothing.
platform::Routine SoapBoxCustomerAI::StartKillEffect(platform::Weak<platform::GameObject> effect,
                                                     float lifetimeSec) {
  co_await platform::WaitSeconds(lifetimeSec);
  // Entries whose object has gone by other ways are dropped in the same pass, so they do not pile
  // up in the list.
  std::erase_if(m_EffectObjs,
                [&](const platform::Weak<platform::GameObject>& shown) { return shown == effect || !shown; });
  if (platform::GameObject* alive = effect.Get(); alive != nullptr && !alive->IsPendingDestroy()) {
    platform::GameObject::Destroy(*alive);
  }
}

void SoapBoxCustomerAI::KillAllEffects() {
  for (const platform::Weak<platform::GameObject>& shown : m_EffectObjs) {
    if (platform::GameObject* alive = shown.Get(); alive != nullptr && !alive->IsPendingDestroy()) {
      platform::GameObject::Destroy(*alive);
    }
  }
  m_EffectObjs.clear();
}

}  // namespace zantho

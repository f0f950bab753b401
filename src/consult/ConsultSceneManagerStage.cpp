// What the consultation shows of the follower: its character, description and level
// effect, its speech bubble and reactions, the effects around it and the flame effect's load.

#include "bundles/ABFetcherLoaderBase.h"
#include "consult/ConsultSceneManager.h"
#include "consult/ConsultTexts.h"
#include "consult/FollowerSelectionPanelHelper.h"
#include "data/ZanthoStaticData.h"
#include "platform/bundles/BundleAssets.h"
#include "platform/core/SceneFile.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/GameClock.h"
#include "platform/time/Waits.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Sprite.h"
#include "platform/world/Animator.h"
#include "platform/world/AudioSource.h"
#include "progress/LocalTicks.h"
#include "progress/ZanthoPlayerData.h"
#include "soapbox/CustomerDialogHelper.h"
#include "soapbox/VariantEffectLoader.h"
#include "ui/CoordinateTools.h"
#include "ui/CustomerMaterialHelpers.h"

#include <algorithm>
#include <cmath>

namespace zantho {
namespace {

// Shows the chosen follower and how it reacts to answers. ShowFollower replaces the character,
// description and level effect together, and LoadCustomer fills the references to head, animator
// and face that the bubble and reactions use later. Those references may be empty after a failed
// load, so their users check them first. Effects are collected in m_EffectObjs and go away either
// when their lifetime ends or through RemoveAllEffects. The flame template is shared by all
// managers and stays empty until StartCheckLoadVariantEffect has delivered it.
constexpr int32_t CONST_FirstLevelWithEffect = 2;
constexpr int32_t CONST_LastLevelWithEffect = 6;
// Levels from this one on light one spark each.
constexpr int32_t CONST_FirstSparkLevel = 4;
// Together with the next limit this splits answers into three reactions: below 2 the crow, exactly
// 2 the heart, 3 and above the flames.
constexpr int32_t CONST_HeartValue = 2;
constexpr int32_t CONST_FlamesValue = 3;

// Searches depth first, starting with the root itself, and returns the first match, or null if no
// object in the tree has the name.
platform::GameObject* FindByName(platform::GameObject& root, std::string_view name) {
  if (root.Name() == name) return &root;
  for (platform::GameObject* child : root.Children()) {
    if (platform::GameObject* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

// Levels 2 and 3 have their own picture, while 4, 5 and 6 share the one ending in 4 and differ by
// the number of sparks lit.
std::string LevelEffectSprite(int32_t level) {
  return "ReligionLevelSprite_" + std::to_string(std::min(level, CONST_FirstSparkLevel));
}

void Play(const platform::Weak<platform::AudioSource>& audio) {
  if (platform::AudioSource* source = audio.Get()) source->Play();
}

}  // namespace

// Returns null for a kind without a template, which callers must check. The pointer refers into
// the template list, so it must not be deleted.
const SoapBoxCustomerData* ConsultSceneManager::TemplateOf(std::string_view kind) const {
  const std::vector<SoapBoxCustomerData>& templates = ZanthoStaticData::TryGetCustomerTemplate();
  const auto it = std::find_if(templates.begin(), templates.end(),
                               [kind](const SoapBoxCustomerData& data) { return data.PrefabName == kind; });
  return it != templates.end() ? &*it : nullptr;
}

// Rebuilds the whole view for a follower, or empties it for null. The references are cleared at
// once so that nothing reaches the old character after its destruction was requested.
void ConsultSceneManager::ShowFollower(const std::shared_ptr<ZanthoFollowerData>& follower) {
  if (platform::GameObject* character = m_Character.Get()) platform::GameObject::Destroy(*character);
  m_Character.Reset();
  m_HeadDummy.Reset();
  m_Animator.Reset();
  m_FaceController.Reset();
  // Comes before LoadCustomer, which may add the skull effect; the other way round that effect
  // would be removed again.
  RemoveAllEffects();
  if (follower != nullptr) LoadCustomer(*follower);
  ShowDescription(follower.get());

  FollowerSelectionPanelHelper* selection = m_FollowerSelectionPanel.Get();
  if (selection != nullptr && follower != nullptr) {
    selection->SetReligion(ReligionLevelText(follower->ReligionLevel),
                           ReligionValueText(static_cast<int32_t>(std::floor(follower->ReligionValue))),
                           ReligionProgress(follower->ReligionValue));
  } else if (selection != nullptr) {
    selection->SetReligion({}, {}, 0.0f);
  }
  ShowReligionLevelEffect(follower.get());
}

// A follower at the maximum level appears as the monster instead of the character of its kind. On
// failure the method logs and returns with the references still empty, so the screen works without
// a character.
void ConsultSceneManager::LoadCustomer(const ZanthoFollowerData& follower) {
  platform::GameObject* parent = m_CharacterParent.Get();
  platform::GameObject* character = nullptr;
  if (follower.ReligionLevel == ZanthoFollowerData::CONST_MaxReligionLevel) {
    character = platform::GameObject::Instantiate(m_MonsterFollower, parent);
    if (character != nullptr) character->GetTransform().SetLocalPosition(glm::vec3(0.0f));
  } else {
    const std::string path = std::string(CONST_CharacterDirectory) + follower.Prefab;
    if (!platform::SceneFile::Load(path)) {
      platform::Log::Error("LoadCustomer() null == prefabObj=" + follower.Prefab);
      return;
    }
    character = platform::GameObject::Instantiate(path, parent);
  }
  if (character == nullptr) {
    platform::Log::Error("LoadCustomer() null == addObj");
    return;
  }
  m_Character.Reset(character);
  m_HeadDummy.Reset(FindByName(*character, CONST_HeadDummyName));
  m_Animator.Reset(character->GetComponent<platform::Animator>());
  m_FaceController.Reset(character->GetComponent<SoapBoxCutomerFaceMaterialHelper>());
  // Depends on m_Character being set just above, since ShowEffect does nothing without it. The
  // lifetime of 0 keeps the skull until the effects are removed, and it appears for whichever
  // follower is shown once one has reached the maximum level.
  if (m_HasMaxLevelFollower) ShowEffect(CONST_SkullEffect, glm::vec3(0.0f), 0.0f);
}

void ConsultSceneManager::ShowDescription(const ZanthoFollowerData* follower) {
  FollowerSelectionPanelHelper* selection = m_FollowerSelectionPanel.Get();
  if (selection == nullptr) return;
  std::string text;
  // A follower whose kind has no template still counts as present for the panel, but its text
  // stays empty.
  const SoapBoxCustomerData* kind = follower != nullptr ? TemplateOf(follower->Prefab) : nullptr;
  if (kind != nullptr) {
    using platform::Localization;
    // IDs are shown counting from 1, so ID 0 reads as 1.
    text = Localization::Get("Consult.FollowerID") + std::to_string(follower->ID + 1) + "\n" +
           Localization::Get("Consult.FollowerType") + Localization::Get(kind->CustomerDisplayName) + "\n" +
           Localization::Get("Consult.FollowerName") + follower->FollowerName + "\n" +
           Localization::Get("Consult.FollowerJointTime") + ShortDateText(follower->Time);
  }
  selection->SetDescription(follower != nullptr, std::move(text));
}

void ConsultSceneManager::ShowReligionLevelEffect(const ZanthoFollowerData* follower) {
  platform::GameObject* effect = m_ReligionLevelEffect.Get();
  if (effect == nullptr) return;
  // No follower counts as level 0, which lies below the first level with an effect and so hides
  // it.
  const int32_t level = follower != nullptr ? follower->ReligionLevel : 0;
  const bool show =
      !m_HasMaxLevelFollower && level >= CONST_FirstLevelWithEffect && level <= CONST_LastLevelWithEffect;
  effect->SetActive(show);
  if (!show) return;
  if (platform::GameObject* sprite = effect->Find(CONST_ReligionLevelEffectPicturePath)) {
    if (platform::Sprite* widget = sprite->GetComponent<platform::Sprite>())
      widget->SetSpriteName(LevelEffectSprite(level));
  }
  for (size_t i = 0; i < m_ReligionLevelElectricityObj.size(); ++i) {
    // Spark i lights from level i + 4. At level 5 the sparks 0 and 1 are on and spark 2 is off; at
    // level 3 all are off.
    if (platform::GameObject* spark = m_ReligionLevelElectricityObj[i].Get())
      spark->SetActive(level >= static_cast<int32_t>(i) + CONST_FirstSparkLevel);
  }
}

// Sets the text even if the character has no head object; the bubble then keeps its position.
// Otherwise it is placed over the head's screen position and moved sideways by a share of its own
// width.
void ConsultSceneManager::ShowQuestionBubble(const std::string& text) {
  CustomerDialogHelper* bubble = m_CustomerDialog.Get();
  if (bubble == nullptr) return;
  bubble->UpdateText(text);
  platform::GameObject* head = m_HeadDummy.Get();
  if (head == nullptr) return;
  CoordinateTools::Update2DFrom3DWorldPos(m_WorldCamera.Get(), m_UICamera.Get(),
                                          head->GetTransform().Position(), &bubble->GetGameObject());
  platform::Transform& transform = bubble->GetGameObject().GetTransform();
  glm::vec3 local = transform.LocalPosition();
  const platform::Sprite* sprite = bubble->Sprite();
  const float shift = CONST_BubbleShift * (sprite != nullptr ? sprite->Width() : 0.0f);
  const bool right = local.x > 0.0f;
  bubble->SetSpriteName(right ? "DialogBubble1Right" : "DialogBubble1Left");
  // The side of the head decides direction and picture. With a shift of 80, a head at x = 120 puts
  // the bubble at 40 and one at -120 puts it at -40. An x of exactly 0 counts as left.
  local.x += right ? -shift : shift;
  transform.SetLocalPosition(local);
}

// Moves the bubble to its initial place rather than deactivating it, so ShowQuestionBubble just
// has to position it again.
void ConsultSceneManager::HideBubble() {
  if (CustomerDialogHelper* bubble = m_CustomerDialog.Get())
    bubble->GetGameObject().GetTransform().SetLocalPosition(CONST_CustomerDialogInitPos);
}

void ConsultSceneManager::ResetFace() {
  if (SoapBoxCutomerFaceMaterialHelper* face = m_FaceController.Get()) face->TrySwitchDefaultTexture();
}

// Turns an answer's value into face, bubble, effect and sound. Without an animator nothing is
// played at all. The low branch returns early, so the follower neither speaks nor plays the Agree
// animation.
void ConsultSceneManager::PlayReaction(int32_t religionValue) {
  platform::Animator* animator = m_Animator.Get();
  if (animator == nullptr) return;
  if (religionValue < CONST_HeartValue) {
    ResetFace();
    HideBubble();
    ShowEffect(CONST_CrowEffect, s_AboveHeadPosition + s_CrowMoveShiftHeadPosition, CONST_CrowEffectSec);
    Play(m_AudioDown);
    return;
  }
  if (religionValue >= CONST_FlamesValue) {
    if (SoapBoxCutomerFaceMaterialHelper* face = m_FaceController.Get()) face->TrySwitchSmileTexture();
  }
  const SoapBoxCustomerData* kind =
      m_CurrentFollowerData != nullptr ? TemplateOf(m_CurrentFollowerData->Prefab) : nullptr;
  // The check for an empty list keeps RandomizeDialogStrings from choosing among no strings. In
  // that case the question's text remains in the bubble.
  if (kind != nullptr && !kind->m_DialogStrings.empty()) {
    if (CustomerDialogHelper* bubble = m_CustomerDialog.Get())
      bubble->UpdateText(kind->RandomizeDialogStrings());
  }
  if (religionValue >= CONST_FlamesValue) {
    ShowFlameEffect();
    Play(m_AudioFlame);
  } else {
    ShowEffect(CONST_HeartEffect, glm::vec3(0.0f), CONST_HeartEffectSec);
    Play(m_AudioUp);
  }
  animator->Play("Agree");
}

// Can be called repeatedly: it starts a walk to the left or right, chosen at random, only when the
// timer is ready. The level is checked before the timer, so other followers do not rewind it.
void ConsultSceneManager::PlayLevel7Idle() {
  if (m_CurrentFollowerData == nullptr ||
      m_CurrentFollowerData->ReligionLevel != ZanthoFollowerData::CONST_MaxReligionLevel)
    return;
  const float now = platform::GameClock::Time();
  if (!m_Level7AnimationTimer.IsReady(now)) return;
  if (platform::Animator* animator = m_Animator.Get())
    animator->Play(platform::Random::Range(0, 2) == 0 ? "WalkLeft" : "WalkRight");
  m_Level7AnimationTimer.Rewind(now);
}

platform::GameObject* ConsultSceneManager::ShowEffect(std::string_view name, const glm::vec3& offset,
                                                      float lifetimeSec) {
  const platform::GameObject* character = m_Character.Get();
  if (character == nullptr) return nullptr;
  platform::GameObject* effect = platform::GameObject::Instantiate(
      std::string(CONST_EffectDirectory) + std::string(name), m_EffectParent.Get());
  if (effect == nullptr) return nullptr;
  // The effect is placed in world space at the character's position at this moment. It hangs under
  // the effect parent, so destroying the character does not remove it.
  effect->GetTransform().SetPosition(character->GetTransform().Position() + offset);
  ListEffect(*effect, lifetimeSec);
  return effect;
}

platform::GameObject* ConsultSceneManager::ShowFlameEffect() {
  const platform::GameObject* character = m_Character.Get();
  // Before the effect bundle has brought the template the reaction shows no flames.
  if (character == nullptr || !s_FlamesParticleEffect) return nullptr;
  platform::GameObject* flames =
      platform::SceneFile::BuildTemplate(*s_FlamesParticleEffect, CONST_FlamesAsset, m_EffectParent.Get());
  if (flames == nullptr) return nullptr;
  flames->GetTransform().SetPosition(character->GetTransform().Position());
  ListEffect(*flames, CONST_FlameEffectSec);
  return flames;
}

void ConsultSceneManager::ListEffect(platform::GameObject& effect, float lifetimeSec) {
  m_EffectObjs.emplace_back(&effect);
  // A lifetime of 0 lasts until the effects are removed.
  if (lifetimeSec > 0.0f)
    StartRoutine(StartDestroyEffect(platform::Weak<platform::GameObject>(&effect), lifetimeSec));
}

platform::Routine ConsultSceneManager::StartDestroyEffect(platform::Weak<platform::GameObject> effect,
                                                          float lifetimeSec) {
  co_await platform::WaitSeconds(lifetimeSec);
  platform::GameObject* object = effect.Get();
  if (object == nullptr) co_return;
  // RemoveAllEffects empties this list, and a destroyed object may still be reachable for a while.
  // An effect that is no longer listed has been dealt with, so it is not destroyed twice.
  const auto listed = std::find(m_EffectObjs.begin(), m_EffectObjs.end(), effect);
  if (listed == m_EffectObjs.end()) co_return;
  m_EffectObjs.erase(listed);
  platform::GameObject::Destroy(*object);
}

void ConsultSceneManager::RemoveAllEffects() {
  for (const platform::Weak<platform::GameObject>& effect : m_EffectObjs) {
    if (platform::GameObject* object = effect.Get()) platform::GameObject::Destroy(*object);
  }
  m_EffectObjs.clear();
}

// Leaves out listed effects that are already gone or waiting to be destroyed.
size_t ConsultSceneManager::EffectCount() const {
  return static_cast<size_t>(std::count_if(m_EffectObjs.begin(), m_EffectObjs.end(),
                                           [](const platform::Weak<platform::GameObject>& effect) {
                                             const platform::GameObject* object = effect.Get();
                                             return object != nullptr && !object->IsPendingDestroy();
                                           }));
}

platform::Routine ConsultSceneManager::StartCheckLoadVariantEffect() {
  // The callback captures nothing and writes to a static member, so it does not depend on this
  // manager still existing when the load finishes.
  return LoadVariantEffect(
      m_AudioFlame,
      [](std::shared_ptr<const platform::Json> flames) { s_FlamesParticleEffect = std::move(flames); }, {});
}

}  // namespace zantho

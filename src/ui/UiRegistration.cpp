/*
 * Fills the component registry with the interface-support behaviours: panels, back-key handling,
 * text helpers and links. It also registers resets for two pieces of static state, the
 * close-button stack and the requested talk-line variant, which belong to no single scene object.
 */
#include "ui/UiRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProcessState.h"
#include "ui/BackKeyBehaviours.h"
#include "ui/FollowerListTabHelper.h"
#include "ui/LinkBehaviours.h"
#include "ui/OnEscapeInvokeUiButtons.h"
#include "ui/RandomizeAStrategyText.h"
#include "ui/UiButtonInvokeChain.h"
#include "ui/UiInvokeButton.h"
#include "ui/UiPanelHelper.h"
#include "ui/UiTextHelpers.h"
#include "ui/UiTweenTimer.h"

namespace zantho {

void RegisterUiComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<UiPanelHelper>("UiPanelHelper");
  // PanelHelper adds nothing to UiPanelHelper but is a type of its own, so it needs its own entry
  // for scenes that use this name. UiTextFromLoad below is registered beside UiLoadTextToLabel for
  // the same reason.
  ComponentRegistry::Register<PanelHelper>("PanelHelper");
  ComponentRegistry::Register<FollowerListTabHelper>("FollowerListTabHelper");
  ComponentRegistry::Register<OnEscapeInvokeUiButtons>("OnEscapeInvokeUiButtons");
  ComponentRegistry::Register<OnEscape>("OnEscape");
  ComponentRegistry::Register<OnDoubleEscape>("OnDoubleEscape");
  ComponentRegistry::Register<OnDoubleEscapeLeaveGame>("OnDoubleEscapeLeaveGame");
  ComponentRegistry::Register<OnEscapeLeaveGame>("OnEscapeLeaveGame");
  ComponentRegistry::Register<UiInvokeButton>("UiInvokeButton");
  ComponentRegistry::Register<UiTweenTimer>("UiTweenTimer");
  ComponentRegistry::Register<UiLoadTextToLabel>("UiLoadTextToLabel");
  ComponentRegistry::Register<UiTextFromLoad>("UiTextFromLoad");
  ComponentRegistry::Register<UiSetLocalization>("UiSetLocalization");
  ComponentRegistry::Register<RandomizeAStrategyText>("RandomizeAStrategyText");
  ComponentRegistry::Register<UiToCopyBuffer>("UiToCopyBuffer");
  ComponentRegistry::Register<OnClickOpenBrower>("OnClickOpenBrower");
  ComponentRegistry::Register<ClickOpenFacebookApp>("ClickOpenFacebookApp");
  platform::ProcessState::RegisterReset("zantho::UiButtonInvokeChain", &UiButtonInvokeChain::Reset);
  // -1 means no variant was asked for, so after the reset a starting label goes back to a random
  // pick instead of a leftover request.
  platform::ProcessState::RegisterReset("zantho::RandomizeAStrategyText",
                                        [] { RandomizeAStrategyText::s_SpeifiedIndex = -1; });
}

}  // namespace zantho

/*
 * Ties each onboarding component type to the name under which the component registry knows it. It
 * has to run before one of these names is looked up.
 */
#include "onboarding/OnboardingRegistration.h"

#include "onboarding/CheckNetizenSetLocalization.h"
#include "onboarding/QuestionSceneManager.h"
#include "onboarding/SoapBoxSceneManager_Replay.h"
#include "onboarding/SoapBoxSceneManager_Tutorial.h"
#include "onboarding/SoapBoxSceneManager_Victory.h"
#include "platform/core/ComponentRegistry.h"

namespace zantho {

void RegisterOnboardingComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<QuestionSceneManager>("QuestionSceneManager");
  ComponentRegistry::Register<CheckNetizenSetLocalization>("CheckNetizenSetLocalization");
  // Under the names the session asks for when it hands its scene over.
  ComponentRegistry::Register<SoapBoxSceneManager_Replay>(SoapBoxSceneManager::CONST_ReplayController);
  ComponentRegistry::Register<SoapBoxSceneManager_Victory>(SoapBoxSceneManager::CONST_VictoryController);
  // This name is a literal, unlike the two above that come from SoapBoxSceneManager's constants,
  // so renaming it means changing by hand whatever asks for it.
  ComponentRegistry::Register<SoapBoxSceneManager_Tutorial>("SoapBoxSceneManager_Tutorial");
}

}  // namespace zantho

#include "onboarding/OnboardingRegistration.h"

#include "onboarding/CheckNetizenSetLocalization.h"
#include "onboarding/QuestionSceneManager.h"
#include "platform/core/ComponentRegistry.h"

namespace zantho {

void RegisterOnboardingComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<QuestionSceneManager>("QuestionSceneManager");
  ComponentRegistry::Register<CheckNetizenSetLocalization>("CheckNetizenSetLocalization");
}

}  // namespace zantho

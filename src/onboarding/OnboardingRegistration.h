#pragma once
// The component types of the questionnaire and the language controls.

namespace zantho {

void RegisterOnboardingComponents();

}  // namespace zantho

#pragma once
// The component types of the first run: the questionnaire, the language controls, the
// tutorial session and the playback controllers.

namespace zantho {

void RegisterOnboardingComponents();

}  // namespace zantho

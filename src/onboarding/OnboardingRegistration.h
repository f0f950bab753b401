#pragma once
// The component types of the playback controllers and the tutorial session.

namespace zantho {

void RegisterOnboardingComponents();

}  // namespace zantho

/*
 * Gathers the registration functions of the engine and the game's libraries into one call and
 * builds the whole-process reset on top of it. Order matters in both functions: the engine's
 * resets go in before the libraries' own, and registration comes before the reset that relies on
 * it.
 */
#include "app/ComponentTypes.h"

// Each library registers its own types and resets through one function; static
// self-registration would be dropped by the linker, so the list lives here.
#include "examination/ExaminationRegistration.h"

#include "bundles/BundleRegistration.h"
#include "consult/ConsultRegistration.h"
#include "crosspromo/CrossPromoRegistration.h"
#include "data/DataRegistration.h"
#include "network/NetworkRegistration.h"
#include "onboarding/OnboardingRegistration.h"
#include "platform/core/ProcessState.h"
#include "platform/time/EngineResets.h"
#include "platform/widgets/WidgetRegistration.h"
#include "platform/world/WorldRegistration.h"
#include "progress/ProgressRegistration.h"
#include "room/RoomRegistration.h"
#include "soapbox/SoapBoxRegistration.h"
#include "soapbox/rules/SoapBoxRulesRegistration.h"
#include "startup/StartupRegistration.h"
#include "startup/download/DownloadRegistration.h"
#include "startup/loading/LoadingRegistration.h"
#include "startup/story/StoryRegistration.h"
#include "startup/title/TitleRegistration.h"
#include "ui/PresentationRegistration.h"
#include "ui/UiRegistration.h"

namespace zantho {

// A new library has to add its call here, or its types stay unknown to scene files and its state
// is left out of the reset.
void RegisterComponentTypes() {
  platform::RegisterEngineResets();
  platform::RegisterWorldComponents();
  platform::RegisterWidgetComponents();
  RegisterDataResets();
  RegisterNetworkResets();
  RegisterStartupResets();
  RegisterUiComponents();
  RegisterPresentationBehaviours();
  RegisterProgressComponents();
  RegisterSoapBoxRulesComponents();
  RegisterSoapBoxComponents();
  RegisterBundleComponents();
  RegisterDownloadComponents();
  RegisterStoryComponents();
  RegisterOnboardingComponents();
  RegisterTitleComponents();
  RegisterLoadingComponents();
  RegisterRoomComponents();
  RegisterCrossPromoComponents();
  RegisterConsultComponents();
  RegisterExaminationComponents();
}

// Registers on every call, so a caller needs no earlier registration; the functions above must
// therefore bear running more than once in a process.
void ResetProcessState() {
  RegisterComponentTypes();
  // Has to come last: a reset not yet registered would be missed, and its state would carry over
  // from the previous run.
  platform::ProcessState::ResetAll();
}

}  // namespace zantho

#include "app/ComponentTypes.h"

// Each library registers its own types through one function; static self-registration
// would be dropped by the linker, so the list lives here.
#include "bundles/BundleRegistration.h"
#include "onboarding/OnboardingRegistration.h"
#include "platform/widgets/WidgetRegistration.h"
#include "platform/world/WorldRegistration.h"
#include "progress/ProgressRegistration.h"
#include "soapbox/SoapBoxRegistration.h"
#include "soapbox/rules/SoapBoxRulesRegistration.h"
#include "startup/download/DownloadRegistration.h"
#include "ui/PresentationRegistration.h"
#include "ui/UiRegistration.h"

namespace zantho {

void RegisterComponentTypes() {
  platform::RegisterWorldComponents();
  platform::RegisterWidgetComponents();
  RegisterUiComponents();
  RegisterPresentationBehaviours();
  RegisterProgressComponents();
  RegisterSoapBoxRulesComponents();
  RegisterSoapBoxComponents();
  RegisterOnboardingComponents();
  RegisterBundleComponents();
  RegisterDownloadComponents();
}

}  // namespace zantho

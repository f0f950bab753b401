#include "app/ComponentTypes.h"

// Each library registers its own types through one function; static self-registration
// would be dropped by the linker, so the list lives here.
#include "platform/widgets/WidgetRegistration.h"
#include "platform/world/WorldRegistration.h"
#include "soapbox/rules/SoapBoxRulesRegistration.h"
#include "ui/PresentationRegistration.h"
#include "ui/UiRegistration.h"

namespace zantho {

void RegisterComponentTypes() {
  platform::RegisterWorldComponents();
  platform::RegisterWidgetComponents();
  RegisterUiComponents();
  RegisterPresentationBehaviours();
  RegisterSoapBoxRulesComponents();
}

}  // namespace zantho

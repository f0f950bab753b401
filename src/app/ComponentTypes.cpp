#include "app/ComponentTypes.h"

// Each library registers its own types through one function; static self-registration
// would be dropped by the linker, so the list lives here.
#include "platform/widgets/WidgetRegistration.h"
#include "ui/UiRegistration.h"

namespace zantho {

void RegisterComponentTypes() {
  platform::RegisterWidgetComponents();
  RegisterUiComponents();
}

}  // namespace zantho

/*
 * Passes a language choice from the interface on to the toolkit's localisation.
 */
#include "ui/UiInfrastructure.h"

#include "platform/widgets/Localization.h"

namespace zantho {

void UiInfrastructure::SetUiLocalization(std::string_view language) {
  platform::Localization::SetLanguage(language);
}

}  // namespace zantho

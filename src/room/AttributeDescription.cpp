/*
 * An unknown name still gets its localised lookup. Only the "(value)" part comes out empty,
 * because the name is parsed to a PlayerDataType just for the effect text.
 */
#include "room/AttributeDescription.h"

#include "data/PlayerAttributes.h"
#include "platform/widgets/Localization.h"
#include "ui/ReplacePlaceholder.h"

namespace zantho {

std::string AttributeEffectText(std::string_view attribute) {
  const std::optional<PlayerDataType> type = EnumFromName<PlayerDataType>(attribute);
  return type ? std::string(AttributeEffectEach10(*type)) : std::string();
}

std::string AttributeDescription(std::string_view attribute) {
  return ReplacePlaceholder(platform::Localization::Get("PlayerData.Description." + std::string(attribute)),
                            "(value)", AttributeEffectText(attribute));
}

}  // namespace zantho

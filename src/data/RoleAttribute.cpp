/*
 * Builds the log text from the five flags, printing whatever integers they hold without checking
 * for 0 or 1.
 */
#include "data/RoleAttribute.h"

namespace zantho {

std::string RoleAttribute::ToString() const {
  return "[RoleAttribute: ] Male=" + std::to_string(Male) + " Female=" + std::to_string(Female) +
         " Young=" + std::to_string(Young) + " Adult=" + std::to_string(Adult) +
         " Old=" + std::to_string(Old);
}

}  // namespace zantho

#pragma once
// The demographic flags of a passer-by kind: 1 when it has the property, 0 when not.

#include <cstdint>
#include <string>

namespace zantho {

struct RoleAttribute {
  int32_t Male = 0;
  int32_t Female = 0;
  int32_t Young = 0;
  int32_t Adult = 0;
  int32_t Old = 0;

  void UpdateData(const RoleAttribute& other) { *this = other; }
  // For logs: "[RoleAttribute: ] Male=1 Female=0 Young=0 Adult=0 Old=1".
  std::string ToString() const;
};

}  // namespace zantho

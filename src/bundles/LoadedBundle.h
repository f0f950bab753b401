#pragma once
// A bundle held in memory by the bundle manager, with the count of its users.

#include "platform/bundles/BundleAssets.h"

#include <memory>
#include <string>

namespace zantho {

struct LoadedBundle {
  std::shared_ptr<platform::AssetBundle> m_AssetBundle;
  int m_ReferencedCount = 1;
  std::string m_Key;
};

}  // namespace zantho

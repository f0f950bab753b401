/*
 * Lists the packaged bundles, each at version 1 with its load mode, that form the default version
 * table.
 */
#include "server/ServerSettings.h"

namespace zantho {

std::vector<ABSetupInfo> DefaultBundleVersions() {
  return {
      {"ab_localization", 1, "KeepLoaded"},           {"ab_strategylist", 1, "KeepLoaded"},
      {"ab_customerresponses", 1, "KeepLoaded"},      {"ab_audiozantho", 1, "LoadByDemand"},
      {"ab_flamesparticleeffect", 1, "LoadByDemand"},
  };
}

}  // namespace zantho

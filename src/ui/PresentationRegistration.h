#pragma once

namespace zantho {

// Makes the presentation behaviours (camera move, passer-by looks, shakes, timed hiding,
// motion, 2-D over 3-D placement) known to scene files by their type names.
void RegisterPresentationBehaviours();

}  // namespace zantho

#pragma once

namespace zantho {

// Makes the presentation behaviours (camera move, passer-by looks, shakes, timed hiding,
// motion, 2-D over 3-D placement) known to scene files by their type names, and registers
// the reset of the stone materials a session hands over.
void RegisterPresentationBehaviours();

}  // namespace zantho

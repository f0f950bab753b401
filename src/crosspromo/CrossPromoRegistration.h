#pragma once
// The component types of the cross-promotion scene. Its one piece of state that outlives
// the scene, the return target, is LoadingSetting's and is reset with it.

namespace zantho {

void RegisterCrossPromoComponents();

}  // namespace zantho

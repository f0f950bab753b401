#pragma once
// The component types of the title scene.

namespace zantho {

void RegisterTitleComponents();

}  // namespace zantho

#pragma once

namespace zantho {

// The room's component types.
void RegisterRoomComponents();

}  // namespace zantho

#pragma once

namespace platform {

// Makes the toolkit's widgets and tweens known to scene files by their type names.
void RegisterWidgetComponents();

}  // namespace platform

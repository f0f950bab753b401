#pragma once

namespace platform {

// Makes the toolkit's widgets and tweens known to scene files by their type names, and
// keeps taps away from buttons that are not interactive; registers the reset of the
// localisation table.
void RegisterWidgetComponents();

}  // namespace platform

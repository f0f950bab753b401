#pragma once
// The component types of the entry, download and title scenes.

namespace zantho {

void RegisterDownloadComponents();

}  // namespace zantho

#pragma once

namespace zantho {

// Makes the session's message line, bubbles, statistics and end panel known to scene files.
void RegisterSoapBoxPresentationComponents();

}  // namespace zantho

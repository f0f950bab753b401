#pragma once

namespace zantho {

// Makes the session's message line, bubbles, quoted lines and end panel known to scene
// files, and registers the reset of the quoted line asked for next.
void RegisterSoapBoxPresentationComponents();

}  // namespace zantho

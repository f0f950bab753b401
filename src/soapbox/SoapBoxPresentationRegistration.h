#pragma once

namespace zantho {

// Makes the session's message line, bubbles, quoted lines and end panel known to scene files.
void RegisterSoapBoxPresentationComponents();

}  // namespace zantho

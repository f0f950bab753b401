#pragma once
// The server started beside a game ends with it: when the game is killed or crashes, no
// server is left holding the port.

#include <sys/types.h>

namespace zantho {

// Sends this process SIGTERM once `parent` is no longer its parent (also at once when it
// already is not). Call it with SIGTERM blocked in every thread and taken by the one that
// stops the server, so the server stops as on any other SIGTERM.
void StopWhenParentEnds(pid_t parent);

}  // namespace zantho

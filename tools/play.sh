#!/usr/bin/env bash
# Starts the game from a build folder in its window; arguments go to the game. The game
# opens on its entry scene (the start-up sequence, then the title, whose start control leads
# to the street session).
set -euo pipefail
build_dir=$1; shift
exec "$build_dir/bin/zantho" "$@"

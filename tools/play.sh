#!/usr/bin/env bash
# Starts the game from a build folder; arguments go to the game.
set -euo pipefail
build_dir=$1; shift
exec "$build_dir/bin/zantho" "$@"

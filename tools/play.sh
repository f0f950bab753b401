#!/usr/bin/env bash
# Starts the game from a build folder in its window; arguments go to the game.
# Until the room scene exists, the title leads nowhere yet: the game then opens on the
# street session, unless a scene is asked for.
set -euo pipefail
build_dir=$1; shift
args=("$@")
if [[ ! -f resources/scenes/Room.scene.json && " ${args[*]-} " != *" --scene "* ]]; then
  args=(--scene SoapBox "${args[@]}")
fi
exec "$build_dir/bin/zantho" "${args[@]}"

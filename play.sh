#!/usr/bin/env bash
# Builds the release game and its resources, then starts it. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"
./Tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
# The game finds build/Resources beside itself; a --resources of the caller's own points it elsewhere.
exec build/release/quillmar "$@"

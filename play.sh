#!/usr/bin/env bash
# Builds the release game and its resources, then starts it. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"
./Tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/quillmar --resources build/Resources "$@"

#!/usr/bin/env bash
# Starts the game in a real window on a virtual display, lets it run for a while, takes a screenshot and
# closes it. Fails when the game exits early or does not shut down when asked.
set -euo pipefail
program=$1
[[ -x $program ]] || { echo "no program at $program" >&2; exit 1; }
seconds=${2:-8}
shot=${3:-build/window-smoke.png}

# Without a display, run again inside a virtual one.
if [[ -z ${QUILLMAR_SMOKE_DISPLAY:-} ]]; then
    export QUILLMAR_SMOKE_DISPLAY=1 LIBGL_ALWAYS_SOFTWARE=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$program" "$seconds" "$shot"
fi

saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
"$program" --resources build/Resources --save-dir "$saves" --size 1136x640 &
pid=$!
sleep "$seconds"
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    echo "the game ended by itself" >&2
    exit 1
fi
import -window root "$shot" || true
kill -TERM "$pid"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "the game did not close" >&2
    exit 1
fi
wait "$pid" || true
echo "screenshot: $shot"

#!/usr/bin/env bash
# The loaders' fuzz targets (Fuzz/), built by the "fuzz" preset.
#
#     Tools/fuzz.sh                   every target once over its seeds and regression inputs (what CI runs)
#     Tools/fuzz.sh TARGET SECONDS    fuzz one target that long; new inputs go to build/fuzz/found/TARGET,
#                                     a finding to build/fuzz/findings/TARGET
#     Tools/fuzz.sh --list            the targets
#
# The seeds are made from build/Resources on every run, so they follow the shipped resources.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(map layout skeleton particle font spritesheet picture table store savefile decipher reply stroke)

# The largest input each target makes; libFuzzer's default would follow the largest seed.
max_len() {
    case "$1" in
    font) echo 6000000 ;;
    map | picture) echo 262144 ;;
    store | savefile) echo 65536 ;;
    *) echo 32768 ;;
    esac
}

if [[ "${1:-}" == "--list" ]]; then
    printf '%s\n' "${targets[@]}"
    exit 0
fi
if [[ $# -ne 0 && $# -ne 2 ]]; then
    echo "usage: $0 [TARGET SECONDS | --list]" >&2
    exit 2
fi
if [[ $# -eq 2 && ! " ${targets[*]} " =~ " $1 " ]]; then
    echo "$0: no fuzz target '$1' (try --list)" >&2
    exit 2
fi

./Tools/install-packages.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4
out=build/fuzz
build/fuzz/Fuzz/fuzz_seed_corpus build/Resources "$out" >/dev/null 2>&1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# The folders of inputs a target starts from: its seeds (made and hand-written) and its regression inputs (kept
# as text and made). A long run adds, first, what earlier long runs found.
inputs() {
    for folder in "$out/corpus/$1" "Fuzz/Seeds/$1" "Fuzz/Regressions/$1" "$out/regressions/$1"; do
        [[ -d "$folder" ]] && echo "$folder"
    done
    return 0
}

# A long run's process holds what it learnt as well; one input alone needs far less time and memory than these,
# so the replay holds each to a tighter limit.
long_limits=(-timeout=20 -rss_limit_mb=2048)
replay_limits=(-timeout=10 -rss_limit_mb=1024)

if [[ $# -eq 2 ]]; then
    target=$1
    mkdir -p "$out/found/$target" "$out/findings/$target"
    mapfile -t folders < <(echo "$out/found/$target"; inputs "$target")
    exec "$out/Fuzz/fuzz_$target" "${long_limits[@]}" -max_len="$(max_len "$target")" -max_total_time="$2" \
        -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$out/findings/$target/" "${folders[@]}"
fi

failed=0
mkdir -p "$out/replay"
for target in "${targets[@]}"; do
    mapfile -t folders < <(inputs "$target")
    log="$out/replay/$target.log"
    if "$out/Fuzz/fuzz_$target" "${replay_limits[@]}" -runs=0 -artifact_prefix="$out/replay/$target-" "${folders[@]}" \
        >"$log" 2>&1; then
        echo "$target: $(grep -o 'DONE.*' "$log" | tail -1)"
    else
        echo "$target: FAILED, see $log"
        grep -E '^(SUMMARY|==[0-9]+==ERROR)' "$log" || tail -5 "$log"
        failed=1
    fi
done
exit $failed

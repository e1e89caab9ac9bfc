#!/bin/bash
# The busiest frames drawn in the game's real window at 540 x 960, on a virtual display with software GL: a battle at
# top speed, the thousand draws tapped again and again, paging a storage ring of 2,000 pieces and dragging the sect map.
# For each it prints the frames drawn and their median, 99th percentile and longest time from the start of the update to
# the end of the swap, and how many took over 16 ms. The save in DATA is copied, never touched: `drive` readies a copy
# (top speed, fate tokens, the ring filled), and each case starts the game afresh on a copy of that.
# Usage: drawn_frames.sh GAME DRIVE DATA [CASE...]   (cases: battle draws ring map; all by default)
# SHOT=PREFIX keeps a picture of each case's last frame in PREFIX-CASE.png, FRAMES=PREFIX its frame times (a line a
# frame: milliseconds to the end of the update, then to the end of the swap or "-", then the pictures decoded so far,
# those of them decoded again after the texture budget dropped them, and the bytes of the textures held) in
# PREFIX-CASE.txt.
# PERF=1 records each case with `perf record` into perf-CASE.data in the current folder.
set -euo pipefail

game=$1
drive=$2
data=$3
shift 3
cases=("${@:-battle draws ring map}")
read -r -a cases <<<"${cases[*]}"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

source "$(dirname "$0")/played_window.sh"

frames_so_far() { wc -l <"$work/frames"; }

# Prints the figures of the frames drawn after line FROM of the frame log.
report() {
    tail -n +$(($2 + 1)) "$work/frames" | awk '$2 != "-" { print $2 }' | sort -g | awk -v what="$1" '
        { times[NR] = $1; if ($1 > 16) ++slow }
        END {
            if (NR == 0) { printf "%-8s no frame drawn\n", what; exit }
            printf "%-8s %5d frames drawn: median %6.2f ms, 99th percentile %6.2f ms, longest %6.2f ms, %d over 16 ms\n",
                what, NR, times[int((NR + 1) / 2)], times[int(NR * 99 / 100) + 1], times[NR], slow
        }'
}

# Each case has a way to its screen, which is not measured, and then its own taps, which are.
# The practice battle of the current stage, watched at top speed for 20 s.
to_battle() { :; }
case_battle() {
    tap 406 815 20
}

# The thousand draws, twenty times.
to_draws() {
    tap 225 940 1
    tap 380 152 1
}
case_draws() {
    for _ in $(seq 20); do tap 460 816 0.5; done
}

# Forty pages forward and forty back.
to_ring() { tap 346 85 1.5; }
case_ring() {
    for _ in $(seq 40); do tap 493 519 0.2; done
    for _ in $(seq 40); do tap 345 519 0.2; done
}

# The world map dragged about for ten seconds.
to_map() {
    tap 500 940 1.5
    tap 510 908 1.5
}
case_map() {
    for _ in $(seq 5); do
        drag 270 500 -200 -150 30
        drag 270 500 200 150 30
    done
}

for name in "${cases[@]}"; do
    start_game
    "to_$name"
    from=$(frames_so_far)
    if [ -n "${PERF:-}" ]; then
        perf record -g -o "perf-$name.data" -p "$shown" 2>/dev/null &
        recorder=$!
    fi
    "case_$name"
    sleep 0.5
    [ -z "${SHOT:-}" ] || import -window "$window" "$SHOT-$name.png"
    [ -z "${PERF:-}" ] || { kill -INT "$recorder"; wait "$recorder" || true; }
    report "$name" "$from"
    [ -z "${FRAMES:-}" ] || tail -n +$((from + 1)) "$work/frames" >"$FRAMES-$name.txt"
    stop "$shown"
done

#!/bin/bash
# The game's real window at 540 x 960 on a virtual display with software GL, played round after round for MINUTES:
# each round visits the six tabs, the six buttons of the top bar and the four ways of the journey, taps the thousand
# draws five times, fights and skips the first stage of the region, and pages a storage ring of 2,000 pieces twenty
# times. It prints the resident memory of a bare SDL window 2 s after it shows, before and after the play; the game's
# 2 s after its window shows and after each round, with the most it has held so far, the pictures it has decoded so far
# and how many of them again after the texture budget had dropped them, the textures it holds, and the load of the
# machine; and at the end, where the game's resident memory lies (from /proc/PID/smaps) after the first round and at the
# end, against the bare window's. The save in DATA is copied, never touched, and readied as for drawn_frames.sh.
# Usage: long_play.sh GAME DRIVE BARE_WINDOW DATA MINUTES
set -euo pipefail

game=$1
drive=$2
bare=$3
data=$4
minutes=$5
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

source "$(dirname "$0")/played_window.sh"
# Enough fate tokens and stamina for a round a minute over hours.
printf 'enter\ngrant token:1000000\nset stamina 80\n' | "$drive" --data "$work/ready" >/dev/null

resident_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# The most that the process has had resident so far.
peak_mb() { awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
load() { cut -d' ' -f1 /proc/loadavg; }
# The pictures' textures made so far, how many of them were made again after the texture budget dropped them, and the
# megabytes of those held, from the game's last line of frame times.
pictures() { tail -n 1 "$work/frames" | awk '{ printf "%d pictures decoded, %d of them again, %.1f MB of textures held", $3, $4, $5 / 1048576 }'; }

# The resident megabytes of process PID by kind of mapping, a line each: the C library's main heap, the other anonymous
# memory (the heaps of other threads among it), and each file mapped.
mappings() {
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "anonymous"; sub(".*/", "", name); next }
        /^Rss:/ { rss[name] += $2 }
        END { for (name in rss) if (rss[name] >= 512) printf "%-28s %6.1f\n", name, rss[name] / 1024 }' "/proc/$1/smaps" |
        sort -k2 -g -r
}

bare_resident() {
    "$bare" 2>>"$work/log" &
    local pid=$! shown_window=
    for ((tries = 0; tries < 6000; ++tries)); do
        shown_window=$(xdotool search --onlyvisible --name '^bare$' 2>/dev/null | head -1) || true
        [ -n "$shown_window" ] && break
        sleep 0.01
    done
    sleep 2
    echo "bare window after 2 s: $(resident_mb "$pid") MB (load $(load))"
    mappings "$pid" >"$work/bare_mappings"
    stop "$pid"
}

key() { xdotool key --window "$window" "$1" sleep "$2"; }

round() {
    local x
    # The six tabs along the bottom, from the journey's to the sect's, and back to the journey.
    for x in 45 135 225 315 405 495 45; do tap "$x" 940 1.5; done
    # The top bar's chronicle, daily tasks, ring, divination, community and settings, each closed again.
    for x in 243 295 346 400 452 503; do
        tap "$x" 85 1.5
        key Escape 1
    done
    # The journey's secret realms, tower, mortal journey and treasure hunt.
    for x in 70 200 335 465; do
        tap "$x" 585 1.5
        key Escape 1
    done
    # The thousand draws, five times.
    tap 225 940 1.5
    tap 380 152 1.5
    for _ in 1 2 3 4 5; do tap 460 816 1; done
    # The region's first stage fought for 10 s at top speed, then skipped, and its result confirmed.
    tap 45 940 1.5
    tap 60 470 1
    tap 406 815 10
    tap 480 47 3
    tap 270 798 2
    # Ten pages of the ring forward and ten back.
    tap 346 85 1.5
    for _ in $(seq 10); do tap 493 519 0.3; done
    for _ in $(seq 10); do tap 345 519 0.3; done
    key Escape 1
}

bare_resident
start_game
echo "game after 2 s: $(resident_mb "$shown") MB (load $(load))"
begin=$(date +%s)
rounds=0
while (($(date +%s) - begin < minutes * 60)); do
    round
    rounds=$((rounds + 1))
    echo "round $rounds at $(($(date +%s) - begin)) s: $(resident_mb "$shown") MB, at most $(peak_mb "$shown") MB so far," \
        "$(pictures) (load $(load))"
    ((rounds != 1)) || mappings "$shown" >"$work/first_mappings"
    [ -z "${SHOT:-}" ] || import -window "$window" "$SHOT-$rounds.png"
done
mappings "$shown" >"$work/last_mappings"
stop "$shown"
bare_resident
echo "resident MB by mapping: after the first round, at the end, the bare window"
export LC_ALL=C
join -a1 -a2 -e - -o 0,1.2,2.2 <(sort "$work/first_mappings") <(sort "$work/last_mappings") |
    join -a1 -a2 -e - -o 0,1.2,1.3,2.2 - <(sort "$work/bare_mappings") | sort -k3 -g -r | column -t

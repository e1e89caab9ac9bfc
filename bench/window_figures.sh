#!/bin/bash
# The game's real window on a virtual display with software GL, against a bare SDL window: the memory held, and the
# share of a core that the cultivation screen takes while left open in front, behind another window and minimised. scripts/startup_time.py times
# the start. The save in DATA is copied, never touched; it must have passed the start-up gate (consent and login), or
# the game would be measured on the consent dialog.
# Usage: window_figures.sh GAME BARE_WINDOW DATA
set -euo pipefail

game=$1
bare=$2
python3 "$(dirname "$0")/../scripts/passed_gate.py" "$3"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cp -r "$3" "$work/save"

source "$(dirname "$0")/virtual_display.sh"

ticks_per_second=$(getconf CLK_TCK)
# User and system time of a process so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
resident_mb() { awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
# The share of a core, in percent, that a process takes over the next SECONDS.
core_share() {
    local before
    before=$(cpu_ticks "$1")
    sleep "$2"
    echo "$(cpu_ticks "$1") $before" | awk -v hz="$ticks_per_second" -v s="$2" '{ printf "%.2f", ($1 - $2) * 100 / hz / s }'
}

# Starts a program and waits until its window shows; it keeps running as $shown.
start_shown() {
    local name=$1
    shift
    "$@" 2>>"$work/log" &
    shown=$!
    for ((tries = 0; tries < 6000; ++tries)); do
        window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        kill -0 "$shown" 2>/dev/null || break
        sleep 0.01
    done
    [ -n "$window" ] || { echo "$name showed no window" >&2; cat "$work/log" >&2; exit 1; }
}

stop() {
    kill -TERM "$1"
    wait "$1" || true
}

start_shown '^bare$' "$bare"
sleep 2
echo "memory after 2 s: bare window $(resident_mb "$shown") MB"
stop "$shown"
start_shown Ambrevast "$game" --data "$work/save"
sleep 2
echo "memory after 2 s: game $(resident_mb "$shown") MB"
# The offline reward's close button, in case it shows, then the second of the six tabs along the bottom.
read -r width height < <(xdotool getwindowgeometry "$window" | awk -F'[ x]+' '/Geometry/ { print $3, $4 }')
xdotool mousemove --window "$window" $((width * 913 / 1000)) $((height * 176 / 1000)) click 1 sleep 1
xdotool mousemove --window "$window" $((width / 4)) $((height * 958 / 1000)) click 1 mousemove --window "$window" 0 0
# With no window manager on the display, a window has the keyboard's focus only when it is given it.
xdotool windowfocus --sync "$window"
sleep 3
[ -z "${SHOT:-}" ] || import -window "$window" "$SHOT"
echo "cultivation screen left open, in front: $(core_share "$shown" 30)% of a core, $(resident_mb "$shown") MB"
game=$shown
game_window=$window
start_shown '^bare$' "$bare"
xdotool windowfocus --sync "$window"
sleep 3
echo "the same behind another window that has the focus: $(core_share "$game" 30)% of a core"
stop "$shown"
xdotool windowfocus --sync "$game_window"
sleep 3
echo "in front again: $(core_share "$game" 10)% of a core"
# The game learns that it is minimised from the window's state alone.
xprop -id "$game_window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 3
echo "minimised: $(core_share "$game" 30)% of a core"
stop "$game"

#!/bin/bash
# Refuses a start on a data folder whose path has five thousand characters, and checks that the box that says why
# shows, whole, within the screen, and that the game ends once it is closed.
# Usage: long_path_box.sh GAME
set -euo pipefail

game=$1
source "$(dirname "$0")/real_window.bash"

start_display
data=$work/$(python3 -c "print('/'.join(['d' * 199] * 25))")
"$game" --data "$data" 2>"$work/log" &
pid=$!
box=""
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended without showing its box"
    for shown in $(xdotool search --onlyvisible --class "" 2>/dev/null); do
        [ "$(xdotool getwindowname "$shown" 2>/dev/null)" != "Ambrevast 无法启动" ] || box=$shown
    done
    [ -z "$box" ] || break
    sleep 0.1
done
[ -n "$box" ] || fail "no box appeared"
eval "$(xdotool getwindowgeometry --shell "$box")"
((X >= 0 && Y >= 0 && X + WIDTH <= 1280 && Y + HEIGHT <= 1024)) || fail "the box, ${WIDTH}x$HEIGHT at $X,$Y, left the screen"
((WIDTH <= 800)) || fail "the box is $WIDTH pixels wide"
xdotool key --window "$box" Return
status=0
wait "$pid" || status=$?
((status == 1)) || fail "the refused start ended with status $status"
grep -q "路径太长" "$work/log" || fail "it did not say that the path is too long"

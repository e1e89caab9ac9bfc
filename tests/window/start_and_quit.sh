#!/bin/bash
# Opens the game's real window on a virtual display, clicks, resizes, hides and shows it, and checks that SIGTERM saves
# and quits.
# Usage: start_and_quit.sh GAME
set -euo pipefail

game=$1
source "$(dirname "$0")/real_window.bash"

XDG_RUNTIME_DIR=$work "$game" --data "$work/data" 2>"$work/log" && fail "it ran with no display"
grep -q "no display" "$work/log" || fail "it did not say that there is no display"

start_display

AMBREVAST_LOG=info "$game" --data "$work/data" 2>"$work/log" &
pid=$!
await xdotool search --onlyvisible --name Ambrevast >"$work/window" || fail "no window appeared"
# The start-up benchmark times the game to this line.
await grep -q "第一帧已显示" "$work/log" || fail "it did not log its first frame"
window=$(head -1 "$work/window")

# A second copy leaves the first alone and says why: on standard error, and in a box where the display has the fonts for
# one. The box is closed as a player would close it.
"$game" --data "$work/data" 2>"$work/second" &
second=$!
for _ in $(seq 200); do
    kill -0 "$second" 2>/dev/null || break
    for shown in $(xdotool search --onlyvisible --class "" 2>/dev/null); do
        [ "$(xdotool getwindowname "$shown" 2>/dev/null)" != "Ambrevast 无法启动" ] || xdotool key --window "$shown" Return
    done
    sleep 0.1
done
kill "$second" 2>/dev/null && fail "the second copy neither ran nor ended"
wait "$second" && fail "a second copy ran on the same folder"
grep -q "游戏已经在运行" "$work/second" || fail "the second copy did not say why it refused"

xdotool windowsize "$window" 700 600 mousemove --window "$window" 20 20 click 1 sleep 0.5

# Hiding the window is the phone's pause, which saves; showing it again is the resume.
touch "$work/before_hiding"
sleep 0.1
xdotool windowunmap "$window"
await test "$work/data/veyrhold_save.json" -nt "$work/before_hiding" || fail "hiding the window did not pause the game"
touch "$work/before_showing"
sleep 0.1
xdotool windowmap "$window"
await test "$work/data/veyrhold_save.json" -nt "$work/before_showing" || fail "showing the window did not resume the game"

# A window that was hidden and shown again while the game could not look is no pause: it was never seen hidden.
kill -STOP "$pid"
xdotool windowunmap "$window" sleep 0.2 windowmap "$window" sleep 0.2
touch "$work/before_waking"
sleep 0.1
kill -CONT "$pid"
sleep 1
[ "$work/data/veyrhold_save.json" -nt "$work/before_waking" ] && fail "the game paused after the fact"
touch "$work/before_quit"
sleep 0.1
kill -TERM "$pid" || fail "the game died"
ended_by TERM
[ "$work/data/veyrhold_save.json" -nt "$work/before_quit" ] || fail "quitting did not save"

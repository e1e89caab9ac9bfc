#!/bin/bash
# Ends the display under the game's real window, and checks that the game saves what was played since its last save and
# ends, saying why, rather than being ended by the display's library on its way.
# Usage: lost_display.sh GAME DRIVE
set -euo pipefail

game=$1
drive=$2
source "$(dirname "$0")/real_window.bash"

start_display
play_unsaved "$game" "$drive"
save=$work/data/veyrhold_save.json

touch "$work/before_loss"
lost=$(ticks_now)
sleep 0.1
kill -KILL "$display"
if ! await bash -c "! kill -0 $pid 2>/dev/null"; then
    # A game stuck on its way out would outlast the SIGTERM that the end of the test sends.
    kill -KILL "$pid"
    fail "the game did not end when its display went"
fi
status=0
wait "$pid" || status=$?
((status == 1)) || fail "the game ended with status $status"
grep -q "与显示器的连接已断开" "$work/log" || fail "it did not say that the display went"
[ "$save" -nt "$work/before_loss" ] || fail "the display's loss did not save"
(($(saved breathingCycles) > cycles)) || fail "the save lost the play since the last one"
(($(saved lastExitUtcTicks) >= lost)) || fail "the save was not the one made on the way out"

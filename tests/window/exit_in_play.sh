#!/bin/bash
# Has a library end the game's real window with exit() in the middle of play, and checks that the game saves on its way
# out, with everything that its save uses still whole, and ends with the library's status.
# Usage: exit_in_play.sh GAME DRIVE EXIT_IN_PLAY
set -euo pipefail

game=$1
drive=$2
exit_in_play=$3
source "$(dirname "$0")/real_window.bash"

start_display
"$drive" --data "$work/data" --utc "$(date -u +%FT%TZ)" <<<enter >/dev/null 2>&1
EXIT_IN_PLAY=$work/exit LD_PRELOAD=$exit_in_play AMBREVAST_LOG=info "$game" --data "$work/data" 2>"$work/log" &
pid=$!
await grep -q "第一帧已显示" "$work/log" || fail "it did not log its first frame"
cycles=$(saved breathingCycles)
sleep 7
exited=$(ticks_now)
touch "$work/exit"
status=0
wait "$pid" || status=$?
((status == 3)) || fail "exit(3) in the middle of play ended the game with status $status"
grep -q "结束前再保存一次" "$work/log" || fail "the game did not save on its way out"
(($(saved breathingCycles) > cycles)) || fail "the save lost the play since the last one"
(($(saved lastExitUtcTicks) >= exited)) || fail "the save was not the one made on the way out"

#!/bin/bash
# Closes the terminal that started the game's real window, as SIGHUP, and checks that it saves what was played since its
# last save and ends, as on SIGTERM, as the signal ends a process; and that a reader of its log that has gone does not end it.
# Usage: hangup.sh GAME DRIVE
set -euo pipefail

game=$1
drive=$2
source "$(dirname "$0")/real_window.bash"

start_display
play_unsaved "$game" "$drive"
save=$work/data/veyrhold_save.json

touch "$work/before_hangup"
hangup=$(ticks_now)
sleep 0.1
kill -HUP "$pid" || fail "the game died"
await bash -c "! kill -0 $pid 2>/dev/null" || fail "SIGHUP did not end the game"
ended_by HUP
[ "$save" -nt "$work/before_hangup" ] || fail "SIGHUP did not save"
(($(saved breathingCycles) > cycles)) || fail "the save lost the play since the last one"
(($(saved lastExitUtcTicks) >= hangup)) || fail "the save was not the one made on the way out"

# A pager closed before the game: each line of the log now meets a pipe with nobody at its other end.
AMBREVAST_LOG=info "$game" --data "$work/data" 2> >(true) &
pid=$!
await bash -c "! kill -0 $pid 2>/dev/null || xdotool search --onlyvisible --name Ambrevast >/dev/null" ||
    fail "no window appeared"
# Its first frame is logged as it is shown.
sleep 1
touch "$work/before_quit"
sleep 0.1
kill -TERM "$pid" || fail "a reader that had gone ended the game"
ended_by TERM
[ "$save" -nt "$work/before_quit" ] || fail "quitting did not save"

#!/bin/bash
# Refuses a start, and checks that the box that says why goes with the game however the game ends while the box shows:
# by each signal that ends it, by a crash and by SIGKILL, none of which the game can answer.
# Usage: box_ends_with_game.sh GAME
set -euo pipefail

game=$1
source "$(dirname "$0")/real_window.bash"
# A game started in the background of a script that has no jobs of its own would ignore SIGINT and SIGQUIT.
set -m
# The crash leaves no core file, and ends the game as the system ends it, not by a sanitizer's report.
ulimit -c 0
export ASAN_OPTIONS=$ASAN_OPTIONS:handle_segv=0

box_shows() {
    for shown in $(xdotool search --onlyvisible --class "" 2>/dev/null); do
        [ "$(xdotool getwindowname "$shown" 2>/dev/null)" != "Ambrevast 无法启动" ] || return 0
    done
    return 1
}

box_gone() { ! box_shows; }

start_display
# A file where the data folder should be.
touch "$work/file"
for signal in TERM INT HUP QUIT SEGV KILL; do
    "$game" --data "$work/file" 2>"$work/log" &
    pid=$!
    await box_shows || fail "no box appeared"
    grep -q "这是一个文件，不是文件夹" "$work/log" || fail "it did not say why it refused to start"
    # What shows the box, to be ended by the test should it stay: each is in the game's group or heads its own.
    shows=$(ps -o pid= --ppid "$pid")
    kill -"$signal" "$pid"
    ended_by "$signal"
    if ! await box_gone; then
        kill -KILL -- -"$pid" $(printf -- '-%s ' $shows) 2>/dev/null || true
        fail "the box outlived the game that SIG$signal ended"
    fi
done

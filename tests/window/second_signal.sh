#!/bin/bash
# Holds up the exit save that a signal asks for, as a disk that has stopped answering would, and checks that a second
# SIGINT or SIGTERM ends the game's real window at once, as that signal does, and that the next start finds the save
# as one cut off leaves it: the play of before, or the exit save, and nothing to tell.
# Usage: second_signal.sh GAME DRIVE STUCK_DISK
set -euo pipefail

game=$1
drive=$2
stuck_disk=$3
source "$(dirname "$0")/real_window.bash"
# A game started in the background of a script that has no jobs of its own would ignore SIGINT, as under nohup.
set -m

# Frees the disk before it fails, and lets a game that was waiting on it end before its display goes with the test.
give_up() {
    rm -f "$work/stuck"
    await bash -c "! kill -0 $pid 2>/dev/null" || true
    fail "$1"
}

start_display
for first in INT TERM; do
    for second in INT TERM; do
        rm -rf "$work/data" "$work/stuck" "$work/stuck.held"
        # Half a minute of play, so that a save lost, and a new game in its place, would show.
        "$drive" --data "$work/data" --utc "$(date -u -d '-1 min' +%FT%TZ)" <<<$'enter\nwait 30' >/dev/null 2>&1
        cycles=$(saved breathingCycles)
        ((cycles > 0)) || fail "the play before held no breath of cultivation"
        fresh_log
        STUCK_DISK=$work/stuck LD_PRELOAD=$stuck_disk AMBREVAST_LOG=info "$game" --data "$work/data" 2>"$work/log" &
        pid=$!
        await grep -q "第一帧已显示" "$work/log" || fail "it did not log its first frame"

        touch "$work/stuck"
        kill -"$first" "$pid"
        await grep -q "收到 SIG$first，保存后退出" "$work/log" || give_up "the game did not take SIG$first"
        await [ -e "$work/stuck.held" ] || give_up "the exit save that SIG$first asked for never reached the disk"
        kill -0 "$pid" 2>/dev/null || give_up "SIG$first ended the game although its exit save could not be written"
        kill -"$second" "$pid"
        # The held write never ends by itself, so the game ends only by the second signal, or by giving up on the save,
        # which would end it as the first signal does: where the two differ, the status tells them apart.
        await bash -c "! kill -0 $pid 2>/dev/null" ||
            give_up "a second signal, SIG$second after SIG$first, did not end the game"
        ended_by "$second"

        rm "$work/stuck"
        loaded=$(printf 'enter\nstate breathingCycles\n' | "$drive" --data "$work/data" 2>"$work/told")
        if grep '\[存档\]' "$work/told" >&2; then fail "the next start told of the save"; fi
        ((loaded >= cycles)) || fail "the save lost the play of before: $cycles cycles were saved, but $loaded loaded"
    done
done

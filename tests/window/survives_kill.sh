#!/bin/bash
# Kills a game that is saving all the time, and checks that it starts again with the last save that it completed, and
# with nothing to tell of the files, as a save cut off is no damage.
# Usage: survives_kill.sh DRIVE KILLS
set -euo pipefail

drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each grant is saved before the amount is printed.
{
    echo enter
    for _ in $(seq 5000); do printf 'grant ore:1\nstate ore\n'; done
} >"$work/script"

for kill in $(seq "$2"); do
    : >"$work/saved"
    "$drive" --data "$work/data" "$work/script" >"$work/saved" &
    until [ -s "$work/saved" ]; do
        kill -0 $!
        sleep 0.02
    done
    sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
    kill -KILL $! && wait $! 2>/dev/null || true

    saved=$(tail -1 "$work/saved")
    loaded=$(printf 'enter\nstate ore\n' | "$drive" --data "$work/data" 2>"$work/told")
    # What the start tells of the files is warned of in the log too.
    if grep '\[存档\]' "$work/told" >&2; then
        echo "kill $kill: the next start told of the save" >&2
        exit 1
    fi
    if ((loaded < saved || loaded > saved + 1)); then
        echo "kill $kill: $saved was saved, but $loaded was loaded" >&2
        exit 1
    fi
done

# Sourced by the tests that start the game's real window: makes $work, a folder that goes, with whatever the test left
# running, when the test ends; `fail MESSAGE` says why and shows the game's log, $work/log; `await COMMAND...` tries
# the command ten times a second, for a minute.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    cat "$work/log" >&2
    exit 1
}

await() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    return 1
}

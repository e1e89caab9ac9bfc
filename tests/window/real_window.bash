# Sourced by the tests that start the game's real window: makes $work, a folder that goes, with whatever the test left
# running, when the test ends; `fail MESSAGE` says why and shows the game's log, $work/log, which `fresh_log` empties
# before a game starts; `await COMMAND...` tries the command ten times a second, for a minute; `saved FIELD` reads the
# state in the save in $work/data.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# The game sees no display of the session's own, and no sound device. The display's and the graphics driver's libraries
# keep memory until the process ends, and a test may load a library of its own into the game before all others.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0

fail() {
    echo "$1" >&2
    cat "$work/log" >&2 2>/dev/null || true
    exit 1
}

await() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    return 1
}

# `ended_by SIGNAL` waits for the game, $pid, to end, and fails unless it ended as that signal ends a process, which
# the game does once it has saved on its way out, so that whoever sent it reads that it worked.
ended_by() {
    local status=0
    wait "$pid" || status=$?
    ((status == 128 + $(kill -l "$1"))) || fail "SIG$1 ended the game with status $status"
}

saved() {
    python3 -c 'import json, sys; print(json.loads(json.load(open(sys.argv[1]))["payload"])[sys.argv[2]])' \
        "$work/data/veyrhold_save.json" "$1"
}

# The time now in the save's ticks, tenths of a microsecond since the year 1.
ticks_now() {
    echo $(($(date +%s%N) / 100 + 621355968000000000))
}

# Empties $work/log for a game about to be started in the background to write it. The game's own redirection empties
# it only once its process runs, and until then a line awaited there could be an earlier game's.
fresh_log() {
    : >"$work/log"
}

# Starts a virtual display, as $display, for what starts after it. It logs to a file of its own: written at its own
# place in $work/log, its lines would overwrite the game's.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$work/display" 2>"$work/display.log" &
    display=$!
    await test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/display.log")"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

# `play_unsaved GAME DRIVE` passes the gate in $work/data at the time now, so that the game's clock runs on from it, and
# plays the game's window, as $pid, until it holds play that it has not saved: a breath of cultivation comes every five
# seconds, and the autosave a minute on. $cycles is the count of breaths in the save it started on.
play_unsaved() {
    "$2" --data "$work/data" --utc "$(date -u +%FT%TZ)" <<<enter >/dev/null 2>&1
    fresh_log
    AMBREVAST_LOG=info "$1" --data "$work/data" 2>"$work/log" &
    pid=$!
    await grep -q "第一帧已显示" "$work/log" || fail "it did not log its first frame"
    cycles=$(saved breathingCycles)
    sleep 7
}

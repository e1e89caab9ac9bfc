# Sourced by the scripts of bench/ that play the game's real window at 540 x 960 on a virtual display with software GL.
# Given $drive and $data, it readies a copy of the save in $work/ready: top speed, fate tokens, and a storage ring
# filled to 2,000 pieces with every weapon, armour and artifact in turn. It defines start_game, which starts the game
# afresh on a copy of that as $shown in $window, and stop, tap and drag to play it.

source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

items=$(dirname "${BASH_SOURCE[0]}")/../assets/Veyrhold/Configs/items.csv
cp -r "$data" "$work/ready"
ring_line=$(printf 'enter\nstate inventory\n' | "$drive" --data "$work/ready" | python3 -c '
import csv, json, sys
kinds = {"weapon", "armor", "artifact"}
pieces = [row["id"] for row in csv.DictReader(open(sys.argv[1], encoding="utf-8")) if row["type"] in kinds]
ring = json.loads(sys.stdin.readline())
held = sum(1 for line in ring if line["instanceId"] and line["amount"] > 0)
ring += [{"id": pieces[i % len(pieces)], "instanceId": f"gear_bench_{i}", "amount": 1} for i in range(2000 - held)]
print("set inventory " + json.dumps(ring, separators=(",", ":")))' "$items")
printf 'enter\nset battleSpeedPreference 4\ngrant token:30000\n%s\n' "$ring_line" | "$drive" --data "$work/ready" >/dev/null

# Starts the game on a fresh copy of the readied save, in a 540 x 960 window; it keeps running as $shown.
start_game() {
    rm -rf "$work/save" "$work/frames"
    cp -r "$work/ready" "$work/save"
    AMBREVAST_FRAME_TIMES=$work/frames "$game" --data "$work/save" 2>>"${LOG:-$work/log}" &
    shown=$!
    window=
    for ((tries = 0; tries < 6000; ++tries)); do
        window=$(xdotool search --onlyvisible --name Ambrevast 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        kill -0 "$shown" 2>/dev/null || break
        sleep 0.01
    done
    [ -n "$window" ] || { echo "the game showed no window" >&2; cat "$work/log" >&2; exit 1; }
    # With no window manager a window has the keyboard's focus only when given it, and without it draws 10 frames a second.
    xdotool windowsize "$window" 540 960 windowfocus --sync "$window"
    sleep 2
    # The offline reward's close button, in case it shows.
    tap 493 169 1
}

stop() {
    kill -TERM "$1"
    wait "$1" || true
}

# Taps at X Y in the window's pixels, then waits SECONDS.
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1 mousemove --window "$window" 0 0 sleep "$3"; }

# Presses at X Y and moves by DX DY in STEPS steps of a sixtieth of a second, there and back, then lets go.
drag() {
    local x=$1 y=$2 dx=$3 dy=$4 steps=$5 moves=()
    for ((i = 1; i <= steps; ++i)); do moves+=(mousemove --window "$window" $((x + dx * i / steps)) $((y + dy * i / steps)) sleep 0.016); done
    for ((i = steps - 1; i >= 0; --i)); do moves+=(mousemove --window "$window" $((x + dx * i / steps)) $((y + dy * i / steps)) sleep 0.016); done
    xdotool mousemove --window "$window" "$x" "$y" mousedown 1 "${moves[@]}" mouseup 1
}

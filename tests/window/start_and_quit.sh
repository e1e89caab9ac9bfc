#!/bin/bash
# Opens the game's real window on a virtual display, clicks, resizes, hides and shows it, and checks that SIGTERM saves
# and quits.
# Usage: start_and_quit.sh GAME
set -euo pipefail

game=$1
source "$(dirname "$0")/real_window.bash"

XDG_RUNTIME_DIR=$work "$game" --data "$work/data" 2>"$work/log" && fail "it ran with no display"
grep -q "no display" "$work/log" || fail "it did not say that there is no display"

# Whether the window shows more than a plain colour.
drawn() {
    python3 - "$1" <<'PYTHON'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
class Image(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + \
        [("data", ctypes.c_void_p)] + [(name, ctypes.c_int) for name in (
            "byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth", "bytes_per_line", "bits_per_pixel")]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
root, at, size = ctypes.c_ulong(), [ctypes.c_int() for _ in range(2)], [ctypes.c_uint() for _ in range(4)]
x.XGetGeometry(display, window, ctypes.byref(root), *map(ctypes.byref, at), *map(ctypes.byref, size))
ZPixmap = 2
image = ctypes.cast(x.XGetImage(display, window, 0, 0, size[0].value, size[1].value, 0xFFFFFFFF, ZPixmap),
                    ctypes.POINTER(Image)).contents
data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
step = image.bits_per_pixel // 8
sys.exit(0 if len({data[i:i + step] for i in range(0, len(data), step * 97)}) > 1 else 1)
PYTHON
}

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
second_ended() {
    for shown in $(xdotool search --onlyvisible --class "" 2>/dev/null); do
        [ "$(xdotool getwindowname "$shown" 2>/dev/null)" != "Ambrevast 无法启动" ] || xdotool key --window "$shown" Return
    done
    ! kill -0 "$second" 2>/dev/null
}
await second_ended || fail "the second copy neither ran nor ended"
wait "$second" && fail "a second copy ran on the same folder"
grep -q "游戏已经在运行" "$work/second" || fail "the second copy did not say why it refused"

xdotool windowsize --sync "$window" 700 600 mousemove --window "$window" 20 20 click 1 sleep 0.5

# Hiding the window is the phone's pause, which saves; showing it again is the resume.
touch "$work/before_hiding"
sleep 0.1
xdotool windowunmap "$window"
await test "$work/data/veyrhold_save.json" -nt "$work/before_hiding" || fail "hiding the window did not pause the game"
touch "$work/before_showing"
sleep 0.1
xdotool windowmap "$window"
await test "$work/data/veyrhold_save.json" -nt "$work/before_showing" || fail "showing the window did not resume the game"

# A window that was hidden and shown again while the game could not look is no pause: it was never seen hidden. The
# game has looked once it has drawn the window again, which the showing left blank; a pause would have noted its time
# as the time the player left.
left=$(saved lastExitUtcTicks)
kill -STOP "$pid"
xdotool windowunmap --sync "$window" windowmap --sync "$window"
drawn "$window" && fail "the window was not left blank by its showing"
kill -CONT "$pid"
await drawn "$window" || fail "the game did not draw its window again"
[ "$(saved lastExitUtcTicks)" = "$left" ] || fail "the game paused after the fact"
touch "$work/before_quit"
sleep 0.1
kill -TERM "$pid" || fail "the game died"
ended_by TERM
[ "$work/data/veyrhold_save.json" -nt "$work/before_quit" ] || fail "quitting did not save"

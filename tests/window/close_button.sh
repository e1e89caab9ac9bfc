#!/bin/bash
# Closes the game's real window as a window manager's close button does. With saving working, it saves and ends; while
# every save fails, it stays open to ask, and SIGTERM still ends it.
# Usage: close_button.sh GAME DRIVE
set -euo pipefail

game=$1
drive=$2
source "$(dirname "$0")/real_window.bash"

# Sends WM_DELETE_WINDOW to the window, which is all that a close button does.
close_window() {
    python3 - "$1" <<'PYTHON'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x.XFlush.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, event.xclient.window, 0, 0, ctypes.byref(event))
x.XFlush(display)
PYTHON
}

start_display

# The gate is passed once, so that the game has something to lose.
"$drive" --data "$work/data" <<<enter >/dev/null 2>&1
save=$work/data/veyrhold_save.json

# Opens the game, as $pid, and waits for its window, as $window.
open_game() {
    fresh_log
    AMBREVAST_LOG=info "$game" --data "$work/data" 2>"$work/log" &
    pid=$!
    await grep -q "第一帧已显示" "$work/log" || fail "it did not log its first frame"
    # The first frame can be logged a moment before the window is mapped.
    await xdotool search --onlyvisible --name Ambrevast >"$work/window" || fail "no window appeared"
    window=$(head -1 "$work/window")
}

open_game
touch "$work/before_close"
sleep 0.1
close_window "$window"
await bash -c "! kill -0 $pid 2>/dev/null" || fail "closing the window did not end the game"
wait "$pid" || fail "the game ended with status $?"
[ "$save" -nt "$work/before_close" ] || fail "closing did not save"

mkdir "$save.tmp" "$save.2.tmp"
open_game
# Before the gate has opened there is nothing to lose, and nobody to ask.
await grep -q "登录及平台防沉迷校验通过" "$work/log" || fail "the gate did not open"
close_window "$window"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the game closed although it could not save"
kill -TERM "$pid"
await bash -c "! kill -0 $pid 2>/dev/null" || fail "SIGTERM did not end the game"
ended_by TERM

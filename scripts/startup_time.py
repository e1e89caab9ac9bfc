#!/usr/bin/env python3
"""Times the game from exec to its first presented frame, on a new data folder and on a copy of a given save, against a
bare SDL window that presents one frame. Each figure is the median of several starts, taken in turn so that a busy
machine slows them all alike.

    ninja -C build/release ambrevast bare_window
    build/release/playthrough --days 180 --data /tmp/late180
    scripts/startup_time.py --save /tmp/late180 --xvfb :93

Without --xvfb it opens its windows on $DISPLAY."""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

GAME_MARK = "第一帧已显示"
BARE_MARK = "first frame shown"
TIMEOUT_SECONDS = 60


def time_to_first_frame(command, mark, env):
    """Seconds from exec until `mark` appears on standard error; the program is then closed as a player would."""
    start = time.monotonic()
    process = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env, text=True)
    try:
        said = []
        for line in process.stderr:
            if mark in line:
                elapsed = time.monotonic() - start
                break
            said.append(line)
        else:
            raise RuntimeError(f"{command[0]} ended without showing a frame:\n{''.join(said)}")
        if time.monotonic() - start > TIMEOUT_SECONDS:
            raise RuntimeError(f"{command[0]} took over {TIMEOUT_SECONDS} s")
        process.send_signal(signal.SIGTERM)
        process.stderr.read()
        process.wait(timeout=TIMEOUT_SECONDS)
        return elapsed
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def start_xvfb(display):
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = f"/tmp/.X11-unix/X{display.lstrip(':')}"
    for _ in range(100):
        if os.path.exists(socket):
            return server
        time.sleep(0.05)
    server.kill()
    raise RuntimeError(f"Xvfb did not start on {display}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/release", help="the build folder (default: %(default)s)")
    parser.add_argument("--save", help="a data folder to start from; each start takes a fresh copy of it")
    parser.add_argument("--runs", type=int, default=7, help="starts of each kind (default: %(default)s)")
    parser.add_argument("--xvfb", metavar="DISPLAY", help="start Xvfb on this display and use it")
    options = parser.parse_args()

    game = os.path.join(options.build, "ambrevast")
    bare = os.path.join(options.build, "bare_window")
    for program in (game, bare):
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing: ninja -C {options.build} ambrevast bare_window")

    server = start_xvfb(options.xvfb) if options.xvfb else None
    env = dict(os.environ, AMBREVAST_LOG="info")
    if options.xvfb:
        env["DISPLAY"] = options.xvfb
        # A virtual display has no sound card: SDL's silent one still has the game read and mix its sounds.
        env.setdefault("SDL_AUDIODRIVER", "dummy")
    kinds = {"bare SDL window": [], "new data folder": []}
    if options.save:
        kinds["the given save"] = []
    try:
        with tempfile.TemporaryDirectory(prefix="startup_time.") as scratch:
            for run in range(options.runs):
                kinds["bare SDL window"].append(time_to_first_frame([bare], BARE_MARK, env))
                fresh = os.path.join(scratch, f"new{run}")
                os.mkdir(fresh)
                kinds["new data folder"].append(time_to_first_frame([game, "--data", fresh], GAME_MARK, env))
                if options.save:
                    copy = os.path.join(scratch, f"save{run}")
                    shutil.copytree(options.save, copy)
                    kinds["the given save"].append(time_to_first_frame([game, "--data", copy], GAME_MARK, env))
    finally:
        if server:
            server.terminate()
            server.wait()

    floor = statistics.median(kinds["bare SDL window"])
    print(f"{'start to first frame':<24}{'median':>9}{'fastest':>9}{'slowest':>9}{'ratio':>8}")
    for kind, seconds in kinds.items():
        median = statistics.median(seconds)
        print(f"{kind:<24}{median * 1000:>7.0f}ms{min(seconds) * 1000:>7.0f}ms{max(seconds) * 1000:>7.0f}ms"
              f"{median / floor:>8.2f}")


if __name__ == "__main__":
    main()

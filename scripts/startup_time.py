#!/usr/bin/env python3
"""Times the game from exec to its first presented frame, on a new data folder and on a copy of a given save, against a
bare SDL window that presents one frame; with it, the work done until then (the processor time of all its threads) and
the memory that it holds a while after. Each figure is the median of several starts, taken in turn so that a busy
machine slows them all alike. With --against, another build of the game starts in turn with this one, each kind of
start on it listed beside the same on this.

    ninja -C build/release ambrevast bare_window
    build/release/playthrough --days 180 --data /tmp/late180
    printf 'enter\n' | build/release/drive --data /tmp/late180
    scripts/startup_time.py --save /tmp/late180 --xvfb :93

The save must have passed the start-up gate (consent and login), or the start would end at the consent dialog rather
than at the game. Without --xvfb it opens its windows on $DISPLAY."""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from passed_gate import why_not_past_the_gate

GAME_MARK = "第一帧已显示"
BARE_MARK = "first frame shown"
TIMEOUT_SECONDS = 60
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def processor_seconds(pid):
    """User and system time of all the process's threads so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS_PER_SECOND


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) / 1024 for line in status if line.startswith("VmRSS:"))


def first_frame(command, mark, env, settle):
    """Seconds from exec until `mark` appears on standard error, the processor seconds spent until then, and the
    resident megabytes `settle` seconds later; the program is then closed as a player would."""
    start = time.monotonic()
    process = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env, text=True)
    try:
        said = []
        for line in process.stderr:
            if mark in line:
                elapsed = time.monotonic() - start
                work = processor_seconds(process.pid)
                break
            said.append(line)
        else:
            raise RuntimeError(f"{command[0]} ended without showing a frame:\n{''.join(said)}")
        if time.monotonic() - start > TIMEOUT_SECONDS:
            raise RuntimeError(f"{command[0]} took over {TIMEOUT_SECONDS} s")
        time.sleep(settle)
        memory = resident_mb(process.pid)
        process.send_signal(signal.SIGTERM)
        process.stderr.read()
        process.wait(timeout=TIMEOUT_SECONDS)
        return elapsed, work, memory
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
    parser.add_argument("--against", metavar="PROGRAM", help="another build of the game, started in turn with this one")
    parser.add_argument("--settle", type=float, default=2, help="seconds after the first frame at which the memory "
                        "is read (default: %(default)s)")
    options = parser.parse_args()

    game = os.path.join(options.build, "ambrevast")
    bare = os.path.join(options.build, "bare_window")
    for program in (game, bare):
        if not os.access(program, os.X_OK):
            sys.exit(f"{program} is missing: ninja -C {options.build} ambrevast bare_window")
    if options.against and not os.access(options.against, os.X_OK):
        sys.exit(f"{options.against} cannot be run")
    if options.save and (reason := why_not_past_the_gate(options.save)):
        sys.exit(reason)
    games = {"": game}
    if options.against:
        games = {"this build: ": game, f"{os.path.basename(options.against)}: ": options.against}

    server = start_xvfb(options.xvfb) if options.xvfb else None
    env = dict(os.environ, AMBREVAST_LOG="info")
    if options.xvfb:
        env["DISPLAY"] = options.xvfb
        # A virtual display has no sound card: SDL's silent one still has the game read and mix its sounds.
        env.setdefault("SDL_AUDIODRIVER", "dummy")
    kinds = {"bare SDL window": []}
    for label in games:
        kinds[f"{label}new data folder"] = []
        if options.save:
            kinds[f"{label}the given save"] = []
    try:
        with tempfile.TemporaryDirectory(prefix="startup_time.") as scratch:
            for run in range(options.runs):
                kinds["bare SDL window"].append(first_frame([bare], BARE_MARK, env, options.settle))
                for number, (label, program) in enumerate(games.items()):
                    fresh = os.path.join(scratch, f"new{run}.{number}")
                    os.mkdir(fresh)
                    kinds[f"{label}new data folder"].append(
                        first_frame([program, "--data", fresh], GAME_MARK, env, options.settle))
                    if options.save:
                        copy = os.path.join(scratch, f"save{run}.{number}")
                        shutil.copytree(options.save, copy)
                        kinds[f"{label}the given save"].append(
                            first_frame([program, "--data", copy], GAME_MARK, env, options.settle))
    finally:
        if server:
            server.terminate()
            server.wait()

    floor = statistics.median(start for start, _, _ in kinds["bare SDL window"])
    width = max(len(kind) for kind in kinds) + 2
    print(f"{'start to first frame':<{width}}{'median':>9}{'fastest':>9}{'slowest':>9}{'ratio':>8}"
          f"{'work':>9}{'memory':>9}   (medians; memory {options.settle:g} s after)")
    for kind, runs in kinds.items():
        seconds = [start for start, _, _ in runs]
        median = statistics.median(seconds)
        work = statistics.median(work for _, work, _ in runs)
        memory = statistics.median(memory for _, _, memory in runs)
        print(f"{kind:<{width}}{median * 1000:>7.0f}ms{min(seconds) * 1000:>7.0f}ms{max(seconds) * 1000:>7.0f}ms"
              f"{median / floor:>8.2f}{work * 1000:>7.0f}ms{memory:>6.0f} MB")


if __name__ == "__main__":
    main()

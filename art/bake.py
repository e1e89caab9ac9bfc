#!/usr/bin/env python3
"""Bakes every picture and sound of the game into OUT_DIR/Veyrhold.

Finished files are cached by the hash of their source, in $AMBREVAST_ART_CACHE or else in OUT_DIR/.art-cache.
"""
import argparse
import filecmp
import hashlib
import importlib
import multiprocessing
import os
import pkgutil
import re
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from concurrent.futures.process import BrokenProcessPool
from pathlib import Path

from studio.registry import ASSETS, Sound

SOURCE_PACKAGES = ("pictures", "sounds")


def load_sources():
    """Imports every source module, which registers its assets."""
    for package in SOURCE_PACKAGES:
        for module in pkgutil.iter_modules([str(Path(__file__).parent / package)]):
            importlib.import_module(f"{package}.{module.name}")


def replace_file(target, write):
    """Has `write` fill a neighbouring file and renames it, so that nobody ever reads half a file."""
    target.parent.mkdir(parents=True, exist_ok=True)
    draft = target.with_name(f".{target.name}.{os.getpid()}")
    write(draft)
    draft.replace(target)


def bake(job):
    """Brings one asset up to date and says whether it had to be rendered."""
    name, root, cache = job
    asset = ASSETS[name]
    source = asset.source()
    cached = cache / f"{hashlib.sha256(source).hexdigest()[:32]}.{asset.suffix}"
    rendered = not cached.exists()
    if rendered:
        try:
            data = asset.render(source)
        except (OSError, subprocess.CalledProcessError) as error:
            raise RuntimeError(f"cannot bake {name}: {error}") from None
        replace_file(cached, lambda draft: draft.write_bytes(data))
    target = root / f"{name}.{asset.suffix}"
    if not target.exists() or not filecmp.cmp(cached, target, shallow=False):
        replace_file(target, lambda draft: shutil.copyfile(cached, draft))
    borders = root / f"{name}.slice"
    if asset.borders:
        lines = [asset.borders]
        if asset.rim or asset.corners:
            lines.append(asset.rim or (0, 0, 0, 0))
        if asset.corners:
            lines.append((asset.corners,))
        borders.write_text("".join(" ".join(map(str, line)) + "\n" for line in lines))
    else:
        borders.unlink(missing_ok=True)
    return name, rendered


class Progress:
    """Says how far the baking has come: on one line that keeps changing where the output is a terminal, and where it is
    a log, a line at each tenth."""

    def __init__(self, total):
        self.total = total
        self.done = 0
        self.rendered = 0
        self.live = sys.stdout.isatty()
        self.told = 0

    def step(self, name, rendered):
        self.done += 1
        self.rendered += rendered
        percent = self.done * 100 // self.total
        line = f"Art: {self.done}/{self.total} files ({percent}%), {self.rendered} newly baked"
        if self.live:
            print(f"\r\033[K{line}: {name}", end="", flush=True)
        elif percent >= self.told + 10 or self.done == self.total:
            self.told = percent - percent % 10
            print(f"{line}, last {name}", flush=True)

    def finish(self):
        if self.live:
            print("\r\033[K", end="")
        print(f"Art: {self.total} files, {self.rendered} newly baked")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path, metavar="OUT_DIR")
    parser.add_argument("filter", nargs="?", default="", help="bake only the names that match this regular expression")
    options = parser.parse_args()
    cache = Path(os.environ.get("AMBREVAST_ART_CACHE") or options.out_dir / ".art-cache")

    load_sources()
    names = [name for name in ASSETS if re.search(options.filter, name)]
    names.sort(key=lambda name: ASSETS[name].suffix != "ogg")  # Music takes longest, so it starts first.
    jobs = [(name, options.out_dir / "Veyrhold", cache) for name in names]
    sounds = sum(isinstance(ASSETS[name], Sound) for name in names)
    print(f"Art: {len(jobs) - sounds} pictures and {sounds} sounds, each made anew only when its source has changed: "
          "the first build takes a few minutes", flush=True)
    progress = Progress(len(jobs))
    # A worker that is killed, as one is when memory runs short, fails what was left to it rather than leaving it
    # waited for.
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        try:
            for done in as_completed([pool.submit(bake, job) for job in jobs]):
                progress.step(*done.result())
        except BrokenProcessPool:
            sys.exit(f"Art: a baking process was killed, perhaps for want of memory, after {progress.done} of "
                     f"{progress.total} files: free some memory and build again, which goes on from the files baked")
        except RuntimeError as error:
            pool.shutdown(cancel_futures=True)
            sys.exit(str(error))
    progress.finish()


if __name__ == "__main__":
    main()

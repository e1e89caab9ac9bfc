"""The list of everything to bake. Names are resource paths below "Veyrhold/", without a suffix."""
import inspect
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from studio import svg, synth

ASSETS = {}
ICON_SPAN = 108


def pipe(data, *commands):
    """Sends `data` through each command in turn."""
    for command in commands:
        data = subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout
    return data


def register(name, asset):
    if name in ASSETS:
        raise ValueError(f"{name} is defined twice")
    ASSETS[name] = asset


@dataclass
class Picture:
    draw: Callable[[], str]
    width: int
    height: int
    view: tuple
    borders: tuple
    suffix: str
    rim: tuple = None
    corners: int = None

    def source(self):
        return svg.document(self.draw(), self.width, self.height, self.view).encode()

    def render(self, source):
        png = pipe(source, ["rsvg-convert"])
        return pipe(png, ["pngtopnm"], ["cjpeg", "-quality", "88"]) if self.suffix == "jpg" else png


def picture(name, width, height, *, view=None, borders=None, rim=None, corners=None, suffix="png"):
    """Registers a function that returns SVG elements.

    `view` is the (x, y, width, height) that it draws in, by default the pixels. `borders` makes the picture sliced:
    one number, or (left, bottom, right, top). `rim`, within the borders, is how far in from each edge a sliced frame
    is drawn, where no text belongs. `corners` is the side of the square that an ornament fills in each corner of a
    sliced frame, where no text belongs either.
    """
    if isinstance(borders, int):
        borders = (borders,) * 4
    if isinstance(rim, int):
        rim = (rim,) * 4

    def decorate(draw):
        register(name, Picture(draw, width, height, view or (0, 0, width, height), borders, suffix, rim, corners))
        return draw

    return decorate


def icon(*names, size=192):
    """Registers a square picture, under each name, that is drawn within 50 units of the origin."""

    def decorate(draw):
        for name in names:
            picture(name, size, size, view=(-ICON_SPAN / 2, -ICON_SPAN / 2, ICON_SPAN, ICON_SPAN))(draw)
        return draw

    return decorate


@dataclass
class Sound:
    compose: Callable[[], list]
    suffix: str
    borders = None
    rim = None

    def source(self):
        """Synthesis is slow, so a sound is known by the code that makes it."""
        files = (inspect.getfile(self.compose), synth.__file__)
        return self.compose.__name__.encode() + b"".join(Path(file).read_bytes() for file in files)

    def render(self, _source):
        wav = synth.wav_file(self.compose())
        return pipe(wav, ["oggenc", "--quiet", "--quality=4", "--serial=1", "-"]) if self.suffix == "ogg" else wav


def sound(name, suffix="wav"):
    """Registers a function that returns a list of channels, each a list of samples from -1 to 1."""

    def decorate(compose):
        register(name, Sound(compose, suffix))
        return compose

    return decorate

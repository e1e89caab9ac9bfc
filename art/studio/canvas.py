"""The sheet that a scene is painted on: 1080 wide, y pointing down, in layers from back to front."""
import math
import random
from dataclasses import replace

from studio.buildings import Style
from studio.paint import texture
from studio.palette import mix
from studio.svg import box, faded, fill, linear, place

WIDTH = 1080


class Canvas:
    def __init__(self, seed, mood, height):
        self.rng, self.mood, self.height = random.Random(seed), mood, height
        self.layers = [fill(box(0, 0, WIDTH, height), linear(*mood.sky, span=(0, 0, 0, height * 0.62)))]

    def finish(self):
        sheet = box(0, 0, WIDTH, self.height)
        return (
            "".join(self.layers)
            + fill(sheet, texture(0.011, self.mood.mist, 0.3, 360, 3))
            + fill(sheet, texture(0.6, "#4a3a22", 0.2, 180, 1))
        )

    def add(self, body, x=0, y=0, scale=1, turn=0, flip=False, opacity=1):
        body = place(body, x, y, scale, turn, flip)
        self.layers.append(faded(body, opacity) if opacity < 1 else body)

    def hazy(self, colour, haze):
        return mix(colour, self.mood.mist, haze)

    def style(self, haze=0, **colours):
        """Building colours under this scene's light."""
        base = Style(**colours)
        return replace(
            base,
            **{
                key: self.hazy(mix(getattr(base, key), self.mood.ink, self.mood.gloom), haze)
                for key in ("roof", "timber", "wall", "stone")
            },
        )

    def scatter(self, count, area):
        """Random (x, y, size from 0 to 1) within `area` = (left, top, right, bottom), the farthest first."""
        left, top, right, bottom = area
        spots = [
            (self.rng.uniform(left, right), self.rng.uniform(top, bottom), self.rng.random()) for _ in range(count)
        ]
        return sorted(spots, key=lambda spot: spot[1])

    def _wobble(self):
        """A smooth random function of position, about -1 to 1, with detail at several sizes."""
        waves = [(2.1**octave, self.rng.uniform(0, 7), 0.62**octave) for octave in range(5)]
        return lambda t: sum(math.sin(t * rate + phase) * size for rate, phase, size in waves) / 1.7

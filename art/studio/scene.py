"""A blue-green landscape, painted back to front by calling brushes on a `Scene`.

Scenes are 1080 wide with y pointing down. `haze` (0 to 1) pushes a thing into the distance.
"""

from studio import flora
from studio.canvas import WIDTH
from studio.land import LandBrushes
from studio.palette import darker, lighter, mix
from studio.registry import picture
from studio.sky import SkyBrushes
from studio.svg import box, brush, clipped, fill, glow, line, linear, oval


def scene(name, mood, height=1920, scale=1):
    """Registers a function that paints on the `Scene` it is given."""

    def decorate(paint):
        def draw():
            canvas = Scene(name, mood, height)
            paint(canvas)
            return canvas.finish()

        picture(name, round(WIDTH * scale), round(height * scale), view=(0, 0, WIDTH, height), suffix="jpg")(draw)
        return paint

    return decorate


class Scene(SkyBrushes, LandBrushes):
    """All the brushes: those of the sky and the land, and here water and plants."""

    def water(self, y, colour=None):
        colour = colour or self.mood.water
        ripples = "".join(
            brush([(x - 30 - 90 * s, py), (x, py - 2), (x + 30 + 90 * s, py)], 1.5 + 2.5 * s, 3)
            for x, py, s in self.scatter(70, (0, y + 20, WIDTH, self.height))
        )
        self.add(
            fill(
                box(0, y - 30, WIDTH, self.height),
                linear(
                    (self.mood.mist, 0),
                    (self.hazy(colour, 0.55), 1, 0.09),
                    (colour, 1, 0.5),
                    darker(colour, 0.2),
                    span=(0, y - 30, 0, self.height),
                ),
            )
            + fill(ripples, lighter(self.mood.mist, 0.3), 0.38)
        )

    def reflection(self, x, y, width, length, colour):
        self.add(
            fill(
                "".join(
                    brush([(px - width * s, py), (px, py - 1), (px + width * s, py)], 4, 3)
                    for px, py, s in self.scatter(int(length / 7), (x - width * 0.35, y, x + width * 0.35, y + length))
                ),
                colour,
                0.55,
            )
        )

    def waterfall(self, x, top, bottom, width, colour="#f4fafa"):
        d = (
            f"M{x - width * .35} {top}Q{x - width * .5} {top + 40} {x - width * .6} {bottom}H{x + width * .6}"
            f"Q{x + width * .5} {top + 40} {x + width * .35} {top}Z"
        )
        streaks = "".join(
            f"M{px:.0f} {py:.0f}v{40 + 120 * s:.0f}"
            for px, py, s in self.scatter(int(width * 0.7), (x - width / 2, top - 40, x + width / 2, bottom - 90))
        )
        self.add(
            glow(x, top + 20, width * 1.1, self.mood.ink, 0.7, 2.2)
            + fill(d, linear((colour, 0), (colour, 0.95, 0.06), (colour, 0.9, 0.8), (colour, 0)))
            + clipped(line(streaks, mix(colour, self.mood.far, 0.7), 1.8, 0.6), d)
            + glow(x, bottom - 20, width * 2.4, colour, 0.8, 0.45)
        )

    def waves(self, y, size, colour):
        """A row of curling breakers."""
        d = "M-110 70C-80 30-60-52 6-58C52-60 72-22 50-4C52-26 22-34 12-12C2 18 50 50 110 70V140H-110Z"
        grain = "".join(
            f"M{-96 + i * 15} 76C{-66 + i * 13} 30 {-52 + i * 11} {-44 + i * 7} 10 {-50 + i * 5}" for i in range(6)
        )
        foam = "".join(
            oval(fx, fy, r)
            for fx, fy, r in (
                (-18, -53, 6),
                (-4, -58, 8),
                (12, -59, 9),
                (28, -54, 9),
                (42, -46, 9),
                (53, -34, 8),
                (57, -20, 7),
                (53, -7, 5),
                (70, -28, 2.5),
                (66, -4, 2),
            )
        )
        wave = (
            fill(d, linear(lighter(colour, 0.25), colour, darker(colour, 0.3)))
            + line(grain, lighter(colour, 0.6), 1.4, 0.6)
            + line(foam, darker(colour), 2)
            + fill(foam, "#f2f6ee")
        )
        for x in range(WIDTH + 60, -200, -int(150 * size)):
            self.add(
                wave,
                x + self.rng.uniform(-20, 20),
                y + self.rng.uniform(-16, 16) * size,
                size * self.rng.uniform(0.9, 1.15),
            )

    def pine(self, x, y, height, flip=False, haze=0, turn=0, snow=False):
        self.add(
            flora.pine(self.rng, self.hazy(self.mood.foliage, haze), self.hazy(self.mood.ink, haze), snow),
            x,
            y,
            height / 100,
            turn,
            flip,
        )

    def tree(self, x, y, height, colour=None, haze=0, turn=0, fullness=36):
        self.add(
            flora.tree(
                self.rng,
                self.hazy(colour or self.mood.foliage, haze),
                self.hazy(self.mood.ink, haze),
                fullness,
                min(2.8, 760 / height),
            ),
            x,
            y,
            height / 100,
            turn,
        )

    def willow(self, x, y, height, flip=False):
        self.add(flora.willow(self.rng, lighter(self.mood.foliage, 0.2), self.mood.ink), x, y, height / 100, flip=flip)

    def bamboos(self, left, right, y, height, count, haze=0):
        for index in range(count):
            x = left + (right - left) * (index + self.rng.random()) / count
            colour = self.hazy(mix(self.mood.foliage, self.mood.ink, self.rng.uniform(0, 0.4)), haze)
            self.add(flora.bamboo(self.rng, colour), x, y, height / 100 * self.rng.uniform(0.75, 1.1))

    def reeds(self, count, area, height, plume=None, colour=None):
        for x, y, size in self.scatter(count, area):
            self.add(
                flora.reeds(self.rng, colour or darker(self.mood.foliage, 0.2), plume),
                x,
                y,
                height / 100 * (0.6 + size * 0.5),
            )

"""Brushes for the sky and the air."""

from studio.canvas import WIDTH, Canvas
from studio.paint import cloud, sparkle
from studio.palette import WHITE, lighter, mix
from studio.svg import brush, fill, glow, line, linear, oval, place, polygon, polyline, spiral


class SkyBrushes(Canvas):
    def sun(self, x, y, radius, colour="#d9583c"):
        self.add(
            glow(x, y, radius * 3.4, lighter(colour, 0.55), 0.55)
            + fill(oval(x, y, radius), linear((colour, 0.92), (lighter(colour, 0.35), 0.8)))
        )

    def moon(self, x, y, radius, colour="#fbf3d4"):
        seas = "".join(
            glow(x + dx * radius, y + dy * radius, size * radius, "#9aa4b4", 0.35)
            for dx, dy, size in ((-0.35, -0.2, 0.45), (0.3, 0.35, 0.4), (0.25, -0.45, 0.25))
        )
        self.add(glow(x, y, radius * 3, colour, 0.42) + fill(oval(x, y, radius), colour) + seas)

    def stars(self, count, bottom):
        spots = self.scatter(count, (0, 0, WIDTH, bottom))
        self.add(
            "".join(
                sparkle(x, y, 11, "#fff4cc")
                if size > 0.95
                else fill(oval(x, y, 0.7 + size * 1.7), "#fff8e0", 0.3 + size * 0.6)
                for x, y, size in spots
            )
        )

    def motes(self, count, area, colour, size=4):
        self.add(
            "".join(
                glow(x, y, size * (2 + 3 * s), colour, 0.6)
                + fill(oval(x, y, size * (0.3 + s * 0.5)), lighter(colour, 0.6))
                for x, y, s in self.scatter(count, area)
            )
        )

    def drift(self, body, count, area, scale=1, spin=180):
        """Copies of a small thing, tumbling through the air."""
        for x, y, size in self.scatter(count, area):
            self.add(body, x, y, scale * (0.45 + size * 0.75), self.rng.uniform(-spin, spin))

    def petals(self, count, area, colour):
        self.drift(fill("M-9 0Q0-8 9 0Q0 6-9 0Z", colour, 0.9), count, area)

    def rain(self, count, colour=WHITE):
        self.add(
            line(
                "".join(
                    f"M{x:.0f} {y:.0f}l{-5 - 6 * s:.0f} {30 + 40 * s:.0f}"
                    for x, y, s in self.scatter(count, (0, -40, WIDTH, self.height))
                ),
                colour,
                1.3,
                0.45,
            )
        )

    def birds(self, x, y, count=5, scale=1):
        wings = brush([(-16, -5), (-7, -6), (1, 1)], 3.4) + brush([(-1, 1), (7, -8), (17, -9)], 3.4)
        self.drift(fill(wings, self.mood.ink, 0.75), count, (x - 110, y - 50, x + 110, y + 50), scale, 20)

    def lightning(self, x, top, bottom, width=7, colour="#d9c4ff"):
        points = [(x + self.rng.uniform(-38, 38) * (i < 11), top + (bottom - top) * i / 11) for i in range(12)]
        forks = "".join(
            polyline(
                (px + side * step * 26 + self.rng.uniform(-14, 14) * bool(step), py + step * 32) for step in range(5)
            )
            for (px, py), side in zip(points[2:9:3], (1, -1, 1))
        )
        d = polyline(points)
        self.add(
            "".join(line(d, colour, width * spread, 0.1) for spread in (9, 6, 3.5, 2))
            + line(forks, colour, width * 0.35, 0.9)
            + line(d, WHITE, width * 0.7)
            + glow(x, bottom, width * 16, colour, 0.8, 0.4)
        )

    def mist(self, y, depth=90, opacity=0.85):
        self.add(
            "".join(
                glow(
                    x + self.rng.uniform(-90, 90),
                    y + self.rng.uniform(-0.3, 0.3) * depth,
                    460,
                    self.mood.mist,
                    opacity,
                    depth / 460,
                )
                for x in (60, 540, 1020)
            )
        )

    def wisp(self, x, y, scale=2, flip=False, opacity=0.9):
        """A curled cloud with a long tail."""
        tone = lighter(self.mood.mist, 0.45 - self.mood.gloom)
        tails = fill(
            brush([(-90, 17), (-20, 14), (40, 17), (120, 10)], 8) + brush([(-30, 26), (30, 24), (90, 27)], 5), tone, 0.8
        )
        self.add(tails + cloud(tone, mix(tone, self.mood.far, 0.6)), x, y, scale, flip=flip, opacity=opacity)

    def cloud_sea(self, y, rows=3, size=70, step=70):
        for row in range(rows):
            base, radius = y + row * step, size * (1 + row * 0.18)
            tone = mix(lighter(self.mood.mist, 0.6 - self.mood.gloom), self.mood.mist, self.mood.gloom)
            shade, swell, x, puffs = mix(self.mood.mist, self.mood.far, 0.5), self._wobble(), -40, []
            while x < WIDTH + 80:
                puffs.append((x, base + swell(x / 170) * size * 0.5, radius * self.rng.uniform(0.55, 1.15)))
                x += puffs[-1][2] * 1.15
            d = "".join(oval(px, py, r, r * 0.6) for px, py, r in puffs)
            curls = "".join(
                place(line(spiral(0, 0, r * 0.62, 1.3, -80), shade, 2.2, 0.8), px, py - r * 0.04, squash=0.6)
                for px, py, r in puffs[::2]
            )
            paint = linear(
                tone, (self.mood.mist, 1, 0.5), shade, span=(0, base - radius * 0.7, 0, base + max(radius, step) * 1.5)
            )
            floor = polygon([(-50, self.height), *(puff[:2] for puff in puffs), (WIDTH + 200, self.height)])
            self.add(line(d, mix(shade, self.mood.far, 0.4), 3.5, 0.7) + fill(floor, paint) + fill(d, paint) + curls)

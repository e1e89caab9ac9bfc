"""Brushes for mountains, floating rocks and the ground."""
import math

from studio import flora
from studio.canvas import WIDTH, Canvas
from studio.paint import texture
from studio.palette import WHITE, darker, lighter, mix
from studio.svg import box, brush, clipped, define, fill, glow, line, linear, oval, place, polygon, ribbon, spline


def dissolving(body, top, bottom):
    """The body, whole above `top` and gone at `bottom`."""
    veil = fill(box(-400, -400, WIDTH + 800, bottom + 400), linear(WHITE, (WHITE, 0), span=(0, top, 0, bottom)))
    return f'<g mask="{define("mask", "", veil)}">{body}</g>'


class LandBrushes(Canvas):
    def skyline(self, base, height, haze=0):
        """A flat wash of far summits."""
        summits = [
            (x + self.rng.uniform(-50, 50), self.rng.uniform(0.35, 1), self.rng.uniform(45, 105))
            for x in range(-40, WIDTH + 100, 125)
        ]
        rough = self._wobble()
        crest = [
            (
                x,
                base
                - height * (0.16 + 0.84 * max(tall / (1 + abs((x - at) / wide) ** 2.6) for at, tall, wide in summits))
                + rough(x / 22) * 6,
            )
            for x in range(-12, WIDTH + 13, 6)
        ]
        colour = self.hazy(self.mood.far, haze)
        self.add(
            fill(polygon([(-12, base), *crest, (WIDTH + 12, base)]), linear(colour, (colour, 0.7, 0.5), (colour, 0)))
        )

    def _crag_outline(self, x, base, half, height, flat):
        rough, lean, steep = self._wobble(), self.rng.uniform(-0.14, 0.14) * half, self.rng.uniform(0.46, 0.62)
        depths = [(i / 26) ** 1.7 for i in range(27)]

        def flank(side):
            return [
                (
                    x
                    + lean * (1 - t) * (not flat)
                    + side * half * (flat + (1 - flat) * t**steep)
                    + rough(t * height / 46 + side * 9) * min(half * 0.13, 20) * min(t * 9, 1),
                    base - height * (1 - t),
                )
                for t in depths
            ]

        return flank(-1)[::-1] + flank(1)

    def _crag(self, x, base, half, height, haze, flat=0):
        """One fold of rock: its paint and its outline."""
        rng, points = self.rng, self._crag_outline(x, base, half, height, flat)
        crest, flank, foot = (self.hazy(colour, haze) for colour in self.mood.rock)
        ink, top, d = self.hazy(self.mood.ink, haze), base - height, polygon(points)
        body = fill(
            d, linear(mix(crest, flank, rng.uniform(0, 0.35)), (flank, 1, 0.33), (foot, 1, 0.8), self.hazy(foot, 0.4))
        )
        creases, shade = "", ""
        for _ in range(int(5 + half / 13)):
            start = rng.randrange(4, 21)
            run = (
                points[27 + start : 27 + start + rng.randrange(4, 9)]
                if rng.random() < 0.6
                else points[26 - start :: -1][:7]
            )
            pull, drop = rng.uniform(0.15, 0.9), rng.uniform(0, height * 0.1)
            stroke = [(x + (px - x) * pull, py + drop) for px, py in run]
            creases += brush(stroke, rng.uniform(1.2, 3), 2)
            shade += fill(brush(stroke, rng.uniform(8, 12 + half * 0.12), 2), ink, 0.06)
        lee = polygon(points[27:] + [(x + (px - x) * 0.45, py + height * 0.05) for px, py in points[:26:-1]])
        pressure = self._wobble()
        contour = ribbon(points, lambda t: max(0.6, 2.6 + 2.2 * pressure(t * 16)) * (1 - haze * 0.6))
        fading = linear((ink, 0.85), (ink, 0), span=(0, top, 0, base))
        moss = "".join(
            oval(
                px + (x - px) * 0.07 + rng.gauss(0, 3), py + rng.gauss(5, 4), rng.uniform(2, 5.5), rng.uniform(1.4, 2.8)
            )
            for px, py in rng.sample(points[10:44], 7)
            for _ in range(4)
        )
        return (
            body
            + clipped(fill(lee, ink, 0.13) + shade + fill(creases, ink, 0.36), d)
            + fill(contour, fading)
            + fill(moss, self.hazy(darker(self.mood.foliage, 0.3), haze), 0.75)
        ), points

    def _firs(self, points, haze, count):
        d = ""
        for x, y in self.rng.sample(points[20:34], count):
            for _ in range(3):
                px, tall = x + (points[26][0] - x) * 0.2 + self.rng.uniform(-7, 7), self.rng.uniform(14, 28) * (
                    1 - haze * 0.6
                )
                d += f"M{px:.0f} {y + 8:.0f}v{-tall - 8:.0f}" + "".join(
                    f"M{px - tall * .07 * k:.1f} {y - tall + k * tall / 5 + 2:.1f}"
                    f"l{tall * .07 * k:.1f} -2.4l{tall * .07 * k:.1f} 2.4"
                    for k in range(1, 5)
                )
        return line(d, self.hazy(darker(self.mood.foliage, 0.35), haze), 1.8, 0.9)

    def _scrub(self, points, haze):
        """Bushes that soften the lip of a level summit."""
        (left, top), (right, _) = points[26], points[27]
        return "".join(
            place(flora.bush(self.rng, self.hazy(lighter(self.mood.foliage, 0.12), haze)), x, y, 0.25 + size * 0.25)
            for x, y, size in self.scatter(int((right - left) / 22), (left - 14, top + 12, right + 14, top + 26))
        )

    def peak(self, x, base, half, height, haze=0, flat=0, folds=6, wooded=True):
        """A mountain rising out of mist. `flat` is the share of its width left level on top, to build on."""
        crags = [(x, half * (1 if flat else 0.72), height, flat)]
        for fold in range(folds):
            share = (0.8 - 0.55 * fold / folds) * self.rng.uniform(0.88, 1.06)
            reach = (-1) ** fold * half * self.rng.uniform(0.25, 0.72)
            crags.append((x + reach, half * self.rng.uniform(0.36, 0.55), height * share, 0))
        body, silhouette = "", ""
        for at, wide, tall, level in crags:
            paint, points = self._crag(at, base, wide, tall, haze, level)
            body += paint + ((self._scrub(points, haze) if level else self._firs(points, haze, 2)) if wooded else "")
            silhouette += polygon(points)
        grain = fill(silhouette, texture("0.07 0.016", self.mood.ink, 0.75 * (1 - haze), 200, 3))
        self.add(dissolving(body + grain, base - height * 0.36, base))

    def _underside(self, half, depth):
        body = ""
        for at, wide, share in (
            (0, 0.62, 1),
            (-0.5, 0.44, 0.62),
            (0.52, 0.42, 0.7),
            (-0.16, 0.36, 0.5),
            (0.24, 0.3, 0.38),
            (-0.76, 0.24, 0.3),
            (0.78, 0.22, 0.28),
        ):
            rough = self._wobble()
            d = polygon(
                (
                    half * (at + wide * i / 12) + rough(i * 0.7) * half * 0.03,
                    depth * share * (1 - abs(i / 12) ** 1.3) * (1 + 0.1 * rough(i + 40)),
                )
                for i in range(-12, 13)
            )
            crest, flank, foot = self.mood.rock
            cracks = "".join(
                brush(
                    [
                        (half * (at + wide * t), 6),
                        (half * (at + wide * t * 0.8), depth * share * 0.3),
                        (half * (at + wide * t * 0.4), depth * share * 0.62),
                    ],
                    2.4,
                    3,
                )
                for t in (-0.6, -0.1, 0.3, 0.7)
            )
            body += (
                fill(d, linear(mix(foot, flank, 0.4), flank, darker(crest, 0.25)))
                + line(d, self.mood.ink, 2, 0.6)
                + clipped(
                    fill(cracks, self.mood.ink, 0.4)
                    + fill(box(half * (at + wide * 0.25), 0, half, depth), self.mood.ink, 0.14),
                    d,
                )
            )
        return body

    def island(self, x, y, half, depth=None, opacity=1):
        """A floating rock whose level top is at `y`."""
        turf = oval(0, 0, half * 1.02, half * 0.13)
        vines = "".join(
            f"M{vx:.0f} {half * .08:.0f}q4 20 0 {20 + s * half * .4:.0f}"
            for vx, _, s in self.scatter(int(half / 14), (-half * 0.9, 0, half * 0.9, 0))
        )
        self.add(
            self._underside(half, depth or half * 0.95)
            + line(vines, self.mood.foliage, 3.4, 0.85, "3 5")
            + fill(turf, linear(lighter(self.mood.rock[1], 0.3), self.mood.rock[1]))
            + line(turf, self.mood.ink, 2, 0.6),
            x,
            y,
            opacity=opacity,
        )

    def ground(self, y, colour=None, roll=16, tilt=0, tufts=40):
        """Land from `y` down to the bottom edge."""
        colour, rough = colour or mix(*self.mood.rock[1:], 0.55), self._wobble()
        edge = [(x, y + rough(x / 190) * roll + tilt * (x / WIDTH - 0.5)) for x in range(-12, WIDTH + 13, 12)]
        area = (0, y + roll + abs(tilt) / 2 + 10, WIDTH, self.height)
        strata = "".join(
            brush([(x - 60 - 90 * s, py), (x, py - 6), (x + 60 + 120 * s, py + 3)], 3 + 9 * s, 4)
            for x, py, s in self.scatter(22, area)
        )
        grass = "".join(f"M{x:.0f} {py:.0f}l-6-9m8 9l0-14m3 14l7-10" for x, py, _ in self.scatter(tufts, area))
        self.add(
            fill(
                polygon([(-12, self.height), *edge, (WIDTH + 12, self.height)]),
                linear(self.hazy(colour, 0.25), colour, mix(colour, self.mood.ink, 0.35)),
            )
            + fill(ribbon(edge, lambda t: 2.4 + 1.8 * rough(t * 30)), self.mood.ink, 0.4)
            + fill(strata, self.mood.ink, 0.1)
            + line(grass, self.mood.ink, 1.5, 0.4)
        )
        for x, py, size in self.scatter(tufts // 3, area):
            self.add(glow(x, py, 130 + size * 170, self.mood.rock[0 if size < 0.5 else 2], 0.24, 0.24))
            if abs(x - WIDTH / 2) > 230:
                self.add(
                    flora.bush(self.rng, mix(colour, self.mood.foliage, 0.6)), x, py, 0.3 + size * 0.3 + (py - y) / 1800
                )

    def boulders(self, x, base, size, haze=0):
        for dx, wide, tall in ((0, 0.8, 1), (-0.75, 0.55, 0.55), (0.7, 0.6, 0.45)):
            self.add(self._crag(x + dx * size, base + abs(dx) * size * 0.08, size * wide, size * tall, haze)[0])

    def trail(self, points, width, colour="#e9dcb4", steps=False):
        """A path that narrows from its first point into the distance."""
        rough = self._wobble()
        d = ribbon(spline(points, 24), lambda t: width * (1 - 0.86 * t) * (1 + 0.07 * rough(t * 26)))
        treads = "".join(f"M{x - width:.0f} {y:.0f}h{2 * width}" for x, y in spline(points, 9)) if steps else ""
        wear = (
            line(treads, self.mood.ink, 7, 0.13)
            + line(treads, self.mood.ink, 1.6, 0.3)
            + line(d, self.mood.ink, 22, 0.08)
        )
        self.add(
            fill(d, colour)
            + fill(d, texture("0.012 0.05", self.mood.ink, 0.4, 160))
            + clipped(wear, d)
            + line(d, self.mood.ink, 1.8, 0.45, "60 7 24 5")
        )

    def terrace(self, x, y, half, colour="#d8d2bc", runes=None):
        """A round stone floor seen from a little above."""
        colour, squash = mix(colour, self.mood.ink, self.mood.gloom), 0.27
        joints = "".join(
            f"M{math.cos(a) * half * .55:.0f} {math.sin(a) * half * .55:.0f}L{math.cos(a) * half:.0f} "
            f"{math.sin(a) * half:.0f}"
            for a in (i * math.pi / 12 for i in range(24))
        )
        rings = "".join(oval(0, 0, half * share) for share in (1, 0.94, 0.75, 0.55, 0.5, 0.2))
        top = (
            fill(oval(0, 0, half), linear(lighter(colour, 0.25), colour))
            + line(joints + rings, darker(colour), 3, 0.5)
            + (
                line(oval(0, 0, half * 0.85), runes, half * 0.05, 0.75, "2 34 18 30") + line(rings, runes, 3, 0.7)
                if runes
                else ""
            )
        )
        side = oval(0, half * 0.08, half, half * squash) + box(-half, 0, 2 * half, half * 0.08)
        self.add(
            line(side, darker(colour, 0.6), 3) + fill(side, darker(colour, 0.28)) + place(top, squash=squash), x, y
        )

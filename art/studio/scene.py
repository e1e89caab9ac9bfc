"""A blue-green landscape, painted back to front by calling brushes on a `Scene`.

Scenes are 1080 wide with y pointing down. `haze` (0 to 1) pushes a thing into the distance.
"""
import math
import random
from dataclasses import replace

from studio import flora
from studio.buildings import Style
from studio.paint import cloud, sparkle, texture
from studio.palette import WHITE, darker, lighter, mix
from studio.registry import picture
from studio.svg import (box, brush, clipped, define, faded, fill, glow, line, linear, oval, place, polygon, polyline,
                        ribbon, spiral, spline)

WIDTH = 1080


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


def dissolving(body, top, bottom):
    """The body, whole above `top` and gone at `bottom`."""
    veil = fill(box(-400, -400, WIDTH + 800, bottom + 400), linear(WHITE, (WHITE, 0), span=(0, top, 0, bottom)))
    return f'<g mask="{define("mask", "", veil)}">{body}</g>'


class Scene:
    def __init__(self, seed, mood, height):
        self.rng, self.mood, self.height = random.Random(seed), mood, height
        self.layers = [fill(box(0, 0, WIDTH, height), linear(*mood.sky, span=(0, 0, 0, height * .62)))]

    def finish(self):
        sheet = box(0, 0, WIDTH, self.height)
        return ("".join(self.layers) + fill(sheet, texture(.011, self.mood.mist, .3, 360, 3))
                + fill(sheet, texture(.6, "#4a3a22", .2, 180, 1)))

    def add(self, body, x=0, y=0, scale=1, turn=0, flip=False, opacity=1):
        body = place(body, x, y, scale, turn, flip)
        self.layers.append(faded(body, opacity) if opacity < 1 else body)

    def hazy(self, colour, haze):
        return mix(colour, self.mood.mist, haze)

    def style(self, haze=0, **colours):
        """Building colours under this scene's light."""
        base = Style(**colours)
        return replace(base, **{key: self.hazy(mix(getattr(base, key), self.mood.ink, self.mood.gloom), haze)
                                for key in ("roof", "timber", "wall", "stone")})

    def scatter(self, count, area):
        """Random (x, y, size from 0 to 1) within `area` = (left, top, right, bottom), the farthest first."""
        left, top, right, bottom = area
        spots = [(self.rng.uniform(left, right), self.rng.uniform(top, bottom), self.rng.random()) for _ in range(count)]
        return sorted(spots, key=lambda spot: spot[1])

    def _wobble(self):
        """A smooth random function of position, about -1 to 1, with detail at several sizes."""
        waves = [(2.1 ** octave, self.rng.uniform(0, 7), .62 ** octave) for octave in range(5)]
        return lambda t: sum(math.sin(t * rate + phase) * size for rate, phase, size in waves) / 1.7

    # Sky

    def sun(self, x, y, radius, colour="#d9583c"):
        self.add(glow(x, y, radius * 3.4, lighter(colour, .55), .55)
                 + fill(oval(x, y, radius), linear((colour, .92), (lighter(colour, .35), .8))))

    def moon(self, x, y, radius, colour="#fbf3d4"):
        seas = "".join(glow(x + dx * radius, y + dy * radius, size * radius, "#9aa4b4", .35)
                       for dx, dy, size in ((-.35, -.2, .45), (.3, .35, .4), (.25, -.45, .25)))
        self.add(glow(x, y, radius * 3, colour, .42) + fill(oval(x, y, radius), colour) + seas)

    def stars(self, count, bottom):
        spots = self.scatter(count, (0, 0, WIDTH, bottom))
        self.add("".join(sparkle(x, y, 11, "#fff4cc") if size > .95 else fill(oval(x, y, .7 + size * 1.7), "#fff8e0", .3 + size * .6)
                         for x, y, size in spots))

    def motes(self, count, area, colour, size=4):
        self.add("".join(glow(x, y, size * (2 + 3 * s), colour, .6) + fill(oval(x, y, size * (.3 + s * .5)), lighter(colour, .6))
                         for x, y, s in self.scatter(count, area)))

    def drift(self, body, count, area, scale=1, spin=180):
        """Copies of a small thing, tumbling through the air."""
        for x, y, size in self.scatter(count, area):
            self.add(body, x, y, scale * (.45 + size * .75), self.rng.uniform(-spin, spin))

    def petals(self, count, area, colour):
        self.drift(fill("M-9 0Q0-8 9 0Q0 6-9 0Z", colour, .9), count, area)

    def rain(self, count, colour=WHITE):
        self.add(line("".join(f"M{x:.0f} {y:.0f}l{-5 - 6 * s:.0f} {30 + 40 * s:.0f}"
                              for x, y, s in self.scatter(count, (0, -40, WIDTH, self.height))), colour, 1.3, .45))

    def birds(self, x, y, count=5, scale=1):
        wings = brush([(-16, -5), (-7, -6), (1, 1)], 3.4) + brush([(-1, 1), (7, -8), (17, -9)], 3.4)
        self.drift(fill(wings, self.mood.ink, .75), count, (x - 110, y - 50, x + 110, y + 50), scale, 20)

    def lightning(self, x, top, bottom, width=7, colour="#d9c4ff"):
        points = [(x + self.rng.uniform(-38, 38) * (i < 11), top + (bottom - top) * i / 11) for i in range(12)]
        forks = "".join(polyline((px + side * step * 26 + self.rng.uniform(-14, 14) * bool(step), py + step * 32)
                                 for step in range(5)) for (px, py), side in zip(points[2:9:3], (1, -1, 1)))
        d = polyline(points)
        self.add("".join(line(d, colour, width * spread, .1) for spread in (9, 6, 3.5, 2)) + line(forks, colour, width * .35, .9)
                 + line(d, WHITE, width * .7) + glow(x, bottom, width * 16, colour, .8, .4))

    def mist(self, y, depth=90, opacity=.85):
        self.add("".join(glow(x + self.rng.uniform(-90, 90), y + self.rng.uniform(-.3, .3) * depth, 460, self.mood.mist,
                              opacity, depth / 460) for x in (60, 540, 1020)))

    def wisp(self, x, y, scale=2, flip=False, opacity=.9):
        """A curled cloud with a long tail."""
        tone = lighter(self.mood.mist, .45 - self.mood.gloom)
        tails = fill(brush([(-90, 17), (-20, 14), (40, 17), (120, 10)], 8) + brush([(-30, 26), (30, 24), (90, 27)], 5), tone, .8)
        self.add(tails + cloud(tone, mix(tone, self.mood.far, .6)), x, y, scale, flip=flip, opacity=opacity)

    def cloud_sea(self, y, rows=3, size=70, step=70):
        for row in range(rows):
            base, radius = y + row * step, size * (1 + row * .18)
            tone = mix(lighter(self.mood.mist, .6 - self.mood.gloom), self.mood.mist, self.mood.gloom)
            shade, swell, x, puffs = mix(self.mood.mist, self.mood.far, .5), self._wobble(), -40, []
            while x < WIDTH + 80:
                puffs.append((x, base + swell(x / 170) * size * .5, radius * self.rng.uniform(.55, 1.15)))
                x += puffs[-1][2] * 1.15
            d = "".join(oval(px, py, r, r * .6) for px, py, r in puffs)
            curls = "".join(place(line(spiral(0, 0, r * .62, 1.3, -80), shade, 2.2, .8), px, py - r * .04, squash=.6)
                            for px, py, r in puffs[::2])
            paint = linear(tone, (self.mood.mist, 1, .5), shade, span=(0, base - radius * .7, 0, base + max(radius, step) * 1.5))
            floor = polygon([(-50, self.height), *(puff[:2] for puff in puffs), (WIDTH + 200, self.height)])
            self.add(line(d, mix(shade, self.mood.far, .4), 3.5, .7) + fill(floor, paint) + fill(d, paint) + curls)

    # Land

    def skyline(self, base, height, haze=0):
        """A flat wash of far summits."""
        summits = [(x + self.rng.uniform(-50, 50), self.rng.uniform(.35, 1), self.rng.uniform(45, 105))
                   for x in range(-40, WIDTH + 100, 125)]
        rough = self._wobble()
        crest = [(x, base - height * (.16 + .84 * max(tall / (1 + abs((x - at) / wide) ** 2.6) for at, tall, wide in summits))
                  + rough(x / 22) * 6) for x in range(-12, WIDTH + 13, 6)]
        colour = self.hazy(self.mood.far, haze)
        self.add(fill(polygon([(-12, base), *crest, (WIDTH + 12, base)]), linear(colour, (colour, .7, .5), (colour, 0))))

    def _crag_outline(self, x, base, half, height, flat):
        rough, lean, steep = self._wobble(), self.rng.uniform(-.14, .14) * half, self.rng.uniform(.46, .62)
        depths = [(i / 26) ** 1.7 for i in range(27)]

        def flank(side):
            return [(x + lean * (1 - t) * (not flat) + side * half * (flat + (1 - flat) * t ** steep)
                     + rough(t * height / 46 + side * 9) * min(half * .13, 20) * min(t * 9, 1), base - height * (1 - t))
                    for t in depths]
        return flank(-1)[::-1] + flank(1)

    def _crag(self, x, base, half, height, haze, flat=0):
        """One fold of rock: its paint and its outline."""
        rng, points = self.rng, self._crag_outline(x, base, half, height, flat)
        crest, flank, foot = (self.hazy(colour, haze) for colour in self.mood.rock)
        ink, top, d = self.hazy(self.mood.ink, haze), base - height, polygon(points)
        body = fill(d, linear(mix(crest, flank, rng.uniform(0, .35)), (flank, 1, .33), (foot, 1, .8), self.hazy(foot, .4)))
        creases, shade = "", ""
        for _ in range(int(5 + half / 13)):
            start = rng.randrange(4, 21)
            run = points[27 + start:27 + start + rng.randrange(4, 9)] if rng.random() < .6 else points[26 - start::-1][:7]
            pull, drop = rng.uniform(.15, .9), rng.uniform(0, height * .1)
            stroke = [(x + (px - x) * pull, py + drop) for px, py in run]
            creases += brush(stroke, rng.uniform(1.2, 3), 2)
            shade += fill(brush(stroke, rng.uniform(8, 12 + half * .12), 2), ink, .06)
        lee = polygon(points[27:] + [(x + (px - x) * .45, py + height * .05) for px, py in points[:26:-1]])
        pressure = self._wobble()
        contour = ribbon(points, lambda t: max(.6, 2.6 + 2.2 * pressure(t * 16)) * (1 - haze * .6))
        fading = linear((ink, .85), (ink, 0), span=(0, top, 0, base))
        moss = "".join(oval(px + (x - px) * .07 + rng.gauss(0, 3), py + rng.gauss(5, 4), rng.uniform(2, 5.5), rng.uniform(1.4, 2.8))
                       for px, py in rng.sample(points[10:44], 7) for _ in range(4))
        return (body + clipped(fill(lee, ink, .13) + shade + fill(creases, ink, .36), d) + fill(contour, fading)
                + fill(moss, self.hazy(darker(self.mood.foliage, .3), haze), .75)), points

    def _firs(self, points, haze, count):
        d = ""
        for x, y in self.rng.sample(points[20:34], count):
            for _ in range(3):
                px, tall = x + (points[26][0] - x) * .2 + self.rng.uniform(-7, 7), self.rng.uniform(14, 28) * (1 - haze * .6)
                d += f"M{px:.0f} {y + 8:.0f}v{-tall - 8:.0f}" + "".join(
                    f"M{px - tall * .07 * k:.1f} {y - tall + k * tall / 5 + 2:.1f}l{tall * .07 * k:.1f} -2.4l{tall * .07 * k:.1f} 2.4"
                    for k in range(1, 5))
        return line(d, self.hazy(darker(self.mood.foliage, .35), haze), 1.8, .9)

    def _scrub(self, points, haze):
        """Bushes that soften the lip of a level summit."""
        (left, top), (right, _) = points[26], points[27]
        return "".join(place(flora.bush(self.rng, self.hazy(lighter(self.mood.foliage, .12), haze)), x, y, .25 + size * .25)
                       for x, y, size in self.scatter(int((right - left) / 22), (left - 14, top + 12, right + 14, top + 26)))

    def peak(self, x, base, half, height, haze=0, flat=0, folds=6, wooded=True):
        """A mountain rising out of mist. `flat` is the share of its width left level on top, to build on."""
        crags = [(x, half * (1 if flat else .72), height, flat)]
        for fold in range(folds):
            share = (.8 - .55 * fold / folds) * self.rng.uniform(.88, 1.06)
            reach = (-1) ** fold * half * self.rng.uniform(.25, .72)
            crags.append((x + reach, half * self.rng.uniform(.36, .55), height * share, 0))
        body, silhouette = "", ""
        for at, wide, tall, level in crags:
            paint, points = self._crag(at, base, wide, tall, haze, level)
            body += paint + ((self._scrub(points, haze) if level else self._firs(points, haze, 2)) if wooded else "")
            silhouette += polygon(points)
        grain = fill(silhouette, texture("0.07 0.016", self.mood.ink, .75 * (1 - haze), 200, 3))
        self.add(dissolving(body + grain, base - height * .36, base))

    def _underside(self, half, depth):
        body = ""
        for at, wide, share in ((0, .62, 1), (-.5, .44, .62), (.52, .42, .7), (-.16, .36, .5), (.24, .3, .38), (-.76, .24, .3),
                                (.78, .22, .28)):
            rough = self._wobble()
            d = polygon((half * (at + wide * i / 12) + rough(i * .7) * half * .03,
                         depth * share * (1 - abs(i / 12) ** 1.3) * (1 + .1 * rough(i + 40))) for i in range(-12, 13))
            crest, flank, foot = self.mood.rock
            cracks = "".join(brush([(half * (at + wide * t), 6), (half * (at + wide * t * .8), depth * share * .3),
                                    (half * (at + wide * t * .4), depth * share * .62)], 2.4, 3) for t in (-.6, -.1, .3, .7))
            body += (fill(d, linear(mix(foot, flank, .4), flank, darker(crest, .25))) + line(d, self.mood.ink, 2, .6)
                     + clipped(fill(cracks, self.mood.ink, .4) + fill(box(half * (at + wide * .25), 0, half, depth),
                                                                      self.mood.ink, .14), d))
        return body

    def island(self, x, y, half, depth=None, opacity=1):
        """A floating rock whose level top is at `y`."""
        turf = oval(0, 0, half * 1.02, half * .13)
        vines = "".join(f"M{vx:.0f} {half * .08:.0f}q4 20 0 {20 + s * half * .4:.0f}"
                        for vx, _, s in self.scatter(int(half / 14), (-half * .9, 0, half * .9, 0)))
        self.add(self._underside(half, depth or half * .95) + line(vines, self.mood.foliage, 3.4, .85, "3 5")
                 + fill(turf, linear(lighter(self.mood.rock[1], .3), self.mood.rock[1])) + line(turf, self.mood.ink, 2, .6),
                 x, y, opacity=opacity)

    def ground(self, y, colour=None, roll=16, tilt=0, tufts=40):
        """Land from `y` down to the bottom edge."""
        colour, rough = colour or mix(*self.mood.rock[1:], .55), self._wobble()
        edge = [(x, y + rough(x / 190) * roll + tilt * (x / WIDTH - .5)) for x in range(-12, WIDTH + 13, 12)]
        area = (0, y + roll + abs(tilt) / 2 + 10, WIDTH, self.height)
        strata = "".join(brush([(x - 60 - 90 * s, py), (x, py - 6), (x + 60 + 120 * s, py + 3)], 3 + 9 * s, 4)
                         for x, py, s in self.scatter(22, area))
        grass = "".join(f"M{x:.0f} {py:.0f}l-6-9m8 9l0-14m3 14l7-10" for x, py, _ in self.scatter(tufts, area))
        self.add(fill(polygon([(-12, self.height), *edge, (WIDTH + 12, self.height)]),
                      linear(self.hazy(colour, .25), colour, mix(colour, self.mood.ink, .35)))
                 + fill(ribbon(edge, lambda t: 2.4 + 1.8 * rough(t * 30)), self.mood.ink, .4)
                 + fill(strata, self.mood.ink, .1) + line(grass, self.mood.ink, 1.5, .4))
        for x, py, size in self.scatter(tufts // 3, area):
            self.add(glow(x, py, 130 + size * 170, self.mood.rock[0 if size < .5 else 2], .24, .24))
            if abs(x - WIDTH / 2) > 230:
                self.add(flora.bush(self.rng, mix(colour, self.mood.foliage, .6)), x, py, .3 + size * .3 + (py - y) / 1800)

    def boulders(self, x, base, size, haze=0):
        for dx, wide, tall in ((0, .8, 1), (-.75, .55, .55), (.7, .6, .45)):
            self.add(self._crag(x + dx * size, base + abs(dx) * size * .08, size * wide, size * tall, haze)[0])

    def trail(self, points, width, colour="#e9dcb4", steps=False):
        """A path that narrows from its first point into the distance."""
        rough = self._wobble()
        d = ribbon(spline(points, 24), lambda t: width * (1 - .86 * t) * (1 + .07 * rough(t * 26)))
        treads = "".join(f"M{x - width:.0f} {y:.0f}h{2 * width}" for x, y in spline(points, 9)) if steps else ""
        wear = line(treads, self.mood.ink, 7, .13) + line(treads, self.mood.ink, 1.6, .3) + line(d, self.mood.ink, 22, .08)
        self.add(fill(d, colour) + fill(d, texture("0.012 0.05", self.mood.ink, .4, 160)) + clipped(wear, d)
                 + line(d, self.mood.ink, 1.8, .45, "60 7 24 5"))

    def terrace(self, x, y, half, colour="#d8d2bc", runes=None):
        """A round stone floor seen from a little above."""
        colour, squash = mix(colour, self.mood.ink, self.mood.gloom), .27
        joints = "".join(f"M{math.cos(a) * half * .55:.0f} {math.sin(a) * half * .55:.0f}L{math.cos(a) * half:.0f} "
                         f"{math.sin(a) * half:.0f}" for a in (i * math.pi / 12 for i in range(24)))
        rings = "".join(oval(0, 0, half * share) for share in (1, .94, .75, .55, .5, .2))
        top = (fill(oval(0, 0, half), linear(lighter(colour, .25), colour)) + line(joints + rings, darker(colour), 3, .5)
               + (line(oval(0, 0, half * .85), runes, half * .05, .75, "2 34 18 30") + line(rings, runes, 3, .7) if runes else ""))
        side = oval(0, half * .08, half, half * squash) + box(-half, 0, 2 * half, half * .08)
        self.add(line(side, darker(colour, .6), 3) + fill(side, darker(colour, .28)) + place(top, squash=squash), x, y)

    # Water

    def water(self, y, colour=None):
        colour = colour or self.mood.water
        ripples = "".join(brush([(x - 30 - 90 * s, py), (x, py - 2), (x + 30 + 90 * s, py)], 1.5 + 2.5 * s, 3)
                          for x, py, s in self.scatter(70, (0, y + 20, WIDTH, self.height)))
        self.add(fill(box(0, y - 30, WIDTH, self.height), linear((self.mood.mist, 0), (self.hazy(colour, .55), 1, .09), (colour, 1, .5),
                                                                 darker(colour, .2), span=(0, y - 30, 0, self.height)))
                 + fill(ripples, lighter(self.mood.mist, .3), .38))

    def reflection(self, x, y, width, length, colour):
        self.add(fill("".join(brush([(px - width * s, py), (px, py - 1), (px + width * s, py)], 4, 3) for px, py, s in
                              self.scatter(int(length / 7), (x - width * .35, y, x + width * .35, y + length))), colour, .55))

    def waterfall(self, x, top, bottom, width, colour="#f4fafa"):
        d = (f"M{x - width * .35} {top}Q{x - width * .5} {top + 40} {x - width * .6} {bottom}H{x + width * .6}"
             f"Q{x + width * .5} {top + 40} {x + width * .35} {top}Z")
        streaks = "".join(f"M{px:.0f} {py:.0f}v{40 + 120 * s:.0f}"
                          for px, py, s in self.scatter(int(width * .7), (x - width / 2, top - 40, x + width / 2, bottom - 90)))
        self.add(glow(x, top + 20, width * 1.1, self.mood.ink, .7, 2.2) + fill(d, linear((colour, 0), (colour, .95, .06), (colour, .9, .8), (colour, 0)))
                 + clipped(line(streaks, mix(colour, self.mood.far, .7), 1.8, .6), d) + glow(x, bottom - 20, width * 2.4, colour, .8, .45))

    def waves(self, y, size, colour):
        """A row of curling breakers."""
        d = "M-110 70C-80 30-60-52 6-58C52-60 72-22 50-4C52-26 22-34 12-12C2 18 50 50 110 70V140H-110Z"
        grain = "".join(f"M{-96 + i * 15} 76C{-66 + i * 13} 30 {-52 + i * 11} {-44 + i * 7} 10 {-50 + i * 5}" for i in range(6))
        foam = "".join(oval(fx, fy, r) for fx, fy, r in ((-18, -53, 6), (-4, -58, 8), (12, -59, 9), (28, -54, 9), (42, -46, 9),
                                                         (53, -34, 8), (57, -20, 7), (53, -7, 5), (70, -28, 2.5), (66, -4, 2)))
        wave = (fill(d, linear(lighter(colour, .25), colour, darker(colour, .3))) + line(grain, lighter(colour, .6), 1.4, .6)
                + line(foam, darker(colour), 2) + fill(foam, "#f2f6ee"))
        for x in range(WIDTH + 60, -200, -int(150 * size)):
            self.add(wave, x + self.rng.uniform(-20, 20), y + self.rng.uniform(-16, 16) * size, size * self.rng.uniform(.9, 1.15))

    # Plants

    def pine(self, x, y, height, flip=False, haze=0, turn=0, snow=False):
        self.add(flora.pine(self.rng, self.hazy(self.mood.foliage, haze), self.hazy(self.mood.ink, haze), snow), x, y,
                 height / 100, turn, flip)

    def tree(self, x, y, height, colour=None, haze=0, turn=0, fullness=36):
        self.add(flora.tree(self.rng, self.hazy(colour or self.mood.foliage, haze), self.hazy(self.mood.ink, haze), fullness,
                            min(2.8, 760 / height)), x, y, height / 100, turn)

    def willow(self, x, y, height, flip=False):
        self.add(flora.willow(self.rng, lighter(self.mood.foliage, .2), self.mood.ink), x, y, height / 100, flip=flip)

    def bamboos(self, left, right, y, height, count, haze=0):
        for index in range(count):
            x = left + (right - left) * (index + self.rng.random()) / count
            colour = self.hazy(mix(self.mood.foliage, self.mood.ink, self.rng.uniform(0, .4)), haze)
            self.add(flora.bamboo(self.rng, colour), x, y, height / 100 * self.rng.uniform(.75, 1.1))

    def reeds(self, count, area, height, plume=None, colour=None):
        for x, y, size in self.scatter(count, area):
            self.add(flora.reeds(self.rng, colour or darker(self.mood.foliage, .2), plume), x, y, height / 100 * (.6 + size * .5))

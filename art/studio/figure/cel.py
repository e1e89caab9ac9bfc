"""The look of the portraits: a fine outline, one crisp shadow on the lower right and a rim of light."""
import math
import re

from studio.palette import BRIGHT_GOLD, darker, lighter, mix
from studio.svg import around, brush, clipped, fill, line, linear, oval, place, polyline, ribbon, spline

_NUMBER = r"-?\d*\.?\d+"


def shadow(colour, share=0.24):
    return mix(colour, "#3b2c5e", share)


def cel(d, colour, inside="", depth=9, edge=1.5, shade=None):
    """A shaded body whose shadow is `depth` wide. `inside` is decoration that is cut to its shape."""
    lit = place(fill(d, linear(lighter(colour, 0.16), colour, shadow(colour, 0.1))), -depth, -depth * 0.5)
    rim = place(line(d, lighter(colour, 0.8), 2.6, 0.45), 1, 1)
    body = fill(d, shade or shadow(colour)) + clipped(lit + inside + rim, d)
    return line(d, darker(colour, 0.7), edge * 2) + body


def points(text):
    """Reads "x y x y ..." as a list of points."""
    numbers = [float(number) for number in re.findall(_NUMBER, text)]
    return list(zip(numbers[::2], numbers[1::2]))


def strokes(text, width):
    """Pointed brush strokes through lists of points that are parted by "|"."""
    return "".join(brush(points(part), width) for part in text.split("|"))


def folds(text, colour, width=9):
    """Creases in cloth of `colour`: a soft trough with a fine line in it."""
    return fill(strokes(text, width), shadow(colour, 0.5), 0.3) + fill(strokes(text, 1.8), darker(colour, 0.6), 0.7)


def limb(text, start, end, swell=0):
    """The outline of a limb along the points, `swell` wider in its middle."""
    return ribbon(spline(points(text), 10), lambda t: start + (end - start) * t + swell * math.sin(math.pi * t))


def warp(d, move):
    """Moves each point of a path that is made of absolute M, L, C and Q only."""
    return re.sub(
        rf"({_NUMBER})(?:\s+|(?=-))({_NUMBER})",
        lambda pair: " {:.1f} {:.1f}".format(*move(float(pair[1]), float(pair[2]))),
        d,
    )


def symmetric(half):
    """Closes a path of absolute curves, which runs from the axis back to it, with its own reflection."""
    run = points(half)
    back = "".join(f"{' C'[i % 3 == 0]}{-x} {y} " for i, (x, y) in enumerate(run[-2::-1]))
    return half + back + "Z"


def silk(text, colour, width=24, twists=3, opacity=0.92):
    """A floating ribbon that turns over as it goes."""
    run = spline(points(text), 14)
    d = ribbon(run, lambda t: width * (0.22 + 0.78 * abs(math.sin(math.pi * twists * t + 0.5))) * min(1, 7 - 6.9 * t))
    sheen = linear(lighter(colour, 0.5), colour, lighter(colour, 0.3), shadow(colour, 0.15), to=(0.6, 1))
    return fill(d, sheen, opacity) + line(d, darker(colour, 0.5), 1.2) + line(polyline(run), lighter(colour), 1, 0.6)


def blossom(x, y, radius, colour):
    petal = oval(0, -5.6, 4.2, 4.8)
    flower = around(line(petal, darker(colour, 0.4), 1), 5) + around(
        fill(petal, linear(colour, lighter(colour, 0.8))), 5
    )
    return place(flower + fill(oval(0, 0, 2.2), BRIGHT_GOLD), x, y, radius / 10, x * 7)

"""Hair, built lock by lock, and what is worn in it. Coordinates are those of the face."""
import math
from dataclasses import dataclass

from studio.figure.cel import cel, points, shadow, warp
from studio.figure.face import brows, draw_face
from studio.paint import cord, flat, orb
from studio.palette import BRIGHT_GOLD, darker, lighter, mix
from studio.svg import brush, clipped, fill, line, linear, mirrored, oval, place, polyline, ribbon, spline

BLACK, BROWN, SILVER = "#2c2c40", "#573a30", "#e9ebf2"

# The locks over the forehead, back to front, and their width.
FRINGES = {
    "parted": ("-4-76 -44-54 -66 4|4-76 44-54 66 4|-2-72 -30-52 -52-2|2-72 32-52 54-4|0-70 -16-52 -27-18", 26),
    "swept": (
        "22-74 52-46 64 8|10-78 -42-54 -66 8|18-74 -22-48 -50-2|20-72 -4-44 -22-4|22-72 36-46 44-10|20-70 12-42 2-14",
        27,
    ),
    "blunt": (
        "-20-76 -54-44 -63 10|20-76 54-44 63 10|-12-76 -36-46 -44-6|12-76 36-46 44-6|-6-76 -19-46 -23-10|6-76 19-46 23-10|0-78 0-44 1-6",
        29,
    ),
    "wild": (
        "-14-76 -54-50 -72 0|14-76 56-50 72-4|-6-78 -34-52 -50-12|8-78 34-52 46-12|0-80 -18-50 -16-10|4-78 12-48 22-20|0-76 2-44 -4-20",
        28,
    ),
    "combed": ("0-66 -40-58 -63 2|0-66 40-58 63 2", 17),
    "cropped": (
        "-44-66 -58-34 -61 4|44-66 58-34 61 4|-30-76 -38-56 -40-34|30-76 38-56 38-34|-10-80 -15-60 -18-36|12-80 12-60 8-34",
        26,
    ),
}
CAP = "M-64 12C-84-50-56-101 0-101C56-101 84-50 64 12C60-30 42-56 0-56C-42-56-60-30-64 12Z"


@dataclass(frozen=True)
class Hair:
    colour: str = BLACK
    fringe: str = "parted"  # Empty for a bald head.
    sides: int = 0  # How far down the locks before the ears hang.
    loose: int = 0  # How far down the hair behind the back hangs.
    wind: int = 0
    fullness: float = 1


def _sheen(colour):
    return mix(lighter(colour, 0.42), "#a8c4f0", 0.18)


def _lock_outline(run, width):
    return ribbon(run, lambda t: width * max(math.sin(math.pi * (0.12 + 0.88 * t)), 0) ** 0.9)


def locks(text, colour, width=26, tip=None):
    """Loose locks through lists of points that are parted by "|", each drawn from its root."""
    body = ""
    for part in text.split("|"):
        run = spline(points(part), 10)
        d, count = _lock_outline(run, width), len(run)
        paint = linear(
            shadow(colour, 0.12), lighter(colour, 0.08), tip or shadow(colour, 0.16), span=(*run[0], *run[-1])
        )
        strand = line(polyline(run[2:-2]), darker(colour, 0.5), 0.8, 0.5)
        shine = fill(brush(run[count // 6 : count // 2 : 2], width * 0.16, 2), _sheen(colour), 0.55)
        body += (
            fill(d, paint)
            + line(d, darker(colour, 0.55), 1.1)
            + place(strand, width * 0.12)
            + place(shine, -width * 0.12)
        )
    return body


def tufts(text, colour, width, tip):
    """Pointed tufts that grow together into one mass, paling to `tip` at the top."""
    shapes = [ribbon(spline(points(part), 10), lambda t: width * (1 - t**1.5)) for part in text.split("|")]
    paint = linear(colour, colour, tip, span=(0, 0, 0, -190))
    streaks = "".join(brush(points(part), width * 0.14) for part in text.split("|"))
    mass = "".join(line(d, darker(colour, 0.6), 2.6) for d in shapes) + "".join(fill(d, paint) for d in shapes)
    return mass + fill(streaks, tip, 0.55)


def bun(x, y, radius, colour):
    coils = "M-26 12Q-24-22 8-29M-14 24Q-14-14 20-22M0 28Q0-4 27-10"
    shine = fill(brush([(-21, 0), (-13, -15), (2, -22)], 6), _sheen(colour), 0.7)
    return place(cel(oval(0, 0, 30, 28), colour, line(coils, darker(colour, 0.5), 1.2) + shine, 5), x, y, radius / 30)


def loop(d, colour, width=20):
    """A coil of hair along a path."""
    return (
        line(d, darker(colour, 0.6), width + 3)
        + line(d, colour, width)
        + place(line(d, _sheen(colour), 2, 0.6), -3, -2)
    )


def back_hair(hair):
    if not hair.loose:
        return ""
    body = fill("M-60-20H60L66 150H-66Z", shadow(hair.colour, 0.35)) if hair.loose > 150 else ""
    for spread, reach in ((1.25, 0.8), (-1.25, 0.86), (1, 1), (-1, 1), (0.7, 0.9), (-0.7, 0.9)):
        spread *= hair.fullness
        end = hair.loose * reach
        run = f"{spread * 36} -70 {spread * 56} 10 {spread * 74 + hair.wind * .25} {end * .5}"
        run += f" {spread * 112 + hair.wind * .7} {end * .8} {spread * 118 + hair.wind * 1.1} {end}"
        body += locks(run, shadow(hair.colour, 0.26 - abs(spread) * 0.18), 50)
    return body


def head(face, hair):
    """The face with all the hair that lies in front of the body."""
    if not hair.fringe:
        return draw_face(face) + brows(face, hair.colour)
    text, width = FRINGES[hair.fringe]
    runs = [spline(points(part), 10) for part in warp(text, face.turned).split("|")]
    outlines = [warp(CAP, face.turned)] + [_lock_outline(run, width) for run in runs]
    colour, ink = hair.colour, darker(hair.colour, 0.6)
    paint = linear(shadow(colour, 0.1), lighter(colour, 0.1), shadow(colour, 0.1), span=(0, -100, 0, 10))
    mass = "".join(line(d, ink, 2.4) for d in outlines) + "".join(fill(d, paint) for d in outlines)
    partings = "".join(fill(_lock_outline(run, 1.6), ink, 0.55) for run in runs)
    combing = "".join(f"M{x * .1} -99Q{x * .8} -92 {x} -44" for x in range(-70, 71, 20))
    shine = "".join(
        brush([(x * 0.88, y - 7 - x % 5), (x, y), (x * 1.07, y + 6 + x % 7)], 4.5, 3)
        for x, y in ((x, -74 + x * x / 150) for x in range(-60, 56, 6))
    )
    end, wind = hair.sides, hair.wind
    sides = "|".join(
        f"{s * 58} -40 {s * 65} 20 {s * 60 + wind * .1} {end * .65} {s * 68 + wind * .3} {end}" for s in (-1, 1)
    )
    return (
        draw_face(face, "".join(outlines))
        + brows(face, colour)
        + (locks(sides, colour, 17) if end else "")
        + mass
        + partings
        + clipped(line(combing, ink, 1, 0.5), outlines[0])
        + fill(shine, _sheen(colour), 0.6)
        + brows(face, colour, 0.45)
    )


def coronet(metal=BRIGHT_GOLD, gem="#4fc0a4"):
    """A small crown and its pin, worn over a topknot."""
    crown = "M-24-96L-30-122L-14-116L0-144L14-116L30-122L24-96Q0-104-24-96Z"
    chasing = line("M-22-104Q0-111 22-104M-14-116L-10-106M14-116L10-106", darker(metal), 1.2)
    return (
        cord("M-56-110L58-116", metal, 4) + orb(58, -116, 5, gem) + cel(crown, metal, chasing, 5) + orb(0, -117, 6, gem)
    )


def dangle(x, y, length, gem, metal=BRIGHT_GOLD):
    """A string of beads that ends in a drop."""
    drop = flat("M0 0Q8 12 0 15Q-8 12 0 0Z", gem, 0.7)
    return line(f"M{x} {y}v{length}", metal, 3.4, 1, ".1 5") + place(drop, x, y + length)


def phoenix_crown(metal=BRIGHT_GOLD, gem="#d8404a"):
    plume = cel("M0 0C-16-22-10-44 0-60C10-44 16-22 0 0Z", metal, line("M0 0V-30", darker(metal), 1), 4) + orb(
        0, -37, 4, gem
    )
    fan = "".join(
        place(plume, turn * 0.6, -76 + abs(turn) * 0.16, 1.15 - abs(turn) / 200, turn)
        for turn in (-75, 75, -50, 50, -25, 25, 0)
    )
    return fan + mirrored(dangle(84, -74, 70, gem) + dangle(74, -68, 96, gem)) + orb(0, -80, 9, gem)


def bamboo_hat(colour="#c9a566"):
    weave = "".join(f"M0-142L{x}-30" for x in range(-220, 221, 26)) + "M-60-104Q0-88 60-104M-108-76Q0-52 108-76"
    return cel(
        "M-152-50Q-60-96 0-142Q60-96 152-50Q0-22-152-50Z", colour, line(weave, darker(colour), 1.1, 0.6), 14
    ) + cord("M-152-50Q0-22 152-50", darker(colour, 0.2), 4)


def beard(colour, length, width=44):
    chin = "|".join(
        f"{s * width * .9} {76 - abs(s) * 18} {s * width * .95} {70 + length * .35} {s * width * .3 + 6} {70 + length * (1 - abs(s) * .35)}"
        for s in (-1, 1, -0.55, 0.55, 0)
    )
    jowls = mirrored(locks(f"61 14 {width + 6} 66 {width * .5} {90 + length * .2}", colour, width * 0.5))
    return locks(chin, colour, width * 0.85) + jowls + mirrored(locks("1 52 22 56 40 84", colour, 13))

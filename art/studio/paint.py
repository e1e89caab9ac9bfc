"""The painted look shared by icons and ornaments: lit from the upper left, with an outline of the shape's own hue."""
import random
import re

from studio.palette import BRIGHT_GOLD, GOLD, IVORY, PALE_GOLD, WHITE, darker, lighter
from studio.svg import (
    around,
    clipped,
    corners,
    define,
    fill,
    glow,
    line,
    linear,
    oval,
    place,
    polar,
    polygon,
    radial,
    spiral,
)

GILT = linear("#f9e9b4", "#d9b25c", "#a87c32")


def solid(d, colour, inside="", edge=1.7):
    """A shaded, outlined body. `inside` is decoration that is cut to its shape."""
    body = fill(d, linear(lighter(colour, 0.36), (colour, 1, 0.5), darker(colour, 0.24), to=(0.55, 1)))
    shade = place(line(d, darker(colour, 0.6), 6, 0.2), -1.6, -2)
    rim = place(line(d, lighter(colour, 0.85), 2.2, 0.6), 1.2, 1.4)
    return line(d, darker(colour, 0.72), edge * 2) + body + clipped(inside + shade + rim, d)


def flat(d, colour, edge=1.1):
    """An outlined body too small or thin for shading."""
    return line(d, darker(colour, 0.72), edge * 2) + fill(d, colour)


def cord(d, colour, width=3):
    return (
        line(d, darker(colour, 0.72), width + 2.4) + line(d, colour, width) + line(d, lighter(colour), width / 3, 0.7)
    )


def orb(x, y, radius, colour, inside=""):
    """A glossy sphere."""
    d = oval(x, y, radius)
    body = fill(
        d, radial(lighter(colour, 0.55), (colour, 1, 0.5), darker(colour, 0.45), centre=(0.36, 0.3), radius=0.78)
    )
    bounce = glow(x + radius * 0.35, y + radius * 0.8, radius * 0.7, lighter(colour, 0.6), 0.6, 0.55)
    shine = place(
        fill(oval(0, 0, radius * 0.24, radius * 0.13), WHITE, 0.85), x - radius * 0.42, y - radius * 0.54, turn=-38
    )
    return line(d, darker(colour, 0.72), min(3.2, radius * 0.5)) + body + clipped(bounce + inside, d) + shine


def fine(body):
    """The body with thinner lines, for an icon that a scene shows many times its size."""
    return re.sub(r'stroke-width="([\d.]+)"', lambda width: f'stroke-width="{float(width[1]) * .4:.2f}"', body)


def sparkle(x, y, size, colour=IVORY):
    return place(fill("M0-1Q.12-.12 1 0Q.12.12 0 1Q-.12.12-1 0Q-.12-.12 0-1Z", colour), x, y, size)


def sparkles(seed, count, colour=PALE_GOLD, reach=44):
    rng = random.Random(seed)
    angles = (360 * (index + rng.random() * 0.7) / count for index in range(count))
    return "".join(
        sparkle(*polar(reach * rng.uniform(0.85, 1.05), angle), rng.uniform(3.5, 7), colour) for angle in angles
    )


def rays(radius, colour=BRIGHT_GOLD, count=12, opacity=0.7):
    beam = fill(
        polygon([(0, 0), polar(radius, -70 / count), polar(radius, 70 / count)]), linear((colour, 0), (colour, opacity))
    )
    return around(beam, count) + place(around(beam, count, 180 / count), scale=0.75)


def cloud(colour=IVORY, edge=GOLD):
    """A lucky cloud about 100 wide, its tail to the right."""
    d = (
        "M-34 14C-52 14-52-8-36-9C-38-24-18-30-9-19C-2-30 18-26 18-11C30-13 34-3 30 3C38 6 46 3 54-3"
        "C48 12 32 15 20 13C12 21-4 21-11 14C-18 20-28 19-34 14Z"
    )
    curls = spiral(-33, 2, 9, 1.2, 0) + spiral(2, -8, 12, 1.3, -50, False) + spiral(17, 5, 7, 1.1, 170)
    return fill(d, linear(lighter(colour, 0.6), colour)) + line(d, edge, 2) + line(curls, edge, 1.6)


def tassel(colour, length=22):
    """Hangs from the origin."""
    skirt = f"M-2.5 7Q-6 {length * .7} -5 {length}H5Q6 {length * .7} 2.5 7Z"
    threads = line(f"M-2 12V{length}M1.6 12V{length}", darker(colour), 0.7)
    return cord("M0 0V5", colour, 1.4) + flat(skirt, colour) + threads + flat(oval(0, 6, 2.8), BRIGHT_GOLD)


def texture(frequency, tint, strength, tile=256, octaves=2):
    """A seamless mottling to fill with. The noise filter is slow, so it runs on a small tile, which is mirrored."""
    red, green, blue = (int(tint[i : i + 2], 16) / 255 for i in (1, 3, 5))
    matrix = f"0 0 0 0 {red:.2f} 0 0 0 0 {green:.2f} 0 0 0 0 {blue:.2f} {strength:.3f} 0 0 0 {-strength * .36:.3f}"
    noise = define(
        "filter",
        'x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB"',
        f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="{octaves}"/>'
        f'<feColorMatrix values="{matrix}"/>',
    )
    return define(
        "pattern",
        f'width="{2 * tile}" height="{2 * tile}" patternUnits="userSpaceOnUse"',
        corners(f'<rect width="{tile}" height="{tile}" filter="{noise}"/>', 2 * tile, 2 * tile),
    )

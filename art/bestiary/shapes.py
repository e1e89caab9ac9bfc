"""A notation for creatures' outlines, and the rounded, inked look that they are painted in.

An outline is a list of points that a smooth curve runs through:

    "0,0 20,10! 0,30~ -20,10"   a closed shape; "!" makes a corner, "~" a corner with fur up to the next point
    "| 0,0 20,10 0,30"          the right half of a symmetrical shape, from the top down
    "0,0,12 20,30,8 10,60,0"    a limb, with its width at each point
"""
import math

from studio.palette import darker, lighter, mix
from studio.svg import define, fill, line, linear, oval, place, polar, polygon, polyline, spline


def _knots(text):
    return [(tuple(map(float, word.rstrip("!~").split(","))), word[-1]) for word in text.split()]


def course(text, steps=8):
    """Points along an open curve."""
    return spline([point for point, _ in _knots(text)], steps)


def headings(points):
    """The unit direction of travel at each point."""
    for before, after in zip([points[0], *points], [*points[1:], points[-1]]):
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = math.hypot(dx, dy) or 1
        yield dx / length, dy / length


def flank(points, share):
    """The line that runs along a limb, `share` of the way from its middle (0) to either edge (1 or -1)."""
    return [(x + dy * w * share / 2, y - dx * w * share / 2) for (x, y, w), (dx, dy) in zip(points, headings(points))]


def _cap(centre, start):
    dx, dy = start[0] - centre[0], start[1] - centre[1]
    turns = ((math.cos(step * math.pi / 6), math.sin(step * math.pi / 6)) for step in range(1, 6))
    return [(centre[0] + dx * cos - dy * sin, centre[1] + dx * sin + dy * cos) for cos, sin in turns]


def _limb(points):
    left, right = flank(points, 1), flank(points, -1)
    return left + _cap(points[-1], left[-1]) + right[::-1] + _cap(points[0], right[0])


def _tufts(start, end):
    """Locks of fur along a clockwise outline, combed downwards."""
    length = math.dist(start, end)
    dx, dy = (end[0] - start[0]) / length, (end[1] - start[1]) / length
    count = max(1, round(length / 9))
    lock = [(0, 0), (0.5, 2.2), (1, 3.6), (1.5, 4.4), (1.15, 2.2)]
    if dy < 0:
        lock = [(0, 0)] + [(1 - along, out) for along, out in lock[:0:-1]]
    steps = (((i + along) * length / count, out * (1.2 - i % 3 * 0.25)) for i in range(count) for along, out in lock)
    return [(start[0] + dx * along + dy * out, start[1] + dy * along - dx * out) for along, out in steps]


def _closed(knots):
    points = []
    for index, (b, mark) in enumerate(knots):
        (a, _), (c, next_mark), (d, _) = (knots[(index + step) % len(knots)] for step in (-1, 1, 2))
        if mark == "~":
            points += _tufts(b, c)
        else:
            points += spline([b if mark == "!" else a, b, c, c if next_mark in "!~" else d], 6)[6:12]
    return points


def _area(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1])) / 2


def outline(text):
    """The points round a shape."""
    if text.startswith("|"):
        knots = _knots(text[1:])
        half = _closed(knots + [((-x, y), mark.replace("~", "!")) for (x, y), mark in knots[-2:0:-1]])
        half = half[: half.index(knots[-1][0]) + 1]
        return half + [(-x, y) for x, y in half[-2:0:-1]]
    knots = _knots(text)
    return _limb(course(text)) if len(knots[0][0]) == 3 else _closed(knots)


def _path(outlines):
    """All wound the same way, so that overlapping shapes merge."""
    return "".join(polygon(points if _area(points) > 0 else points[::-1]) for points in outlines)


def shape(*texts):
    return _path(map(outline, texts))


def egg(x, y, across, down=None):
    turns = (step * math.pi / 6 for step in range(12))
    return " ".join(f"{x + across * math.cos(a):.1f},{y + (down or across) * math.sin(a):.1f}" for a in turns)


def facets(text):
    """The outline with a corner at every point."""
    return " ".join(word if word == "|" else word + "!" for word in text.split())


def softened(body, radius):
    blur = f'<feGaussianBlur stdDeviation="{radius}"/>'
    attributes = 'x="-.5" y="-.5" width="2" height="2" color-interpolation-filters="sRGB"'
    return f'<g filter="{define("filter", attributes, blur)}">{body}</g>'


def _relief(colour, depth):
    """A filter that lights whatever it is given from the upper left."""

    def edge(name, dx, dy, blur, tint, opacity):
        return (
            f'<feOffset in="SourceAlpha" dx="{dx:.1f}" dy="{dy:.1f}"/>'
            f'<feGaussianBlur stdDeviation="{blur:.1f}" result="lit"/>'
            f'<feFlood flood-color="{tint}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="lit" operator="out" result="{name}"/>'
        )

    shadow = mix(darker(colour, 0.62), "#a04838" if colour[1:3] > "e0" > colour[5:7] else "#3a2460", 0.3)
    return define(
        "filter",
        'x="-.2" y="-.2" width="1.4" height="1.4" color-interpolation-filters="sRGB"',
        edge("round", -depth * 0.5, -depth * 0.5, depth * 0.55, shadow, 0.42)
        + edge("core", -depth * 0.42, -depth * 0.36, 0.5, shadow, 0.2)
        + edge("rim", 1.2, 1.5, 0.5, lighter(colour, 0.75), 0.7)
        + '<feMerge><feMergeNode in="round"/><feMergeNode in="core"/><feMergeNode in="rim"/></feMerge>'
        '<feComposite in2="SourceGraphic" operator="atop"/>',
    )


def form(colour, *texts, marks="", to=None, edge=1.0):
    """One rounded body merged from the outlines. `marks` are painted on it; it shades into `to` at the bottom."""
    outlines = [outline(text) for text in texts]
    d, ink = _path(outlines), darker(colour, 0.8)
    depth = max(min(math.sqrt(abs(_area(points))) / 4.5, 15) for points in outlines)
    skin = fill(d, linear(lighter(colour, 0.2), (colour, 1, 0.42), to or darker(colour, 0.1)))
    if marks:
        skin += f'<g clip-path="{define("clipPath", "", fill(d, "#000"))}">{marks}</g>'
    cast = place(line(d, ink, 3 * edge, 0.1) + line(d, ink, 5 * edge, 0.06), 0.6, 1.6)
    contour = line(d, ink, 1.5 * edge) + place(line(d, ink, 1.5 * edge), 0.35, 0.45)
    return f'{cast}{contour}<g filter="{_relief(colour, depth)}">{skin}</g>'


def chip(colour, *texts, to=None):
    """An outlined detail too small for shading."""
    d = shape(*texts)
    return line(d, darker(colour, 0.78), 1.3) + fill(d, linear(lighter(colour, 0.25), to or darker(colour, 0.12)))


def patch(colour, *texts, opacity=1, blur=0):
    body = fill(shape(*texts), colour, opacity)
    return softened(body, blur) if blur else body


def strokes(colour, text, width=1.3, opacity=0.85):
    """Brush lines, pointed at both ends and parted by semicolons."""
    d = ""
    for points in map(course, text.split(";")):
        last = len(points) - 1
        stroke = [(x, y, width * abs(math.sin(math.pi * i / last)) ** 0.6) for i, (x, y) in enumerate(points)]
        d += polygon(flank(stroke, 1) + flank(stroke, -1)[::-1])
    return fill(d, colour, opacity)


def thread(text):
    """Path data for even lines, parted by semicolons."""
    return "".join(polyline(course(part)) for part in text.split(";"))


def _weave(size, tile, turn=0):
    attributes = f'width="12" height="12" patternUnits="userSpaceOnUse" patternTransform="rotate({turn}) scale({size})"'
    return fill("M-200-200h400v600h-400Z", define("pattern", attributes, tile))


def pelt(colour, turn=0):
    """Marks of short fur, combed down unless turned."""
    dark = strokes(darker(colour), "2,0 3,3 2,7;4,2 5,5 4.5,8;9,6 10,9 9,12", 0.45, 0.4)
    return _weave(1.5, dark + strokes(lighter(colour, 0.6), "7,0 8,3 7,6;1,7 1.5,9 1,12", 0.45, 0.4), turn)


def scales(colour, size=0.7, turn=0):
    arcs = "M0 0a6 6 0 0 0 12 0M-6 6a6 6 0 0 0 12 0a6 6 0 0 0 12 0"
    return _weave(size, line(arcs, colour, 1, 0.7), turn)


def brocade(colour, size=1.5):
    petals = "".join(
        oval(x + dx, x + dy, 0.62)
        for x, reach in ((3, 1), (9, 0.75))
        for dx, dy in (polar(reach, a) for a in range(0, 360, 72))
    )
    return _weave(size, fill(petals, colour, 0.5) + line("M6.5 3.5q2-2.5 4.5-1M1 10q2 1 4-1.5", colour, 0.3, 0.4), 18)


def bricks(colour, size=1.6):
    return _weave(size, line("M0 .5H12M0 6.5H12M3 .5V6.5M9 6.5V12", colour, 0.7, 0.7))


def spots(colour, size=1.8):
    return _weave(size, line("M2 2q2-1.5 3 .5M5 4.5q-2 1.5-3.3-.5M8 8q2-1 2.5 1M9.5 10.7l-1.5-.4", colour, 1, 0.75), 24)


def backlit(body, colour):
    """The body with a halo along its outline, which parts a dark creature from a dark ground."""
    halo = define(
        "filter",
        'filterUnits="userSpaceOnUse" x="-110" y="-10" width="220" height="300" color-interpolation-filters="sRGB"',
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="6" result="halo"/><feFlood flood-color="{colour}"/>'
        '<feComposite in2="halo" operator="in"/><feComposite in="SourceGraphic"/>',
    )
    return f'<g filter="{halo}">{body}</g>'

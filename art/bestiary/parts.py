"""Eyes, jaws, paws, wings and weather that many creatures share."""
import math
import random

from bestiary.shapes import chip, course, egg, facets, flank, form, headings, patch, scales, shape, strokes, thread
from studio import props
from studio.paint import cloud, cord, fine, orb
from studio.palette import BONE, BRIGHT_GOLD, INK, IVORY, WHITE, darker, lighter
from studio.svg import (
    clipped,
    faded,
    fill,
    glow,
    line,
    linear,
    mirrored,
    oval,
    place,
    polygon,
    polyline,
    ribbon,
    spiral,
)

MAW = "#5a1622"
TONGUE = "#d8586a"
FIRE = "#f0602a"
GHOST_FIRE = "#58d8c0"
LIDS = {
    "fierce": ("-9,4! -2,-2 10,-6! 8,2 1,6", "-11,6 -2,-2 13,-7.5"),
    "sly": ("-9,2! 0,-2 11,-4! 6,2 0,3.5", "-11,3 0,-2 14,-5"),
    "round": ("-7,2 -4,-6 4,-7 8,0 5,7 -3,7", "-8,2 -4,-6 4,-7 10,1"),
    "calm": ("-9,2! -3,-4 5,-4 10,0! 5,5 -3,5", "-10,3 -3,-4 5,-4 13,0"),
}


def eye(x, y, size, iris, lids="fierce", turn=0, flip=False, slit=False, white=IVORY):
    """An eye whose outer corner is on the right."""
    opening, lash = LIDS[lids]
    d = shape(opening)
    ball = (
        fill(oval(0, 0.5, 5.4, 6), darker(iris, 0.7))
        + fill(oval(0, 0.5, 4.7, 5.3), linear(darker(iris, 0.3), iris, lighter(iris, 0.6)))
        + fill(oval(0, 0.3, *((1.2, 4.6) if slit else (2.4, 2.8))), "#140e14")
        + strokes(INK, lash, 5, 0.25)
        + fill(oval(2 if flip else -2, -0.8, 1.4), WHITE)
    )
    body = line(d, INK, 1.6) + fill(d, white) + clipped(ball, d) + strokes("#1a1218", lash, 2.6, 1)
    return place(body, x, y, size / 10, turn, flip)


def eyes(x, y, gap, size, iris, lids="fierce", **look):
    return eye(x + gap, y, size, iris, lids, **look) + eye(x - gap, y, size, iris, lids, flip=True, **look)


def embers(x, y, gap, size, colour):
    """A pair of eyes that are only light."""
    one = glow(0, 0, 22, colour, 0.7) + patch(colour, LIDS["fierce"][0]) + patch(WHITE, "-5,3! 7,-3! 3,3")
    return place(mirrored(place(one, gap, 0, size / 10)), x, y)


def jaws(x, y, width, height, turn=0):
    """An open mouth with fangs, seen from the front."""
    d = shape("| 0,0 10,-2 20,-4! 16,12 9,20 0,22")
    teeth = chip(IVORY, "0,-3! 5,-3! 4.5,4! .5,4!", "5,-3! 10,-3! 9,3.5! 5.5,4!", "10,-4! 17,-5! 12.5,11!")
    inside = patch(TONGUE, egg(0, 21, 11, 9)) + mirrored(teeth + chip(IVORY, "6,23! 12,20! 9,12!"))
    return place(
        line(d, INK, 2.6) + fill(d, MAW) + clipped(inside, d), x, y, width / 40, turn, squash=height / width * 1.7
    )


def nose(x, y, size, colour="#2a2028"):
    return place(chip(colour, "| 0,-5 8,-4 7,1 0,6!") + patch(WHITE, egg(-2, -3, 3, 1), opacity=0.5), x, y, size / 8)


def claws(x, y, size=1, turn=0, colour=BONE):
    """Three claws that point down."""
    return place("".join(chip(colour, f"{i},-3,4 {i * 1.2},2,3 {i * 1.1},8,0") for i in (-6, 0, 6)), x, y, size, turn)


def talon(x, y, size, colour, turn=0):
    """A grasping foot that points down."""
    toes = ("0,0,8 -11,5,6 -16,13,4", "0,0,8 -2,10,6 -4,19,4", "0,0,8 9,7,6 11,16,4")
    nails = chip(IVORY, "-16,13,4 -17,19,3 -14,25,0", "-4,19,4 -3,25,3 1,30,0", "11,16,4 11,22,3 7,27,0")
    return place(nails + form(colour, *toes), x, y, size, turn)


def fist(x, y, size, colour, turn=0):
    fingers = strokes(darker(colour, 0.65), "-8,-4 -3,-4 2,-3;-9,0 -3,0 2,1;-8,4 -3,4 1,5;2,-8 4,-3 3,1", 1)
    return place(form(colour, "-7,-8 5,-9 9,-2 7,7 -5,9 -9,2", marks=fingers), x, y, size / 9, turn)


def hand(x, y, size, colour, turn=0, flip=False):
    """An open hand, fingers up, its wrist at (x, y)."""
    fingers = "-3,-8,3.4 -3.5,-15,3 -3,-21,2", "0,-9,3.4 0,-16,3 .5,-22.5,2", "2.5,-8,3.2 3.4,-15,2.8 4.4,-20.5,1.8"
    rest = "4,-6,3 6.6,-11,2.5 8.6,-16,1.6", "-2,-3,4.6 -7,-7,3.4 -8.5,-12,2.2", "0,0,7.5 0,-7,10.5"
    partings = strokes(darker(colour, 0.6), "-1.6,-10 -1.7,-15 -1.3,-21;1.6,-10 1.8,-15 2.4,-21", 0.6)
    return place(form(colour, *fingers, *rest, marks=partings, edge=0.7), x, y, size / 10, turn, flip)


def crest(colour, along, length, width, count, lean=0, to=None):
    """Spikes, locks or feathers that stand to the left of a curve, longest in its middle."""
    points = course(along, 24)
    directions = list(headings(points))
    lock = f"{-width / 2},3! {-width * .45},{-length * .4} {width * .35},{-length}! {width * .5},{-length * .35} {width / 2},3!"
    one = chip(to or colour, lock, to=darker(colour, 0.12))
    one += strokes(darker(colour), f"0,0 0,{-length * .4} {width * .2},{-length * .75}", 0.7, 0.5)
    body = ""
    for index in range(count):
        share = index / (count - 1)
        at = round(share * (len(points) - 1))
        turn = math.degrees(math.atan2(directions[at][1], directions[at][0])) + lean
        body += place(one, *points[at][:2], 0.72 + 0.28 * math.sin(math.pi * share) - index % 2 * 0.07, turn)
    return body


def wing(colour, tip, covert=None):
    """A raised right wing, 100 long, its shoulder at the origin."""
    bone = course("2,4 24,-14 36,-44 52,-66", 12)
    body = ""
    for length, paint, end in ((64, colour, tip), (40, covert or colour, lighter(colour)), (22, colour, colour)):
        quill = chip(paint, f"-4,0! -6.5,{length * .6} -1,{length}! 6,{length * .7} 4,0!", to=end)
        quill += strokes(darker(paint), f"0,2 0,{length * .5} -1,{length * .9}", 0.8, 0.6)
        for index in range(13):
            body += place(quill, *bone[index * 3], 0.68 + index * 0.03, -8 - index * 11)
    return body + form(colour, "2,4,18 24,-14,15 36,-44,11 56,-72,1", marks=scales(darker(colour), 0.5))


def coil(colour, belly, along, side=1, fin=None):
    """A scaled body with plates down one side."""
    points = course(along, 12)
    inner, outer = flank(points, 0.2 * side), flank(points, 1.2 * side)
    plates = "".join(polyline(pair) for pair in list(zip(inner, outer))[::2])
    marks = (
        scales(lighter(colour, 0.3) if sum(bytes.fromhex(colour[1:])) < 330 else darker(colour, 0.35), 0.6)
        + line(polyline(flank(points, -0.4 * side)), WHITE, 4, 0.16)
        + fill(polygon(inner + outer[::-1]), belly)
        + line(plates + polyline(inner), darker(belly, 0.5), 0.8)
    )
    ridge = " ".join(f"{x:.0f},{y:.0f}" for x, y in flank(points, -0.85 * side)[:: -4 * side])
    return (crest(fin, ridge, 16, 10, len(points) // 3, 20) if fin else "") + form(colour, along, marks=marks)


def dragon_head(colour, hair, iris, horns=2, horn=BONE):
    """Roaring to the left, about 110 long."""
    antler = form(
        horn, "4,-16,9 18,-36,7 40,-50,4 52,-64,0", "17,-35,6 15,-48,4 20,-60,0", "32,-46,5 46,-44,3 56,-48,0"
    )
    crown = ("", form(horn, "-4,-16,13 0,-40,8 18,-68,0"), place(antler, -15, 0, 0.9, -16) + antler)[horns]
    skull = "-56,-8 -48,-15 -38,-10 -24,-14 -12,-25 8,-24 26,-12~ 30,14! 12,22 -2,8 -20,4 -42,6 -55,3"
    ridges = strokes(
        darker(colour, 0.7), "-40,-6 -30,-7 -22,-10;-46,2 -22,-1 0,3 8,12;10,-6 18,2 16,14;-52,-6 -48,-9 -45,-5", 1.6
    )
    return (
        mane(hair, "-6,-20 20,-16 28,8 12,28", 50, 17, 15, -1, lighter(hair))
        + crown
        + mane(hair, "8,26 -14,32 -38,35", 24, 10, 8, -1, lighter(hair))
        + patch(MAW, "-46,2! 10,0! 8,24! -40,30! -30,16")
        + chip(TONGUE, "0,14,7 -22,19,6 -38,15,4 -50,19,0")
        + crest(IVORY, "-42,29 -24,25 -8,20", 9, 5, 5)
        + form(colour, "-47,29 -26,25 -4,17 12,8 18,22 -4,32 -38,38")
        + crest(IVORY, "-8,5 -28,4 -46,5", 9, 5, 6)
        + chip(IVORY, "-47,3,7 -48,12,4 -44,21,0")
        + form(colour, skull, marks=patch(lighter(colour, 0.3), "-52,-10,6 -30,-10,5 -10,-21,8", blur=2) + ridges)
        + eye(-9, -10, 10, iris, slit=True, white=lighter(iris))
        + chip(hair, "-22,-12! -10,-22 -2,-32! 0,-25! 16,-32! 8,-20 -8,-16")
        + strokes(lighter(hair, 0.5), "-50,-4 -66,-14 -60,-34 -70,-50;-40,0 -30,22 -52,48 -44,70", 2.2, 1)
    )


def blaze(x, y, size, colour=FIRE, turn=0, core="#ffe890"):
    """A flame `size` tall that stands on (x, y)."""
    d = shape("0,4 -22,-6 -28,-30 -22,-54! -15,-38! -12,-64 6,-82 4,-104! 20,-78 15,-50! 28,-66! 30,-30 22,-6")
    body = glow(0, -36, 70, colour, 0.45) + fill(d, linear(darker(colour, 0.1), colour, lighter(colour, 0.2)))
    body += place(fill(d, linear(lighter(colour, 0.25), core)), 0, -2, 0.68) + place(
        fill(d, lighter(core, 0.7)), 0, -3, 0.36, flip=True
    )
    return place(body, x, y, size / 100, turn)


def lightning(text, colour="#d8c0ff", width=2):
    d = "".join("M" + bolt for bolt in text.split(";"))
    return line(d, colour, width * 5, 0.18) + line(d, colour, width * 2, 0.7) + line(d, WHITE, width * 0.8)


def motes(colour, count=14, size=1.4):
    """Specks of light round the creature, clear of its face."""
    rng = random.Random(colour)
    specks = (
        (rng.choice((-1, 1)) * rng.uniform(45, 96), rng.uniform(15, 265), rng.uniform(0.5, 1.2) * size)
        for _ in range(count)
    )
    return "".join(glow(x, y, r * 4, colour, 0.6) + fill(oval(x, y, r), lighter(colour, 0.6)) for x, y, r in specks)


def shadow(y=256, width=80):
    return glow(0, y, width * 1.2, "#141020", 0.6, 0.2)


def ripples(y, colour):
    rings = "".join(
        line(oval(0, y, r, r * 0.2), lighter(colour, 0.6), 1.3, 0.6, f"{r} 9 14 6") for r in (48, 64, 80, 98)
    )
    return glow(0, y, 130, colour, 0.9, 0.26) + rings


def boulder(colour, text, marks=""):
    """A faceted stone."""
    corners = [tuple(map(float, word.split(","))) for word in text.split()]
    cx, cy = (sum(axis) / len(corners) for axis in zip(*corners))
    top = [(cx + (x - cx) * 0.58 - 2, cy + (y - cy) * 0.58 - 3) for x, y in corners]
    edges = "".join(polyline(pair) for pair in zip(corners, top)) + polygon(top)
    rng = random.Random(text)
    pits = "".join(oval(cx + rng.uniform(-30, 30), cy + rng.uniform(-30, 30), rng.uniform(0.4, 1.3)) for _ in range(22))
    x, y = corners[1]
    crack = polyline(
        (x + (cx - x) * t + rng.uniform(-3, 3), y + (cy - y) * t + rng.uniform(-3, 3)) for t in (0, 0.2, 0.4, 0.6)
    )
    faces = "".join(
        fill(
            polygon([corners[i - 1], corners[i], top[i], top[i - 1]]),
            WHITE if top[i][1] < cy else INK,
            rng.uniform(0.04, 0.26),
        )
        for i in range(len(corners))
    )
    grain = (
        line(edges, darker(colour), 0.6, 0.4)
        + fill(pits, darker(colour), 0.4)
        + line(crack, darker(colour, 0.7), 0.8, 0.7)
    )
    return form(colour, facets(text), marks=faces + grain + marks)


def curls(colour, along, radius, count):
    """A row of tight locks, or of puffs of cloud."""
    points = course(along, 24)
    one = form(
        colour, egg(0, 0, radius), marks=line(spiral(0, 0, radius * 0.75, 1.5), darker(colour), 0.9, 0.8), edge=0.8
    )
    return "".join(place(one, *points[i * (len(points) - 1) // (count - 1)], 1 - i % 2 * 0.16) for i in range(count))


def beads(colour, along, radius, count):
    points = course(along, 24)
    return "".join(orb(*points[i * (len(points) - 1) // (count - 1)], radius, colour) for i in range(count))


def jointed(colour, *legs):
    """Insects' legs, each a list of joints with their widths."""
    joints = [leg.split() for leg in legs]
    return "".join(form(colour, f"{b} {a}", edge=0.8) for leg in joints for a, b in reversed(list(zip(leg, leg[1:]))))


def pole(colour, along, width=3.5):
    return cord(thread(along), colour, width)


def streamer(colour, along, width=9):
    """A ribbon that twists as it flies."""
    points = course(along, 12)
    twists = (len(along.split()) - 1) / 2
    d = ribbon(points, lambda t: width * (0.16 + abs(math.sin(math.pi * twists * t + 0.3))) * min(1, (1 - t) * 7))
    sheen = linear(lighter(colour, 0.4), darker(colour, 0.15), lighter(colour, 0.3), colour, to=(0.5, 1))
    return (
        line(d, darker(colour, 0.7), 1.2)
        + fill(d, sheen)
        + line(polyline(points[2:-4]), lighter(colour, 0.7), 0.5, 0.7)
    )


def plate(colour, *texts, trim=BRIGHT_GOLD, marks=None):
    """Armour or a garment, with a border."""
    d = shape(*texts)
    marks = scales(darker(colour, 0.55), 0.55) if marks is None else marks
    return form(colour, *texts, marks=marks + line(d, darker(trim, 0.6), 7.4) + line(d, trim, 6))


def mane(colour, along, length, width, count, sweep=1, to=WHITE):
    """Flowing locks that stand to the left of a curve and wave forwards along it, or backwards for a `sweep` of -1."""
    points = course(along, 24)
    directions = list(headings(points))
    spine = [(0, 4), (0.02, -length * 0.35), (0.2, -length * 0.68), (0.22, -length * 1.05)]
    run = [f"{x * length * sweep:.1f},{y:.1f}" for x, y in spine]
    outline = " ".join(f"{point},{width * share:.1f}" for point, share in zip(run, (0.8, 1, 0.55, 0)))
    d = shape(outline)
    lock = line(d, darker(colour, 0.7), 1.2) + fill(d, linear(to, colour, darker(colour, 0.25)))
    lock += strokes(darker(colour), " ".join(run), 0.8, 0.5)
    body = ""
    for index in [*range(0, count, 2), *range(1, count, 2)]:
        at = index * (len(points) - 1) // (count - 1)
        turn = math.degrees(math.atan2(directions[at][1], directions[at][0])) + (8 + index * 7 % 5 * 4) * sweep
        body += place(lock, *points[at], 1 - index % 2 * 0.24 - index % 3 * 0.05, turn)
    return body


def cloud_bank(colour, y, reach=70):
    """Clouds to stand on."""
    puff = fine(cloud(colour, darker(colour, 0.5)))
    sides = mirrored(place(puff, reach * 0.8, y - 2, 0.95))
    return glow(0, y + 12, reach * 1.7, colour, 0.9, 0.3) + sides + place(puff, 2, y + 12, 1.05)


def amber_crust(along):
    """Amber that has grown up from the ground to a curve."""
    points = course(along, 2)
    shards = "".join(
        place(props.crystal("#e8a030", 13, 34), x, y + 22, 1 - index % 3 * 0.16, x / 5 + index % 2 * 14 - 7)
        for index, (x, y) in enumerate(points)
    )
    x, y = points[len(points) // 2]
    return faded(shards, 0.82) + glow(x, y + 44, points[-1][0] * 1.6, "#f0b040", 0.9, 0.36)


def surf(y, colour):
    """Breakers that close in from both sides."""
    grain = strokes(
        lighter(colour, 0.6), "-52,30 -34,-6 -6,-24;-38,34 -24,2 -2,-14;-22,36 -12,14 -2,2;-6,38 10,30 30,32", 1.4, 0.7
    )
    wave = form(colour, "-70,50! -48,-4 -12,-32 20,-26 28,-8! 8,-12 4,8 26,24 70,30! 70,50!", marks=grain)
    wave += mane("#d8ecf0", "-40,-8 -14,-28 14,-24 22,-10", 13, 8, 13) + patch(
        WHITE, egg(40, -22, 2), egg(34, -38, 1.5), egg(42, -6, 1.3)
    )
    return (
        mirrored(place(wave, -78, y - 8, 0.9)) + place(wave, 34, y + 16, 0.8, flip=True) + place(wave, -30, y + 22, 0.8)
    )

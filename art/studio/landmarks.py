"""Set pieces that scenes and icons place: gates, altars, instruments and furniture."""
from studio import buildings, props
from studio.buildings import part
from studio.paint import cloud, cord, orb, solid, sparkle
from studio.palette import BRIGHT_GOLD, BRONZE, INK, IVORY, LEAF, PALE_GOLD, WHITE, darker, lighter, mix
from studio.svg import (
    around,
    brush,
    fill,
    glow,
    hoop,
    line,
    linear,
    mirrored,
    oval,
    place,
    polar,
    polygon,
    polyline,
    radial,
)
from studio.symbols import taiji, trigram_ring


def sigil(radius, colour):
    """A wheel of trigrams and star lines."""
    squares = around(line(polygon(polar(62, a) for a in (0, 90, 180, 270)), colour, 0.4), 2, 0) + line(
        polygon(polar(62, a) for a in (45, 135, 225, 315)), colour, 0.4
    )
    rings = "".join(oval(0, 0, r) for r in (100, 97, 86, 64, 62, 36))
    return place(
        line(rings, colour, 0.55)
        + around(line("M0-95V-88", colour, 0.5), 48)
        + trigram_ring(75, colour, 1.3)
        + squares
        + line(
            oval(0, 0, 24) + "M0-24A12 12 0 0 0 0 0A12 12 0 0 1 0 24" + oval(0, -12, 3) + oval(0, 12, 3), colour, 0.7
        ),
        scale=radius / 100,
    )


def portal(colour):
    arm = brush([(0, -3), (14, -10), (18, -28), (0, -45), (-30, -44)], 7)
    return (
        glow(0, 0, 78, colour, 0.6)
        + fill(oval(0, 0, 46), radial(WHITE, colour, (darker(colour, 0.5), 0.2)))
        + around(fill(arm, lighter(colour, 0.5), 0.35), 9)
        + place(around(fill(arm, WHITE, 0.35), 6, 20), scale=0.66)
        + line(oval(0, 0, 53), lighter(colour, 0.6), 1.2, 0.8, ".2 3 4 3")
    )


def moon_gate(style):
    ring = part(hoop(0, -46, 50, 42), style.stone, style, line(oval(0, -46, 46), BRIGHT_GOLD, 2, 0.9, ".2 4 3 4"))
    return ring + buildings.plinth(40, 6, style)


def grotto(scene):
    """A dwelling's round door in the rock, under an eave."""
    style = scene.style()
    door = part(
        "M-21 0V-24A21 21 0 0 1 21-24V0Z", "#5a3c22", style, glow(0, -14, 34, "#ffdc8c", 1) + place(taiji(9), 0, -22)
    )
    return (
        part(
            "M-30 0V-26A30 30 0 0 1 30-26V0Z",
            style.stone,
            style,
            line("M-26 0V-26A26 26 0 0 1 26-26V0", INK, 8, 0.25, ".1 9"),
        )
        + door
        + buildings.columns(0, 36, 52, 1, style)
        + buildings.roof(-54, 54, 16, style)
        + mirrored(place(buildings.lantern(), 45, -52, 0.5))
        + place(buildings.plinth(42, 5, style), 0, 5)
    )


def pond(scene):
    stones = "".join(
        part(oval(x, y * 0.3, 8 + i % 3 * 2, 5), "#a9ac9c", scene.style())
        for i, (x, y) in enumerate(polar(78, angle) for angle in range(50, 320, 17))
    )
    return (
        fill(oval(0, 0, 78, 23), linear(lighter(scene.mood.water), darker(scene.mood.water, 0.15)))
        + line(oval(-20, -6, 24, 5) + oval(-20, -6, 38, 9), WHITE, 0.7, 0.7)
        + stones
        + place(props.lotus(), 30, 0, 0.22)
    )


def herb_beds():
    return "".join(
        fill(brush([(-66 - row * 5, row * 22), (0, row * 22 - 3), (66 + row * 5, row * 22)], 15), "#8a6a44")
        + "".join(place(props.herb(LEAF, berry), x * (1 + row * 0.08), row * 22 - 11, 0.24) for x in range(-44, 45, 22))
        for row, berry in enumerate(("#e0503a", "#f0c850", "#a07ad8"))
    )


def paving(horizon, bottom, ink):
    rows = "".join(f"M0 {horizon + (bottom - horizon) * (i / 14) ** 1.9:.0f}H1080" for i in range(1, 15))
    return line(
        rows + "".join(f"M{540 + i * 50} {horizon}L{540 + i * 260} {bottom}" for i in range(-11, 12)), ink, 2, 0.16
    )


def lantern_string(colour, lit):
    return line("M0 0Q540 240 1080 0", INK, 2.5) + "".join(
        place(buildings.lantern(colour, lit=lit), 1080 * t, 480 * t * (1 - t), 2)
        for t in (i / 8 + 1 / 16 for i in range(8))
    )


def bell(colour=BRONZE):
    """Centred, 90 tall."""
    d = "M-8-36C-26-36-26-10-28 12Q-29 26-38 34Q-19 28-14 36Q0 28 14 36Q19 28 38 34Q29 26 28 12C26-10 26-36 8-36Z"
    bands = line("M-30-18H30M-32 16H32M0-18V16", darker(colour), 1.6) + line(
        "M-18-8H20M-18 4H20", PALE_GOLD, 3.4, 1, ".1 12"
    )
    return cord(oval(0, -40, 7), colour) + solid(d, colour, bands)


def bell_tower(style):
    return (
        buildings.plinth(38, 8, style)
        + place(bell(), 0, -32, 0.36)
        + buildings.columns(-8, 26, 42, 1, style)
        + buildings.roof(-50, 48, 22, style, 0.4)
    )


def brazier(style, fire="#f07a30"):
    return (
        glow(0, -52, 56, lighter(fire), 0.6)
        + place(props.flame(fire), 0, -54, 0.36)
        + part("M-12 0L-5-8V-30H5V-8L12 0Z", style.stone, style)
        + part("M-19-42H19Q16-28 0-28Q-16-28-19-42Z", BRONZE, style)
    )


def armillary(metal=BRIGHT_GOLD):
    rings = "".join(
        place(cord(oval(0, 0, 42, tall), metal, 1.8), turn=turn) for tall, turn in ((14, 24), (20, -50), (9, 90))
    )
    return (
        cord("M-30 54Q-34 40-22 36M30 54Q34 40 22 36M0 44V54M-38 55H38", BRONZE, 3.4)
        + glow(0, 0, 40, "#bfe4ff")
        + cord("M-22-50L20 46", metal, 1.2)
        + orb(0, 0, 9, "#7fc4f0")
        + rings
        + cord(oval(0, 0, 44), metal, 3)
        + line(oval(0, 0, 44), darker(metal), 2, 0.8, ".1 4")
    )


def dipper(colour=PALE_GOLD):
    stars = [(0, 10), (24, 0), (42, 6), (62, 14), (68, 34), (98, 36), (104, 12)]
    return line(polyline(stars), colour, 0.8, 0.7) + "".join(sparkle(x, y, 6, colour) for x, y in stars)


def chain(start, end, colour):
    d = f"M{start[0]} {start[1]}Q{(start[0] + end[0]) / 2} {end[1] + 30} {end[0]} {end[1]}"
    return line(d, colour, 2.5, 0.8) + line(d, colour, 8, 0.8, "7 15")


def planted_swords(scene, count, area, size, metal="#8c8478"):
    """Blades stuck in the ground, larger towards the front."""
    body = ""
    for x, y, _ in scene.scatter(count, area):
        near = (y - area[1]) / (area[3] - area[1])
        tone = scene.hazy(mix(metal, "#8a5030", scene.rng.random() * 0.6), 0.3 * (1 - near))
        blade = props.sword(
            scene.rng.choice(("straight", "broad", "sabre")),
            tone,
            scene.rng.choice(("bar", "disc", "cloud")),
            darker(tone, 0.2),
            knot=None,
        )
        scale = size * (0.45 + near * 0.75)
        body += place(place(blade, 0, -56, turn=180), x, y, scale, scene.rng.uniform(-16, 16)) + fill(
            oval(x, y + 6 * scale, 17 * scale, 8 * scale), mix(scene.mood.rock[1], scene.mood.ink, 0.3)
        )
    return body


def desk(style, wood="#6b3f28"):
    return mirrored(part("M-46-28H-38V-10Q-38 0-30 0H-44Z M-38-28H-24Q-34-26-38-18Z", wood, style)) + part(
        "M-56-38Q-54-34-48-34H48Q54-34 56-38L54-28H-54Z", lighter(wood, 0.12), style
    )


def oil_lamp():
    return (
        glow(0, -34, 70, "#ffd478", 0.7)
        + solid("M-11 0Q-2-4-2-18L-12-24H12L2-18Q2-4 11 0Z", BRONZE, edge=0.7)
        + place(props.flame("#f6a030"), 0, -33, 0.19)
    )


def page(colour=IVORY):
    d = "M-16-22Q0-26 16-20Q12 0 18 22Q0 17-14 23Q-20 0-16-22Z"
    return fill(d, colour) + line(d, "#8a7650", 0.9) + line("M-8-14V14M0-15V6M8-13V12", INK, 1.6, 0.5, "3 3.5")


def thunderheads(scene):
    """A ceiling of storm cloud along y = 0."""
    return "".join(
        place(
            cloud(mix(scene.mood.sky[1], scene.mood.ink, 0.5 - size * 0.5), scene.mood.mist),
            x,
            y,
            2.4 + size * 1.6,
            flip=size > 0.5,
        )
        for x, y, size in scene.scatter(16, (0, -70, 1080, 50))
    )

"""Icons of the pills, each known by its vessel, and of the inner cores."""
from studio import landmarks, props
from studio.paint import cloud, cord, flat, orb, solid, sparkle
from studio.palette import (
    AMBER,
    AZURE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    ICE,
    INK,
    IVORY,
    JADE,
    LEAF,
    PALE_GOLD,
    PALE_JADE,
    STEEL,
    STONE,
    VERMILION,
    VIOLET,
    WHITE,
    WOOD,
    darker,
)
from studio.svg import around, box, brush, diamond, fill, line, mirrored, oval, place, polar, polygon, spiral, star
from studio.tiers import item

INDIGO = "#4a54b0"
CELADON = "#a4d4bc"


def pill(x, y, radius, colour, vein=PALE_GOLD):
    return orb(
        x,
        y,
        radius,
        colour,
        line(spiral(x + radius * 0.12, y + radius * 0.12, radius * 0.64, 1.5, 240), vein, radius / 11, 0.85),
    )


@item("pill_gather_qi")
def gather_qi():
    paper = solid(
        "M-48 14L-6-14L48 6L10 42Z",
        IVORY,
        line("M-27 0L29 24M-19 28L21-4", WOOD, 0.8, 0.5) + fill(diamond(10, 33, 6, 4), CINNABAR),
    )
    heap = solid(
        "M-24 14C-14 6-8-14 0-14C8-14 14 6 26 14Q0 28-24 14Z",
        "#84c070",
        line("M-10 10H14M-2 0H6", IVORY, 2, 0.8, ".1 7"),
    )
    return paper + heap + place(cloud("#d4f0d4", JADE), 2, -30, 0.56) + sparkle(-30, -14, 7)


@item("pill_nourish")
def nourish():
    pills = "".join(orb(x, y, 17, "#a8683c") for x, y in ((0, -20), (-17, 2), (17, 2)))
    return pills + props.bowl("#c4945c", line("M-36 20Q0 30 36 20M-24 30Q0 36 24 30", WOOD, 1.2))


@item("pill_jade_dew", 2)
def jade_dew():
    return (
        place(props.leaf(LEAF, 96, 30), -46, 30, turn=78)
        + pill(-2, -4, 25, "#a8e4c0", WHITE)
        + place(props.droplet(ICE), 32, 4, 0.18)
    )


@item("pill_golden_marrow", 3)
def golden_marrow():
    return (
        solid("M-32 8L-38-42H38L32 8Z", CINNABAR, flat("M-26 6L-30-35H30L26 6Z", "#6a1c20"))
        + pill(0, -4, 22, "#f4c440", WHITE)
        + solid(box(-40, 10, 80, 32, 4), CINNABAR, line("M-40 13H40M-40 39H40", BRIGHT_GOLD, 4))
        + flat(diamond(0, 25, 8), BRIGHT_GOLD)
    )


@item("pill_purple_palace", 4, VIOLET)
def purple_palace():
    return (
        solid("M-20 47Q-4 42-6 26H6Q4 42 20 47Z", BRIGHT_GOLD)
        + pill(0, -18, 27, "#9a62d0")
        + place(props.lotus("#e4b8e8"), 0, 16, 0.88, squash=0.52)
    )


@item("pill_spirit_roam", 5, AZURE)
def spirit_roam():
    return pill(2, -12, 29, "#4a9ce4", WHITE) + place(cloud(IVORY, AZURE), -2, 24, 0.96)


@item("pill_great_void", 6, "#a08ce8")
def great_void():
    def orbit(d):
        return place(cord(d, WHITE, 4), turn=-24)

    return orbit("M-47 0A47 14 0 0 1 47 0") + pill(0, 0, 30, "#2c2840", "#b8a8f0") + orbit("M47 0A47 14 0 0 1-47 0")


@item("pill_nine_turn", 7, AMBER)
def nine_turn():
    return (
        place(props.cauldron(BRIGHT_GOLD, lid=False), 0, 22, 0.6)
        + place(props.swirl(PALE_GOLD, 9), 0, -18, 0.7)
        + pill(0, -18, 21, "#f09c28", WHITE)
    )


@item("pill_warm_core", 3, AMBER)
def warm_core():
    holes = "".join(flat(diamond(x, y, 3.6, 6), "#fff0b0", 0.6) for x, y in ((-12, -4), (0, -7), (12, -4)))
    warmer = solid(
        "M-30 12C-48 22-38 44-20 44H20C38 44 48 22 30 12Z", BRONZE, line("M-26 28H28", "#ffb050", 6, 1, ".1 10.4")
    )
    return (
        cord("M-34 20C-46-62 46-62 34 20", BRONZE, 3)
        + orb(0, -8, 22, "#e8703c", holes)
        + warmer
        + solid(box(-32, 9, 64, 7, 3), BRIGHT_GOLD)
    )


@item("pill_body", 2)
def body():
    stripes = fill("".join(brush([(x - 12, -40), (x + 2, -20), (x - 2, 4)], 6) for x in (-16, -2, 12, 25)), "#3a2010")
    return orb(0, -10, 30, "#eca038", stripes) + place(props.bone(), 0, 28, 1.05, -10)


@item("pill_meridian", 2)
def meridian():
    veins = line("M0 34V6M0 24L-11 14M0 18L10 8M0 28L12 24", CINNABAR, 1.8)
    glass = "M-9-36H9V-20Q19-14 19 0V30A19 17 0 0 1-19 30V0Q-19-14-9-20Z"
    return place(
        solid(box(-8, -48, 16, 14, 3), CINNABAR)
        + solid(glass, "#cfe8e8")
        + orb(0, 22, 15, "#f4c8b4", veins)
        + line("M-13-4V8", WHITE, 3)
        + cord("M-10-26H10", BRIGHT_GOLD),
        turn=18,
    )


@item("pill_insight", 3)
def insight():
    d = "M0 34C-20 48-52 26-38-4C-28-24-6-28 0-50C6-28 28-24 38-4C52 26 20 48 0 34Z"
    veins = line("M0 46V-40" + "".join(f"M-36 {y - 16}L0 {y}L36 {y - 16}" for y in (-4, 12, 28)), PALE_GOLD, 1, 0.7)
    return place(cord("M0 32V47", JADE) + solid(d, "#4f9468", veins), turn=14) + pill(0, 6, 20, "#f8dc58", WHITE)


@item("pill_soul", 3, INDIGO)
def soul():
    return props.flame("#84b4f0", WHITE) + pill(0, 16, 21, INDIGO, ICE)


@item("pill_heart", 3, CELADON)
def heart():
    cup = solid(
        "M-30-2H30C30 22 20 32 10 34V38H-10V34C-20 32-30 22-30-2Z",
        CELADON,
        line("M-18 0L-10 14L-16 26M-10 14L8 10L14 24M8 10L12 0", JADE, 0.7),
    )
    return solid(oval(0, 38, 42, 8), CELADON) + pill(0, -16, 23, "#f8f8f4", AZURE) + cup


@item("pill_luck", 3, VERMILION)
def luck():
    return place(props.pouch("#d9a038", pill(0, -38, 19, "#e03c30")), -4, 8, 0.88) + place(props.coin(), 30, 30, 0.42)


@item("pill_stamina", 2)
def stamina():
    d = "M-9-28H9V-16C42-8 40 42 0 42C-40 42-42-8-9-16Z"
    return (
        solid("M-8-28L-11-44H11L8-28Z", "#c4945c")
        + solid(d, "#4a94d8", place(props.droplet(WHITE), 0, 14, 0.34))
        + solid(box(-13, -31, 26, 7, 3), ICE)
    )


@item("pill_full_stamina", 5, PALE_JADE)
def full_stamina():
    return (
        cord("M18-10C50-24 50 24 22 26", BRIGHT_GOLD, 4.5)
        + solid("M-20 26C-42 22-32-8-48-20L-40-23C-26-12-30 8-16 8Z", BRIGHT_GOLD)
        + place(props.vase("#6fc8a0", place(cloud(PALE_GOLD), 0, 14, 0.36)), 0, 3, 1.06, squash=0.88)
        + solid("M-13-35Q0-50 13-35Z", BRIGHT_GOLD)
        + orb(0, -45, 3.6, VERMILION)
    )


@item("pill_beast")
def beast():
    pellets = "".join(
        place(solid(oval(0, 0, 15, 11), "#d8a058"), x, y, turn=x * 2)
        for x, y in ((-10, -22), (13, -19), (-22, -4), (22, -3), (0, -4))
    )
    return pellets + solid("M-36 2H36L47 36Q0 44-47 36Z", "#b85c44", place(props.paw(IVORY), 0, 21, 0.32))


def core(core_id, colour):
    """Registers an inner core from a function that returns what lies behind, within and before its orb."""

    def decorate(layers):
        def draw():
            behind, within, before = layers()
            return behind + orb(0, 0, 28, colour, within) + before

        item(core_id, 4, colour)(draw)
        return layers

    return decorate


@core("core_quake", "#d09a48")
def quake():
    shards = around(solid("M-7-36L0-48L8-38L3-33Z", "#b08048", edge=1.2), 7, 14)
    crack = "M4-30L-6-12L6-2L-6 12L2 30M6-2L22 4"
    return shards, line(crack, "#4a2410", 6) + line(crack, "#ffe9a0", 2.6), ""


@core("core_hunter", "#8c9cac")
def hunter():
    return (
        "",
        "",
        "".join(
            place(flat(brush([(22, -40), (6, -4), (-22, 40)], 5), VERMILION), shift, shift * 0.35)
            for shift in (-15, 0, 15)
        ),
    )


@core("core_hawkeye", "#f0bc40")
def hawkeye():
    eye = flat("M-22-8L22 0Q14 16-2 14Q-18 10-22-8Z", IVORY) + orb(0, 4, 9, AMBER) + fill(oval(0, 4, 4.6), INK)
    return (
        around(solid("M0-50L7-32H-7Z", BRIGHT_GOLD), 4) + cord(oval(0, 0, 37), BRIGHT_GOLD, 1.4),
        eye + fill(brush([(-27, -14), (0, -6), (27, 0)], 7), "#4a2c10"),
        "",
    )


@core("core_blaze", "#e04830")
def blaze():
    return around(place(props.flame(), 0, -32, 0.4), 8), place(fill(star(8, 22, 9), "#ffe08a"), turn=10), ""


@core("core_echo", "#9a68d4")
def echo():
    rings = mirrored(cord("M-30-22A37 37 0 0 0-30 22M-36-32A48 48 0 0 0-36 32", "#c4a4f0", 3.2))
    return rings, line(oval(0, 0, 7) + oval(0, 0, 17), IVORY, 2.2), ""


@core("core_pierce", INDIGO)
def pierce():
    return (
        solid("M-48 48L-4-4L4 4Z", STEEL),
        line(oval(10, -10, 9), ICE, 2),
        solid("M7-12L38-44L44-38L12-7Z", STEEL)
        + cord(oval(42, -42, 5), BRIGHT_GOLD, 2.4)
        + sparkle(10, -10, 12, WHITE),
    )


@core("core_thorn", BRONZE)
def thorn():
    studs = "".join(flat(diamond(*polar(15, angle), 4, 6), PALE_GOLD, 0.6) for angle in range(0, 360, 72))
    return around(solid("M-8-24Q-4-40 6-49Q4-36 9-24Z", darker(BRONZE, 0.1)), 10), studs, ""


@item("core_mirror", 4, ICE)
def mirror():
    outer, inner = ([polar(radius, 60 * i) for i in range(6)] for radius in (43, 22))
    facets = "".join(
        fill(polygon([outer[i], outer[i - 1], inner[i - 1], inner[i]]), tone, 0.5)
        for i, tone in enumerate((WHITE, ICE, AZURE, INDIGO, AZURE, WHITE))
    )
    return solid(polygon(outer), STEEL, facets + line(polygon(inner), WHITE, 1.6)) + sparkle(-14, -16, 16, WHITE)


@item("core_anchor", 4)
def anchor():
    return (
        place(landmarks.bell(BRIGHT_GOLD), 0, 3, 1.1) + flat(oval(0, 10, 23), "#4a3418") + pill(0, 10, 19, STONE, WHITE)
    )


@item("core_spring", 4, LEAF)
def spring():
    jet = solid("M0-4C-2-30-18-42-36-24C-34-52-2-54 0-26Z", "#8fd8e8") + place(props.droplet(ICE), -38, -10, 0.16)
    return mirrored(jet) + pill(0, 16, 28, "#58b870", WHITE)


@item("core_lotus", 4, "#f2a9b4")
def lotus():
    petal = solid("M0-14C-20-22-12-40 0-50C12-40 20-22 0-14Z", "#f4b8c4", edge=1.3)
    return around(petal, 6, 30) + around(petal, 6) + pill(0, 0, 24, "#fafaf4", "#e890a4")


@core("core_breeze", CELADON)
def breeze():
    return (
        mirrored(place(props.wing(IVORY), -16, -4, 0.9, 14, squash=1.2)),
        line(spiral(2, 2, 18, 1.8, 240), WHITE, 2.6),
        "",
    )

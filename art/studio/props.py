"""Objects that several pictures share. Each is centred on the origin and about 100 across."""
from studio.paint import cord, flat, orb, solid, sparkle, tassel
from studio.palette import (
    AMBER,
    BONE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    INK,
    IRON,
    IVORY,
    JADE,
    LEAF,
    PALE_GOLD,
    STEEL,
    VERMILION,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from studio.svg import (
    around,
    box,
    brush,
    diamond,
    fill,
    glow,
    line,
    linear,
    mirrored,
    oval,
    place,
    polygon,
    spiral,
    taper,
    text,
)

BLADES = {
    "straight": "M0-66L7-54V22H-7V-54Z",
    "broad": "M0-66L13-50L10 22H-10L-13-50Z",
    "slender": "M0-68L4.6-52V22H-4.6V-52Z",
    "sabre": "M8-66C16-40 10-6 6 22H-6C-4-10-4-30-10-46Q2-52 8-66Z",
    "wavy": "M0-68C12-54 2-48 9-36C13-26 3-20 8-8C11 2 5 10 7 22H-7C-9 10-3 2-7-8C-11-20-1-26-6-36C-10-48 2-54 0-68Z",
    "barbed": "M0-68L11-48L6-44L11-24L6-20L12 2L6 6V22H-6V6L-12 2L-6-20L-11-24L-6-44L-11-48Z",
    "leaf": "M0-68C16-44 12-24 6-6Q5 10 9 22H-9Q-5 10-6-6C-12-24-16-44 0-68Z",
}
GUARDS = {
    "bar": box(-14, 20, 28, 7, 3),
    "disc": oval(0, 24, 14, 5),
    "cloud": "M0 15C8 20 12 14 18 18C22 28 10 31 5 29H-5C-10 31-22 28-18 18C-12 14-8 20 0 15Z",
    "wings": "M0 14L7 19Q18 18 25 6Q26 20 17 24L20 27L5 31H-5L-20 27L-17 24Q-26 20-25 6Q-18 18-7 19Z",
    "crescent": "M-20 8Q-12 22 0 18Q12 22 20 8Q22 30 0 30Q-22 30-20 8Z",
}


def sword(blade="straight", metal=STEEL, guard="cloud", fitting=BRIGHT_GOLD, gem=None, knot=VERMILION):
    """Upright, 130 long."""
    edge = fill(box(0, -70, 20, 95), darker(metal), 0.3) + line("M0-62V22", lighter(metal, 0.8), 1.2)
    grip = solid(box(-3.6, 27, 7.2, 23, 2), "#5a3a2c", line("M-4 32L4 35M-4 38L4 41M-4 44L4 47", PALE_GOLD, 1), 1.3)
    hanging = place(tassel(knot, 24), 0, 55, turn=-110) if knot else ""
    return (
        hanging
        + solid(BLADES[blade], metal, edge, 1.4)
        + grip
        + solid(GUARDS[guard], fitting, edge=1.3)
        + solid(oval(0, 52, 6, 4.6), fitting, edge=1.3)
        + (orb(0, 23, 3.8, gem) if gem else "")
    )


def crossed(weapon, scale=0.86):
    return place(weapon, 0, 0, scale, -42, flip=True) + place(weapon, 0, 0, scale, 42)


def gourd(colour=AMBER, sash=VERMILION):
    d = "M-6-40H6V-35C22-31 22-13 11-6C40 3 38 46 0 46C-38 46-40 3-11-6C-22-13-22-31-6-35Z"
    mark = line(oval(0, 21, 12) + spiral(0, 21, 8, 1.4), darker(colour), 1.6, 0.7)
    return (
        solid(box(-5, -48, 10, 10, 3), WOOD)
        + solid(d, colour, glow(-12, 10, 14, WHITE, 0.6) + mark)
        + cord("M-12-6Q0-2 12-6C26-10 32-2 34 6", sash)
        + place(tassel(sash), 34, 5, turn=-14)
    )


def crystal(colour, width=20, height=46):
    w, h = width, height
    facets = (
        fill(polygon([(0, -h), (w * 0.3, -h * 0.4), (w * 0.2, h), (w, h), (w, -h)]), darker(colour), 0.35)
        + fill(polygon([(0, -h), (w * 0.3, -h * 0.4), (-w, -h * 0.5)]), WHITE, 0.5)
        + line(
            f"M0 {-h}L{w * .3} {-h * .4}L{w * .2} {h}M{-w} {-h * .5}L{w * .3} {-h * .4}L{w} {-h * .5}",
            lighter(colour, 0.8),
            1,
        )
    )
    outline = [(0, -h), (w, -h * 0.5), (w * 0.75, h * 0.7), (0, h), (-w * 0.75, h * 0.7), (-w, -h * 0.5)]
    return solid(polygon(outline), colour, facets, 1.4)


def crystals(colour):
    return (
        place(crystal(colour, 13, 28), -24, 15, turn=-28)
        + place(crystal(colour, 12, 25), 26, 18, turn=32)
        + crystal(colour, 19, 45)
        + sparkle(-12, -22, 9)
    )


def flame(colour=VERMILION, core="#ffe08a"):
    d = (
        "M0 44C-34 44-42 12-26-12C-24-2-20 2-15 3C-20-18-4-30 2-48C6-32 20-28 19-8C24-10 28-16 28-22"
        "C44 6 36 44 0 44Z"
    )
    return solid(
        d,
        colour,
        place(fill(d, AMBER if core == "#ffe08a" else lighter(colour), 0.85), 0, 15, 0.66, flip=True)
        + place(fill(d, core), 0, 28, 0.38),
    )


def droplet(colour):
    return solid(
        "M0-46C10-24 32-6 32 15C32 54-32 54-32 15C-32-6-10-24 0-46Z",
        colour,
        line(spiral(2, 17, 19, 1.5, 250), lighter(colour, 0.7), 3),
    )


def bolt(colour="#f7d44e"):
    return solid("M4-48H28L10-14H32L-18 50L-4 6H-26Z", colour, line("M14-42L-12-2H6L-6 28", WHITE, 2, 0.7))


def snowflake(colour="#bfe8f6"):
    arm = "M0 0V-44M-11-36L0-26L11-36M-8-20L0-13L8-20"
    return (
        around(line(arm, darker(colour, 0.7), 8), 6) + around(line(arm, colour, 4.6), 6) + flat(diamond(0, 0, 8), WHITE)
    )


def leaf(colour=LEAF, length=40, width=13):
    """Grows upwards from the origin."""
    d = (
        f"M0 0C{-width * 1.5} {-length * .3} {-width * .7} {-length * .75} 0 {-length}C{width * .7} {-length * .75} "
        f"{width * 1.5} {-length * .3} 0 0Z"
    )
    veins = f"M0 0V{-length * .85}" + "".join(
        f"M-7 {-length * t - 6}L0 {-length * t}L7 {-length * t - 6}" for t in (0.25, 0.5)
    )
    return solid(d, colour, line(veins, lighter(colour, 0.6), 0.9, 0.8), 1.2)


def herb(colour=LEAF, berry=VERMILION):
    leaves = "".join(
        place(leaf(colour, size), 0, y, turn=turn)
        for turn, y, size in ((-76, 28, 44), (74, 26, 44), (-38, 14, 50), (40, 12, 50))
    )
    return (
        cord("M0 30Q-2 40-12 46M0 32Q4 42 12 45", BONE, 2)
        + leaves
        + cord("M0 34Q-3 0 0-26", colour)
        + orb(-7, -27, 7, berry)
        + orb(8, -29, 7, berry)
        + orb(0, -39, 7, berry)
    )


def lotus(colour="#f2a9b4"):
    petal = solid("M0 0C-22-14-14-42 0-56C14-42 22-14 0 0Z", colour, glow(0, 0, 38, IVORY), 1.3)
    fan = "".join(
        place(petal, 0, 26, size, turn)
        for turn, size in ((-22, 1.08), (22, 1.08), (-80, 0.88), (80, 0.88), (-48, 0.96), (48, 0.96), (0, 0.92))
    )
    return solid(oval(0, 30, 36, 9), JADE) + fan


def ore(colour=IRON, vein=BRIGHT_GOLD):
    d = "M-44 20L-34-12L-14-20L-2-38L24-30L34-6L46 10L38 32L-4 40L-34 36Z"
    facets = (
        fill("M-14-20L-2-38L24-30L12-8Z M-34-12L-14-20L-12 6L-44 20Z", WHITE, 0.25)
        + fill("M12-8L34-6L46 10L38 32L-4 40L16 16Z", INK, 0.28)
        + line("M-14-20L12-8L16 16L-4 40M12-8L24-30M16 16L-12 6L-44 20M-12 6L-14-20", darker(colour), 1.2)
    )
    flecks = "".join(
        flat(diamond(x, y, s, s * 0.8), vein, 0.6) for x, y, s in ((-20, 20, 6), (0, 2, 5), (27, 12, 6), (8, -24, 4))
    )
    return solid(d, colour, facets + flecks) + sparkle(30, -26, 8)


def cauldron(colour=BRONZE, lid=True):
    ear = solid("M-30-8C-48-10-40-26-47-34H-37C-32-26-38-18-26-17Z", colour)
    leg = solid("M-28 18C-38 28-27 36-35 46H-23C-20 38-20 32-12 28Z", darker(colour, 0.1))
    band = (
        line("M-40-4H40M-40 20Q0 30 40 20", darker(colour), 1.4)
        + line(spiral(-23, 8, 7, 1.3) + spiral(23, 8, 7, 1.3, 0, False), PALE_GOLD, 1.5)
        + flat(oval(0, 10, 9), "#f07a30")
        + glow(0, 11, 9, "#fff2a8", 1)
    )
    cover = (
        (
            solid("M-26-16C-22-36 22-36 26-16Z", colour, line("M-12-22H12", INK, 3, 0.6, ".1 8"))
            + orb(0, -36, 5.5, VERMILION)
        )
        if lid
        else ""
    )
    return (
        mirrored(ear + leg)
        + solid(box(-5, 26, 10, 21, 3), colour)
        + cover
        + solid("M-29-12C-46 14-28 33 0 33C28 33 46 14 29-12Z", colour, band)
        + solid(box(-34, -18, 68, 8, 4), colour)
    )


def hammer():
    return solid(box(-3.5, -20, 7, 64, 3), WOOD) + solid(
        box(-20, -36, 40, 22, 4), STEEL, fill(box(-5, -36, 10, 22), BRONZE)
    )


def anvil():
    d = "M-48 2H40V14Q20 14 18 28L32 38V45H-28V38L-14 28Q-14 20-24 18Q-40 14-48 2Z"
    return solid(d, IRON, fill(box(-50, 2, 92, 5), WHITE, 0.35))


def smithing():
    sparks = "".join(
        place(fill(brush([(0, -12), (0, -20), (0, -30)], 3.4), AMBER), -12, -2, turn=t) for t in (-75, -45, -15)
    )
    return (
        glow(-10, -4, 34, "#ffb040")
        + anvil()
        + solid(box(-28, -5, 38, 7, 2), "#f58a38")
        + sparks
        + place(hammer(), 20, -24, 0.66, -62)
    )


def scroll(content="", silk=JADE):
    content = content or line("M-16-16V16M-5-16V8M6-16V16M17-16V2", INK, 2.6, 0.7, "6 5 2 5") + fill(
        box(13, 9, 8, 8), CINNABAR
    )
    roller = solid(box(-42, -42, 7, 84, 3), BRIGHT_GOLD) + solid(box(-46, -34, 15, 68, 4), silk)
    return solid(box(-36, -30, 72, 60), "#f6ebcb", line("M-36-25H36M-36 25H36", silk, 3) + content) + mirrored(roller)


def book(colour="#3d5f8c", emblem=""):
    binding = line("M-24-42V38M-34-30H-24M-34-12H-24M-34 8H-24M-34 26H-24", IVORY, 1.5)
    label = emblem or (flat(box(8, -34, 15, 46), IVORY, 0.6) + line("M15.5-28V6", INK, 5, 0.8, "3 8"))
    return solid(box(-30, -38, 66, 82, 3), BONE, line("M33-36V41H-28", WOOD, 0.8)) + solid(
        box(-34, -43, 64, 81, 3), colour, binding + label
    )


def talisman(paper="#f1cf62", ink=CINNABAR):
    sigil = "M-9-35L-5-30M0-37V-30M9-35L5-30M-11-23H11M-8-17H8M0-23V-8M-11 30V-8H11V30M-5 0H5L-5 8H5L-5 16H5L0 24V36"
    return solid("M-19-46H19V46L9 42L0 47L-9 42L-19 46Z", paper, line(sigil, ink, 2.2))


def tablet(colour=BRIGHT_GOLD, word="令", field=CINNABAR):
    d = "M0-46C8-46 10-38 16-38C26-38 29-30 27-24V26L0 44L-27 26V-24C-29-30-26-38-16-38C-10-38-8-46 0-46Z"
    return solid(d, colour, flat("M-18-24H18V21L0 33L-18 21Z", field) + text(0, 0, word, 30, PALE_GOLD)) + orb(
        0, -35, 4, JADE
    )


def chest(colour="#a8452f", opened=False):
    straps = flat(box(-32, -40, 9, 90) + box(23, -40, 9, 90), BRIGHT_GOLD, 0.7)
    body = solid(box(-43, 0, 86, 38, 4), colour, straps + line("M-43 33H43", BRIGHT_GOLD, 3))
    clasp = solid("M0-8C14-12 18 6 9 10Q6 18 0 20Q-6 18-9 10C-18 6-14-12 0-8Z", BRIGHT_GOLD) + orb(0, 4, 4.4, "#4fb596")
    if not opened:
        return body + solid("M-45 2V-10Q-43-32-24-32H24Q43-32 45-10V2Z", colour, straps) + clasp
    hoard = place(crystal("#6fd0c4"), -22, -6, 0.42, -24) + place(ingot(), 18, -8, 0.48, 12) + orb(-2, -4, 9, VERMILION)
    return (
        solid("M-38 2L-44-32Q-42-42-30-42H30Q42-42 44-32L38 2Z", darker(colour, 0.25), straps)
        + glow(0, -10, 46, "#ffeaa0", 1)
        + hoard
        + body
        + place(clasp, 0, 10)
    )


def ingot(colour="#f2c34e"):
    return (
        solid("M-46-14Q0-30 46-14Q0 16-46-14Z", darker(colour, 0.15))
        + orb(0, -10, 20, colour)
        + solid("M-46-14Q0 14 46-14C42 10 32 26 0 26C-32 26-42 10-46-14Z", colour)
    )


def coin(colour=BRIGHT_GOLD):
    marks = around(line("M-5-26H5M0-31V-20M-4-20H4", darker(colour), 2), 4)
    return solid(
        oval(0, 0, 42),
        colour,
        line(oval(0, 0, 35.5), darker(colour), 1.6) + marks + flat(box(-11, -11, 22, 22), darker(colour, 0.7)),
    )


def pouch(colour=CINNABAR, contents=""):
    mark = line(oval(0, 20, 13) + spiral(0, 20, 9, 1.4), PALE_GOLD, 1.8)
    return (
        contents
        + solid("M-12-16L-24-34Q-12-40-6-33Q2-42 8-33Q16-39 24-33L12-16Z", colour)
        + solid(
            "M-12-17C-50 4-48 45 0 45C48 45 50 4 12-17Z", colour, mark + line("M-8-14L-18 2M8-14L18 2", INK, 1.2, 0.4)
        )
        + cord("M-14-17H14Q28-16 32-6", BRIGHT_GOLD)
        + place(tassel(BRIGHT_GOLD, 18), 32, -6, turn=-24)
    )


def shield(colour=BRONZE, field=JADE):
    d = "M0-46Q18-34 38-36C42 6 30 32 0 47C-30 32-42 6-38-36Q-18-34 0-46Z"
    boss = around(flat("M0-6C-12-12-7-22 0-27C7-22 12-12 0-6Z", BRIGHT_GOLD, 0.7), 4) + orb(0, 0, 8, VERMILION)
    return solid(d, colour) + place(solid(d, field), scale=0.78) + place(boss, 0, -2, 0.9)


def ring(metal=BRIGHT_GOLD, gem="#4fc0a4"):
    band = oval(0, 12, 33) + oval(0, 13, 22).replace(" 0 1 1", " 0 1 0")
    setting = solid("M0-8C-14-4-30-12-24-26C-18-24-16-30-14-34H14C16-30 18-24 24-26C30-12 14-4 0-8Z", metal)
    return (
        solid(band, metal, line(oval(0, 12.5, 27.5), darker(metal), 1.4, 0.7, ".1 5")) + setting + orb(0, -29, 16, gem)
    )


def paw(colour):
    toes = "".join(
        place(solid(oval(0, 0, 9, 13), colour) + flat("M-3-14L0-23L3-14Z", BONE), x, y, turn=x * 0.9)
        for x, y in ((-31, -2), (-12, -22), (12, -22), (31, -2))
    )
    return toes + solid("M0 0C14 0 16 12 26 22C34 38 16 44 0 38C-16 44-34 38-26 22C-16 12-14 0 0 0Z", colour)


def skull(colour=BONE, eyes=INK):
    d = "M0-40C42-40 44 4 24 16L20 36H-20L-24 16C-44 4-42-40 0-40Z"
    return solid(
        d,
        colour,
        mirrored(flat("M-26-10L-6-2Q-8 10-18 8Q-28 4-26-10Z", eyes))
        + fill("M0 8L5 19H-5Z", INK)
        + line("M-10 27V36M0 27V36M10 27V36", INK, 1.8),
    )


def demon_mask(colour=CINNABAR):
    horn = solid("M-14-24C-30-26-36-34-34-48C-48-32-42-14-28-8Z", BONE)
    half = (
        flat("M-26-8L-6 1Q-10 10-19 7Q-26 3-26-8Z", "#ffe27a")
        + fill(oval(-14, 2, 2.6), INK)
        + fill(brush([(-31, -17), (-17, -11), (-3, -3)], 6), INK)
        + flat("M-18 22L-15 36L-9 24Z", IVORY, 0.7)
    )
    face = "M0-30C30-30 38-10 34 12C32 30 16 46 0 46C-16 46-32 30-34 12C-38-10-30-30 0-30Z"
    mouth = fill("M-22 20Q0 28 22 20Q14 39 0 39Q-14 39-22 20Z", "#2a1216") + line("M-6 15Q0 20 6 15", INK, 2)
    return mirrored(horn) + solid(face, colour, mouth + mirrored(half) + flat(diamond(0, -17, 4, 7), BRIGHT_GOLD, 0.6))


def peaks(colour="#4f9a8a"):
    creases = line("M0-42L-4-18L4-4L-4 16M-28-12L-24 10M30-18L26 4", darker(colour), 1.4, 0.7)
    d = "M-48 34L-38 4L-28-12L-18-2L-10-28L0-44L10-30L18-8L30-20L40 4L48 34Q0 42-48 34Z"
    return solid(
        d, colour, fill(box(-50, -50, 100, 92), linear(("#3a6fb0", 0.7), ("#3a6fb0", 0), ("#e0c070", 0.8))) + creases
    )


def meditator(robe=IVORY):
    """A small seated figure."""
    body = "M-7-16C-22-14-24 0-29 16C-46 20-50 36-32 38H32C50 36 46 20 29 16C24 0 22-14 7-16Z"
    folds = line("M-29 16Q-14 28 0 22Q14 28 29 16M-16 0Q-17 14-6 17M16 0Q17 14 6 17M-22 37L8 28", darker(robe), 1.3)
    return (
        solid(body, robe, folds + line("M-7-16L2 0M7-16L-5 6", JADE, 4))
        + flat(oval(0, -42, 5), INK)
        + flat(oval(0, -26, 10, 11.5), "#f6dcbc")
        + fill("M-11-25C-13-43 13-43 11-25Q6-28 0-34Q-6-28-11-25Z", INK)
        + cord("M-10-41H10", BRIGHT_GOLD, 1.2)
        + glow(0, 14, 15, "#ffd970", 1)
        + fill(oval(0, 14, 4.4), WHITE)
    )


def swirl(colour, arms=5):
    arm = taper([(0, -4), (14, -12), (14, -30), (-6, -43), (-26, -38)], 15)
    return around(line(arm, darker(colour, 0.7), 3), arms) + around(
        fill(arm, linear(colour, lighter(colour, 0.7))), arms
    )


def wave(colour="#4a9cd0"):
    d = "M-46 36C-40 0-26-34 8-36C40-36 50-6 32 6C34-14 12-20 6-4C0 16 24 28 48 26Q30 44 0 42Q-26 44-46 36Z"
    grain = line("M-34 36C-28 4-18-24 10-27M-20 38C-18 14-12-12 4-16M-4 38Q-8 24-6 12", lighter(colour, 0.7), 1.8)
    foam = "".join(
        oval(x, y, r)
        for x, y, r in ((-6, -33, 4), (4, -36, 5), (15, -35, 6), (26, -30, 6), (35, -21, 6), (39, -10, 5), (36, 0, 4))
    )
    return solid(d, colour, grain) + flat(foam, WHITE, 0.8)


def maple_leaf(colour=VERMILION):
    d = "M0 14L-22 18L-16 9L-32-6L-20-7L-22-22L-9-14L0-34L9-14L22-22L20-7L32-6L16 9L22 18Z"
    return cord("M0 10V28", colour, 1.6) + solid(d, colour, line("M0 14V-24M0 10L-18-14M0 10L18-14", PALE_GOLD, 1))


def feather(colour):
    d = "M-34 40C-44-4-8-40 44-46C38-34 30-30 24-26L36-26C30-12 20-8 10-6L22-2C10 16-10 24-34 40Z"
    return solid(d, colour) + cord("M-42 46Q-16-6 26-34", IVORY, 1.6)


def wing(colour):
    """Spreads to the left from the origin."""
    d = "M0 8C-12 14-22 12-26 6L-16 3C-28 4-34-2-36-8L-24-8C-34-12-40-20-40-32C-26-18-10-20 0-8Z"
    return solid(d, colour, line("M-16 3L-4 0M-24-8L-6-4", darker(colour), 1), 1.3)


def writing_brush(shaft=WOOD, ink=INK):
    return solid(box(-4, -50, 8, 68, 2), shaft, line("M-4-42H4M-4 14H4", BRIGHT_GOLD, 3)) + solid(
        "M-4 18C-14 30-4 40 0 52C4 40 14 30 4 18Z", IVORY, fill(box(-10, 33, 20, 20), ink)
    )


def bone(colour=BONE):
    return solid("M-24-6H24C28-20 46-14 39 0C46 14 28 20 24 6H-24C-28 20-46 14-39 0C-46-14-28-20-24-6Z", colour)


def bowl(colour, mark=""):
    """Its rim is at y = 6."""
    return solid(box(-16, 34, 32, 9, 3), darker(colour, 0.15)) + solid(
        "M-44 6Q0 16 44 6C40 28 24 38 0 38C-24 38-40 28-44 6Z", colour, mark
    )


def vase(colour, mark=""):
    d = "M-11-42H11L6-34V-18C30-6 26 26 13 40L16 46H-16L-13 40C-26 26-30-6-6-18V-34Z"
    return solid(d, colour, mark + line("M-8-18H8M-14 39H14", BRIGHT_GOLD, 2.6))


def spear(head, shaft=WOOD):
    """A pole 130 long with `head` drawn over its top."""
    return (
        solid(box(-2.8, -34, 5.6, 96, 2), shaft, line("M-3 14H3M-3 20H3M-3 26H3", BRIGHT_GOLD, 2), 1.3)
        + solid(diamond(0, 62, 4.5, 7), BRIGHT_GOLD, edge=1.2)
        + head
    )

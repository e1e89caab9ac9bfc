"""Technique icons: an emblem on a disc of its element's colour, breaking a little over the rim."""
from studio import buildings, figures, landmarks, props
from studio.paint import GILT, cloud, cord, flat, orb, solid, sparkle
from studio.palette import (
    AMBER,
    BRIGHT_GOLD,
    CINNABAR,
    ICE,
    INK,
    IVORY,
    LEAF,
    PALE_GOLD,
    PALE_JADE,
    STEEL,
    VERMILION,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from studio.registry import icon
from studio.svg import (
    around,
    box,
    brush,
    clipped,
    diamond,
    fill,
    glow,
    hoop,
    line,
    mirrored,
    oval,
    place,
    polar,
    radial,
    spiral,
    star,
    taper,
)

METAL, PLANT, WATER, FIRE, EARTH = "#9a7c34", "#357a56", "#35589c", "#a03828", "#8a6034"
THUNDER, WIND, PLAIN = "#64469c", "#4c8c84", "#4c5260"
SKIN = "#f4d0a4"
SHOOT = "#8fd070"
FIELD = oval(0, 0, 44)


def technique(skill_id, element, grand=False):
    """Registers an emblem. The greatest techniques get a spiked rim."""

    def decorate(emblem):
        def draw():
            spikes = around(solid("M0-53L8-43H-8Z", BRIGHT_GOLD, edge=0.8), 8, 22.5) if grand else ""
            disc = fill(FIELD, radial(lighter(element, 0.35), (element, 1, 0.6), darker(element, 0.45)))
            return (
                spikes
                + disc
                + around(line("M-9-38Q0-41 9-38", lighter(element, 0.6), 1, 0.5), 8)
                + line(oval(0, 0, 45), "#4a3414", 6)
                + fill(hoop(0, 0, 47, 43.2), GILT)
                + place(emblem(), scale=0.84)
            )

        icon(f"Art/Skills/{skill_id}")(draw)
        return emblem

    return decorate


def within(body):
    """Cut to the disc."""
    return clipped(body, oval(0, 0, 51))


def stroke(points, width, colour=IVORY):
    return flat(brush(points, width), colour, 0.7)


def fist():
    knuckles = "".join(solid(box(x, -18 + abs(x + 6) * 0.14, 12, 24, 6), SKIN, edge=1.2) for x in (-24, -12, 0, 12))
    return (
        solid("M-24-4H24V14L14 28V42H-14V28L-24 14Z", SKIN, fill(box(-20, 31, 40, 12), CINNABAR))
        + knuckles
        + solid(box(-26, 3, 30, 11, 5.5), SKIN, edge=1.2)
    )


@technique("skill_basic_sword", METAL)
def basic_sword():
    return place(props.sword(), turn=40, scale=0.92) + stroke([(-36, 4), (-4, 14), (22, 2), (4, -22), (20, -42)], 5)


@technique("skill_breath", PLAIN)
def breath():
    return cord(spiral(0, -2, 36, 2.3, 220), "#d8f0e8", 6) + place(cloud(), 4, 30, 0.66)


@technique("skill_flame_palm", FIRE)
def flame_palm():
    fingers = "M-13 8L-17-16M-4 6L-5-24M5 6L7-23M13 10L18-12M-12 26L-28 10"
    palm = "M-17 4H18V22Q16 34 10 42H-10Q-18 30-17 4Z"
    return (
        place(props.flame(), 0, -6, 1.14)
        + line(fingers, "#5a2410", 11.5)
        + line(palm, "#5a2410", 3)
        + line(fingers, SKIN, 8.4)
        + fill(palm, SKIN)
        + line(spiral(0, 19, 9, 1.4), VERMILION, 2)
    )


@technique("skill_earthbody", EARTH)
def earthbody():
    return solid(
        "M-48 34L-38-8L-20-34L0-46L22-32L38-6L48 34Q0 48-48 34Z",
        "#c9984c",
        line("M-38-8L-24-4M22-32L16-20M38-6L28 4", WOOD, 2),
    ) + place(props.meditator(), 0, 8, 0.78)


@technique("skill_goldenneedle", METAL)
def golden_needle():
    needle = solid("M0 52L-3.4-30H3.4Z", PALE_GOLD, edge=1.2) + cord(oval(0, -37, 4.5, 7), PALE_GOLD, 2.4)
    return "".join(
        place(needle, x, y, turn=turn) for x, y, turn in ((-17, -6, 14), (0, 0, 34), (10, 16, 56))
    ) + sparkle(-30, 42, 13)


@technique("skill_waterstep", WATER)
def water_step():
    toes = "".join(oval(x, y, r) for x, y, r in ((-9, -33, 5.4), (1, -35, 4), (9, -32, 3.5), (15, -26, 3)))
    return line(oval(0, 20, 46, 20) + oval(0, 20, 32, 13), ICE, 2.6) + place(
        solid("M-12-22C0-30 18-22 15-6C12 8 12 14 10 24C6 36-12 34-10 20C-8 8 0 4-8-4Q-16-12-12-22Z" + toes, "#d8f4fc"),
        turn=12,
    )


@technique("skill_beastheart", PLAIN)
def beast_heart():
    half = (
        fill(brush([(-40, -2), (-30, 0), (-22, 6)], 5) + brush([(-40, 12), (-30, 12), (-23, 16)], 5), INK)
        + flat("M-25-14L-7-6Q-18 0-25-14Z", "#fff0a0")
        + fill(oval(-14, -7, 2), INK)
    )
    mouth = (
        fill(oval(0, 22, 20, 20), IVORY)
        + flat("M-14 16Q0 10 14 16Q12 36 0 37Q-12 36-14 16Z", "#7a1c20")
        + mirrored(fill("M-13 15L-9 27L-5 14Z", WHITE))
        + fill("M-7 2H7L0 10Z", INK)
    )
    face = "M0-36C24-36 36-20 38-4L45 8L37 12L40 24Q20 44 0 44Q-20 44-40 24L-37 12L-45 8L-38-4C-36-20-24-36 0-36Z"
    return mirrored(solid(oval(-28, -30, 11), AMBER, fill(oval(-28, -29, 5), IVORY))) + solid(
        face, AMBER, mirrored(half) + mouth + line("M-8-30H8M-6-24H6M-9-18H9M0-30V-18", INK, 2.4)
    )


@technique("skill_greenwood", PLANT)
def greenwood():
    return (
        solid("M-24 10V28L-36 42H36L24 28V10Z", WOOD, line("M-12 18V40M8 20V38", INK, 1.2, 0.5))
        + solid(oval(0, 10, 24, 8), "#e2bf84", line(oval(0, 10, 14, 4), WOOD, 1))
        + cord("M0 10Q-4-6 0-16", SHOOT, 4)
        + place(props.leaf(SHOOT), 0, -12, turn=-58)
        + place(props.leaf(SHOOT, 46, 15), 0, -14, turn=42)
    )


@technique("skill_thunder_finger", THUNDER)
def thunder_finger():
    hand = solid(box(-24, -50, 12, 54, 6), SKIN) + fist() + fill(box(-22.5, -24, 9, 16), lighter(SKIN, 0.1))
    return (
        place(hand, -2, 20, 0.86, 36)
        + glow(10, -26, 30, WHITE)
        + place(props.bolt(), 22, -30, 0.48, 30)
        + sparkle(6, -26, 15)
    )


@technique("skill_firecrow", FIRE)
def fire_crow():
    body = "M0-22C12-18 10 6 6 16L16 42L0 32L-16 42L-6 16C-10 6-12-18 0-22Z"
    return (
        mirrored(place(props.wing(AMBER), -4, -2, 1.26, 12) + place(props.wing("#3a2428"), -3, 2, 0.94, 10))
        + place(props.flame(), 0, 34, 0.4, 180)
        + solid(body, "#3a2428")
        + flat("M6-28L20-22L6-19Z", BRIGHT_GOLD)
        + solid(oval(0, -23, 9), "#3a2428")
        + fill(oval(2, -25, 2), "#ffe08a")
    )


@technique("skill_woodprison", PLANT)
def wood_prison():
    bars = "".join(f"M0-42C{x * 1.3} -36 {x * 1.2} 10 {x} 36" for x in (-32, -12, 12, 32))
    leaves = "".join(
        place(props.leaf(SHOOT, 20, 7), x, y, turn=turn)
        for x, y, turn in ((0, -40, 50), (-30, -10, -60), (33, 8, 60), (-12, 20, -50))
    )
    return (
        glow(0, 8, 26, PALE_GOLD)
        + cord(bars, "#9a7844", 4.4)
        + cord("M-34 36Q0 46 34 36M-32-8Q0 8 34-2", LEAF, 4)
        + leaves
    )


@technique("skill_stonearray", EARTH)
def stone_array():
    spots = sorted((polar(38, 22.5 + 45 * i) for i in range(8)), key=lambda spot: spot[1])
    return glow(0, 10, 36, PALE_GOLD, 1, 0.7) + "".join(
        place(
            solid("M-8 0L-7-24L1-30L8-22V0Z", "#c4bca8", line("M0-20V-6", CINNABAR, 1.8, 1, "3 3")),
            x,
            16 + y * 0.66,
            1 + y / 190,
        )
        for x, y in spots
    )


@technique("skill_wind", WIND)
def wind():
    gusts = "M-44-12H14C36-12 34-38 18-36C8-34 10-24 17-24M-38 4H30M-44 20H8C28 20 26 42 12 40"
    return cord(gusts, IVORY, 4) + "".join(
        place(props.leaf(SHOOT, 36, 6), x, y, turn=t) for x, y, t in ((-30, -20, 56), (14, 16, 72), (-28, 40, 66))
    )


@technique("skill_tide", WATER)
def tide():
    return within(
        "".join(
            place(props.wave(tone), x, y, 0.72)
            for x, y, tone in ((12, -16, "#8fd0f0"), (-20, 8, "#5fb0e4"), (16, 26, "#3f90d0"))
        )
    )


@technique("skill_mountain_fist", EARTH)
def mountain_fist():
    return place(props.peaks(), 0, -22, 0.8, squash=0.85) + place(fist(), 0, 16, 0.88)


@technique("skill_body", METAL)
def bronze_body():
    d = "M-9-40H9L11-30C30-28 44-22 44 2L42 24H30L27-2L19 38H-19L-27-2L-30 24H-42L-44 2C-44-22-30-28-11-30Z"
    muscles = line("M0-22V30M-25-8Q-12 2 0-6Q12 2 25-8M-11 10H11M-10 20H10M-20-24L-4-21M20-24L4-21", "#5f3410", 1.8)
    return solid(d, "#dc9448", muscles + fill(box(-22, 30, 44, 10), CINNABAR)) + sparkle(-28, -20, 12)


@technique("skill_shadow", PLAIN)
def shadow():
    return fill(
        oval(0, 30, 40, 13) + taper([(-22, 30), (-32, 4), (-22, -22)], 16) + taper([(22, 30), (34, 8), (28, -12)], 14),
        "#14121c",
    ) + place(props.sword("leaf", guard="crescent", fitting="#8a6cc0", knot=None), 2, -6, 0.72, 10)


@technique("skill_swordrain", METAL)
def sword_rain():
    return "".join(
        place(props.sword("straight", IVORY, "bar", knot=None), x, y, size, 196)
        for x, y, size in ((-34, -6, 0.46), (36, 4, 0.46), (-14, -16, 0.5), (22, -16, 0.5), (0, 8, 0.72))
    )


@technique("skill_soul", PLAIN)
def soul_bell():
    return (
        mirrored(cord("M-32-18Q-42 0-34 18M-42-26Q-55 0-44 26", "#c4b0f0", 2.6))
        + orb(4, 32, 7, BRIGHT_GOLD)
        + place(landmarks.bell(BRIGHT_GOLD), 0, 0, 0.8, -10)
    )


@technique("skill_pine_spear", PLANT)
def pine_spear():
    tiers = "".join(
        solid(f"M0 {y - 26}L{w} {y + 6}L{w / 3} {y + 2}L0 {y + 8}L{-w / 3} {y + 2}L{-w} {y + 6}Z", "#6fb868")
        for y, w in ((16, 26), (-2, 20), (-18, 14))
    )
    return place(cord("M0 54V0", WOOD, 6) + tiers + solid("M0-62L7-40L0-33L-7-40Z", IVORY), turn=38)


@technique("skill_sand", EARTH)
def sand():
    falls = "".join(
        stroke([(x + 6, -44 + abs(x) * 0.4), (x - 5, -10), (x + 5, 14), (x - 2, 40)], 12, tone)
        for x, tone in zip(range(-32, 33, 13), ("#f4d890", "#e0b460") * 3)
    )
    return falls + within(solid("M-52 40Q-20 14 4 30Q26 18 52 36V56H-52Z", "#ecc878"))


@technique("skill_ice", WATER)
def ice():
    spike = solid("M0-58L14 24L0 40L-14 24Z", "#cff0fc", fill("M0-58L14 24L0 40Z", "#4a94d0", 0.45))
    return (
        place(spike, -24, -8, 0.5, 42)
        + place(spike, 10, 26, 0.5, 42)
        + place(spike, 0, 0, 1.08, 42)
        + sparkle(22, -26, 12, WHITE)
    )


@technique("skill_redlotus", FIRE)
def red_lotus():
    return place(props.flame(AMBER, "#fff6d0"), 0, -14, 0.86) + place(props.lotus("#f0503c"), 0, 16, 0.92, squash=0.8)


@technique("skill_moon", WATER)
def moon():
    drops = "".join(
        place(props.droplet(ICE), x, y, size) for x, y, size in ((14, -8, 0.2), (34, 2, 0.17), (30, -24, 0.14))
    )
    return glow(0, 0, 44, WHITE, 0.4) + solid("M2-42A41 41 0 1 0 34 26A38 38 0 0 1 2-42Z", "#fbf0c0") + drops


@technique("skill_gale_blade", WIND)
def gale_blade():
    whirl = "".join(
        stroke([(-w, y - 6), (-w * 0.4, y + 5), (w * 0.6, y + 2), (w, y - 12)], 7, "#e4f8ec")
        for y, w in ((-20, 42), (4, 32), (26, 22))
    )
    return place(props.sword("sabre", guard="disc", knot=None), 0, 0, 0.88, 8) + whirl


@technique("skill_bone", PLANT)
def jade_bone():
    return (
        place(props.leaf(SHOOT), 0, 0, turn=-38)
        + place(props.leaf(AMBER, 36), 0, 0, turn=142)
        + place(props.bone("#cff0dc"), 0, 0, 1.2, -40)
    )


@technique("skill_reverse", THUNDER)
def reverse():
    return (
        place(cloud("#b8a8e0", INK), 0, -28, 0.8) + place(props.bolt(), 0, 6, 0.86, 180) + sparkle(14, -32, 15, WHITE)
    )


@technique("skill_star", FIRE)
def falling_stars():
    meteor = fill(taper([(0, 0), (22, -22), (48, -48)], 22), AMBER, 0.9) + solid(star(5, 18, 9), "#ffe88a")
    return within(place(meteor, -24, -16, 0.6) + place(meteor, 22, 24, 0.6) + place(meteor, -12, 16, 1.1))


@technique("skill_river_cut", WATER)
def river_cut():
    return within(mirrored(place(props.wave("#6fc0ec"), 32, 16, 0.62, squash=1.3))) + place(
        props.sword("sabre", IVORY, "disc", knot=None), 0, -2, 0.86, 180
    )


@technique("skill_buddha", METAL, True)
def golden_body():
    return (
        around(stroke([(0, -30), (0, -40), (0, -52)], 5, PALE_GOLD), 16)
        + flat(oval(0, -20, 22), "#fff4c8")
        + place(props.meditator("#f0bc40"), 0, 4, 0.92)
    )


@technique("skill_cause", PLAIN, True)
def cause():
    knot = around(cord("M-7-7C-24-40 24-40 7-7", "#ec4c3c", 4.4), 4, 45) + cord(diamond(0, 0, 13), "#ec4c3c", 4.4)
    return (
        cord("M-50 16Q-34-8-12 0M12 0Q34 8 50-16M0 12V42", "#ec4c3c", 3)
        + place(knot, scale=1.15)
        + orb(0, 0, 6, BRIGHT_GOLD)
    )


@technique("skill_king", THUNDER, True)
def thunder_king():
    return mirrored(place(props.bolt(), -35, 0, 0.56, -14)) + place(props.tablet(word="敕", field="#3f2c70"), scale=0.92)


@technique("skill_mirror", WATER, True)
def water_mirror():
    blossom = around(solid("M0 0C-16-10-10-26 0-22C10-26 16-10 0 0Z", "#f8b4c4", edge=1), 5) + orb(0, 0, 4, BRIGHT_GOLD)
    return (
        solid("M-24 46L-8 28H8L24 46Z", STEEL)
        + solid(oval(0, -6, 38), STEEL)
        + solid(oval(0, -6, 31), "#7fc0e8", line("M-30 12H30M-20 19H20", WHITE, 1.6, 0.7))
        + place(blossom, 0, -9)
    )


@technique("skill_dream", PLANT, True)
def dream():
    pillow = solid(
        "M-38 12Q0 24 38 12L34 40Q0 44-34 40Z",
        "#e8d49c",
        line("M-28 16V42M28 16V42", CINNABAR, 4) + line(spiral(0, 30, 7), WOOD, 1.4),
    )
    return pillow + place(figures.butterfly("#ffd860"), 2, -16, 1.35, 16) + sparkle(-34, -10, 7)


@technique("skill_sun_arrow", FIRE, True)
def sun_arrow():
    arrow = (
        cord("M0 52V-44", IVORY, 3)
        + solid("M0-62L9-40L0-44L-9-40Z", STEEL)
        + flat("M0 34L8 42V56L0 48L-8 56V42Z", PALE_JADE)
    )
    return solid(star(12, 42, 29), AMBER) + orb(0, 0, 25, "#ffd858") + place(arrow, turn=45)


@technique("skill_fate", PLAIN, True)
def fate():
    return (
        place(landmarks.page(), -6, 2, 1.75, -8)
        + line("M4-10C-30-18-32 26-4 24C16 22 18-4-2-14", "#e03828", 4.4)
        + place(props.writing_brush(WOOD, "#e03828"), 26, -16, 0.72, 30)
    )


@technique("skill_gate", EARTH, True)
def gate():
    leaf = solid("M-34-22L-14-14V34L-34 42Z", CINNABAR, line("M-28-10V34M-20-7V32", BRIGHT_GOLD, 3, 1, ".1 10"))
    return (
        fill(box(-30, -22, 60, 60), "#fff8d8")
        + glow(0, 12, 50, "#fff0a0", 1)
        + mirrored(leaf)
        + buildings.roof(-24, 48, 18, buildings.ICON_STYLE)
    )


@technique("skill_void", WIND, True)
def void():
    return (
        orb(0, 0, 38, "#181624")
        + line(oval(0, 0, 40), PALE_JADE, 1.6)
        + fill(brush([(-44, 44), (-3, -3), (44, -44)], 17), ICE, 0.5)
        + fill(brush([(-46, 46), (-3, -3), (46, -46)], 8), WHITE)
        + sparkle(20, -22, 14, WHITE)
    )


@technique("skill_first_stroke", METAL, True)
def first_stroke():
    bristles = "".join(
        taper([(-36, 12 + i * 4), (0, 4 + i * 4), (52 - abs(i) * 5, -22 + i * 5)], 8) for i in range(-3, 4)
    )
    return (
        fill(oval(0, 0, 46), "#fbf0cc", 0.9)
        + fill(bristles + oval(-36, 12, 11, 16) + oval(-22, -16, 3) + oval(14, 26, 2.4), INK)
        + flat(box(14, 20, 13, 13, 2), CINNABAR, 0.4)
    )


@technique("skill_dustfate", PLAIN, True)
def red_dust():
    return (
        place(props.swirl("#e0503c", 7), scale=1.12)
        + place(buildings.hall(buildings.ICON_STYLE, 1), -20, 30, 0.5)
        + place(buildings.hall(buildings.ICON_STYLE), 10, 30, 0.7)
    )

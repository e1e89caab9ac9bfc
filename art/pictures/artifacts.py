"""Icons of the artifacts and the rare materials."""
from studio import buildings, landmarks, props
from studio.paint import cloud, cord, flat, orb, solid, sparkle, sparkles, tassel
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
    VERMILION,
    VIOLET,
    WHITE,
    darker,
)
from studio.svg import around, box, brush, fill, glow, hoop, line, mirrored, oval, place, polar, polygon, spiral
from studio.symbols import trigram_ring
from studio.tiers import item


@item("artifact_dew_gourd")
def dew_gourd():
    return (
        place(props.gourd("#7fb860", BRIGHT_GOLD), 2, 2, 0.94, -22)
        + place(props.droplet(ICE), -38, -14, 0.24)
        + place(props.leaf(LEAF, 26, 9), -10, -34, turn=64)
    )


@item("artifact_tiger_tally")
def tiger_tally():
    d = (
        "M-48-4L-42-18L-36-20L-34-28L-26-22C-10-14 10-22 26-18C44-14 42 4 40 12L44 24H22L24 16L14 12H-10"
        "L-16 24H-40L-30 14L-32 6L-44 8L-38 2Z"
    )
    stripes = "".join(brush([(x, -20), (x + 4, -8), (x, 4)], 4) for x in (-18, -6, 6, 18, 29))
    return place(
        cord("M36-10C52-16 48-38 36-36C28-34 32-26 37-28", BRONZE, 4)
        + solid(d, BRONZE, fill(stripes, PALE_GOLD) + fill(oval(-37, -11, 2.4), INK)),
        0,
        6,
        turn=-8,
    )


@item("artifact_turtle_shell", 2)
def turtle_shell():
    scutes = (
        line(
            "M0-30L12-20V-4L0 4L-12-4V-20ZM0 4V14L12 22M0 14L-12 22"
            "M12-20L28-26M-12-20L-28-26M12-4L32 4M-12-4L-32 4M0-30V-44",
            "#3f3a20",
            1.8,
        )
        + line(oval(0, -6, 28, 35), "#3f3a20", 1.4)
        + line("M16-34L20-18L15-12L22 0", PALE_GOLD, 1.6)
    )
    coins = "".join(place(props.coin(), x, y, 0.32) for x, y in ((-28, 32), (28, 32), (0, 37)))
    return solid(oval(0, -6, 34, 41), "#8f9458", scutes) + coins


@item("artifact_wind_chime", 2)
def wind_chime():
    gusts = line("M-48 10Q-30 4-24 16M-44 24Q-30 20-20 30", PALE_JADE, 2.4)
    return (
        gusts
        + cord("M2 0L8 16", VERMILION, 1.6)
        + place(props.feather(PALE_JADE), 22, 30, 0.44, 90)
        + place(landmarks.bell("#6fa490"), -2, -18, 0.68, -12)
    )


@item("artifact_fire_lamp", 3, VERMILION)
def fire_lamp():
    return (
        solid("M-22 47Q-4 40-5 18H5Q4 40 22 47Z", BRONZE)
        + place(props.flame(), 0, -20, 0.52, squash=1.25)
        + place(props.lotus(BRIGHT_GOLD), 0, 8, 0.74, squash=0.62)
    )


@item("artifact_jade_ruyi", 3, PALE_JADE)
def jade_ruyi():
    jade = "#d4ecd8"
    head = "M0 16C-12 24-30 16-26 2C-34-12-18-24-8-18Q0-28 8-18C18-24 34-12 26 2C30 16 12 24 0 16Z"
    curls = line(spiral(-14, 2, 8, 1.2) + spiral(14, 2, 8, 1.2, 0, False), JADE, 1.4)
    return (
        place(tassel(VERMILION, 26), -36, 34, turn=-80)
        + cord("M-36 34C-10 34-22-4 16-16", jade, 10)
        + solid(oval(-36, 33, 9), jade)
        + place(solid(head, jade, curls) + orb(0, -4, 5, VERMILION), 19, -20, turn=40)
    )


@item("artifact_sword_case", 4, ICE)
def sword_case():
    hilts = "".join(
        place(place(props.sword("slender", guard="bar", knot=None), 0, -32, 0.62, 180), 0, 20, turn=turn)
        for turn in (-40, 40, -20, 20, 0)
    )
    return hilts + solid(
        "M-24-8H24L19 47H-19Z",
        "#7a2c2c",
        line("M-24-5H24M-20 44H20", BRIGHT_GOLD, 6) + place(landmarks.dipper(), 8, 1, 0.38, 84),
    )


@item("artifact_demon_mirror", 4)
def demon_mirror():
    rim = polygon(polar(46, 22.5 + 45 * i) for i in range(8))
    return (
        solid(rim, BRONZE)
        + trigram_ring(34, PALE_GOLD, 0.95)
        + flat(oval(0, 0, 26), BRIGHT_GOLD)
        + solid(oval(0, 0, 22), "#cfe8ec", line("M-20 14L14-22M-8 20L22-12", WHITE, 5, 0.8))
        + sparkle(-12, -12, 12, WHITE)
    )


@item("artifact_thunder_seal", 5, VIOLET)
def thunder_seal():
    knob = solid(
        "M-16-10C-24-26-16-42-2-40Q6-48 14-40L22-36L14-30Q22-18 16-10Z",
        BRIGHT_GOLD,
        line(spiral(-6, -24, 8), "#8a6424", 1.4) + fill(oval(10, -38, 1.6), INK),
    )
    return (
        solid(
            "M-34-4L-20-18H38V26L26 42H-34Z",
            "#7c54b4",
            fill("M-34-4L-20-18H38L26-4Z", WHITE, 0.3)
            + fill("M26-4L38-18V26L26 42Z", INK, 0.3)
            + line(box(-29, 1, 50, 36), PALE_GOLD, 1.4),
        )
        + knob
        + place(props.bolt(), -4, 19, 0.32)
    )


@item("artifact_willow_vase", 5, PALE_JADE)
def willow_vase():
    leaves = "".join(
        place(props.leaf(LEAF, 20, 4), x, y, turn=turn)
        for x, y, turn in (
            (0, -40, -30),
            (10, -44, 70),
            (22, -42, 160),
            (30, -36, 110),
            (35, -24, 190),
            (38, -14, 150),
            (39, -2, 185),
        )
    )
    return (
        cord("M-8-18C-6-54 40-56 39 0", LEAF, 1.4)
        + leaves
        + place(props.vase("#f6f6f0", place(cloud(ICE, AZURE), 0, 14, 0.34)), -8, 10, 0.84)
    )


@item("artifact_tide_pearl", 6, "#5fb4e8")
def tide_pearl():
    return mirrored(place(props.wave("#3a84c0"), -24, 22, 0.56)) + orb(
        0, -12, 27, "#58b8ec", line(spiral(2, -8, 18, 1.5, 200), WHITE, 2, 0.7)
    )


@item("artifact_pagoda", 6)
def pagoda():
    gilded = buildings.Style(roof="#eab840", timber="#b8742c", stone="#e8d090", light="#8fe8d8", edge=1.4)
    return place(buildings.pagoda(gilded, 4), 0, 47, 0.82)


@item("artifact_land_scroll", 7, PALE_JADE)
def land_scroll():
    painting = orb(18, -14, 6, VERMILION) + place(props.peaks(), -10, 4, 0.5) + place(props.peaks(), 16, 12, 0.34)
    return place(props.scroll(painting, CINNABAR), scale=0.92, turn=-12) + place(cloud(), 14, 34, 0.5)


@item("artifact_amber_heart", 7, AMBER)
def amber_heart():
    cicada = fill(oval(0, 2, 7, 18) + oval(0, -14, 10, 6), "#5f3410") + mirrored(
        fill("M-2-8C-20-6-20 22-12 30C-4 22 0 6-2-8Z", PALE_GOLD, 0.6)
        + line("M-2-8C-20-6-20 22-12 30C-4 22 0 6-2-8L-12 26", "#5f3410", 1)
        + fill(oval(-9, -17, 3), "#3f2008")
    )
    return solid(
        "M2-45C24-40 38-14 36 12C34 36 16 46-2 45C-26 44-38 26-35 4C-32-18-18-42 2-45Z",
        "#f0a428",
        glow(0, 4, 36, "#fff0a0", 1) + cicada + fill(brush([(-6, -38), (-22, -18), (-28, 6)], 6), WHITE, 0.75),
    )


@item("naji_jade", 3, PALE_JADE)
def breakthrough_jade():
    grain = around(line(spiral(0, -26, 6, 1.2), darker(JADE, 0.1), 1.4), 8)
    return place(
        solid(hoop(0, 0, 39, 13), "#7fd0a8", grain)
        + cord("M0-12V-46M0 12V38", VERMILION)
        + orb(0, -42, 4, BRIGHT_GOLD)
        + place(tassel(VERMILION, 18), 0, 38),
        0,
        -2,
        turn=28,
    )


@item("naji_essence", 3, VIOLET)
def essence():
    return props.flame("#9a78e0", "#f4ecff") + place(props.paw(IVORY), 0, 16, 0.38)


@item("naji_artifact_sand", 3)
def artifact_sand():
    grains = "".join(sparkle(x, y, 3.4, WHITE) for x, y in ((-14, 0), (4, -14), (16, 2), (0, 4)))
    return (
        solid("M-38 12C-20 0-12-28 0-28C12-28 20 0 38 12Z", "#f2c858", grains)
        + props.bowl("#4a4c8c", line("M-40 18Q0 30 40 18", BRIGHT_GOLD, 2, 1, "5 4"))
        + sparkles(2, 5, BRIGHT_GOLD, 40)
    )

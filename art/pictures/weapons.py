"""Weapon icons. Each is drawn upright and laid along the diagonal."""
from studio import props
from studio.paint import cloud, cord, flat, orb, solid, sparkle, tassel
from studio.palette import (
    AMBER,
    AZURE,
    BONE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    ICE,
    INK,
    IRON,
    IVORY,
    JADE,
    NIGHT,
    STEEL,
    VERMILION,
    VIOLET,
    WHITE,
    WOOD,
)
from studio.svg import box, brush, fill, line, mirrored, oval, place, polar, polygon
from studio.symbols import taiji
from studio.tiers import item


def slanted(weapon, scale=0.95):
    return place(weapon, 0, 0, scale, 42)


@item("eq_wood_sword")
def wood_sword():
    return slanted(props.sword("straight", "#d9a06a", "bar", WOOD))


@item("eq_stone_axe")
def stone_axe():
    head = solid(
        "M10-46L-10-46L-34-58Q-48-34-34-10L-10-22L10-24Z", "#6fa48c", line("M-31-54Q-41-34-31-14", WHITE, 2, 0.6)
    )
    return place(
        solid(box(-4.5, -56, 9, 110, 4), WOOD) + head + cord("M-7-47L7-22M7-47L-7-22", BONE, 2.4), 6, 4, 0.92, 36
    )


@item("eq_iron_sabre", 2)
def iron_sabre():
    return slanted(props.sword("sabre", STEEL, "disc", BRONZE, knot=AZURE))


@item("eq_cloud_fan", 2)
def cloud_fan():
    leaf = polygon([polar(62 + i % 2 * 2, -56 + i * 8) for i in range(15)] + [polar(22, 56 - i * 8) for i in range(15)])
    ribs = "".join("M0 0L{:.1f} {:.1f}".format(*polar(62, angle)) for angle in range(-56, 57, 16))
    painting = line(ribs, AZURE, 5, 0.12) + place(cloud(ICE, AZURE), -2, -42, 0.56)
    return place(
        cord(ribs, WOOD, 1.6) + solid(leaf, IVORY, painting) + place(tassel(AZURE, 18), turn=-20) + orb(0, 0, 3, JADE),
        0,
        26,
        0.94,
        8,
    )


@item("eq_maple_bow", 3, VERMILION)
def maple_bow():
    limb = "M-56 12Q-50 16-44 4C-34-20-14-22 0-14"
    arrow = (
        cord("M0 40V-44", WOOD, 2)
        + solid("M0-58L7-42L0-45L-7-42Z", STEEL)
        + flat("M0 30L6 38V48L0 42L-6 48V38Z", IVORY)
    )
    return slanted(
        line("M-50 13L0 36L50 13", INK, 1.2)
        + mirrored(cord(limb, CINNABAR, 6))
        + arrow
        + place(props.maple_leaf(AMBER), 0, -14, 0.5)
    )


@item("eq_marsh_trident", 3, AZURE)
def marsh_trident():
    side = "M0-22C-22-22-22-38-18-48L-24-46L-16-62L-10-46L-13-47C-14-36-12-30 0-30Z"
    head = mirrored(solid(side, "#46566c", edge=1.3)) + solid("M0-68L7-50L3-52V-24H-3V-52L-7-50Z", "#46566c", edge=1.3)
    return place(props.wave(), 14, 20, 0.62) + slanted(props.spear(head + orb(0, -25, 5, ICE), "#2c3444"))


@item("eq_flame_spear", 4, VERMILION)
def flame_spear():
    head = place(props.flame(), 0, -18, 0.46, 180) + solid(
        "M0-70L10-44L3-32H-3L-10-44Z", STEEL, line("M0-66V-32", IRON, 1.2)
    )
    return slanted(props.spear(head + flat(box(-6, -35, 12, 5, 2), BRIGHT_GOLD), CINNABAR))


@item("eq_hidden_edge", 4, ICE)
def hidden_edge():
    scabbard = solid(
        "M0-68L14-58V-10H-14V-58Z", "#5a3430", line("M-14-14H14M-14-36H14M-14-56L0-50L14-56", BRIGHT_GOLD, 4)
    )
    return slanted(props.sword("broad", IRON, "crescent", BRONZE, JADE, JADE) + scabbard + sparkle(9, 2, 11, WHITE))


@item("eq_thunder_hammer", 5, VIOLET)
def thunder_hammer():
    drum = solid(
        "M-26-54Q0-64 26-54V-20Q0-10-26-20Z", "#7a4ea8", line("M-20-54V-18M20-54V-18", BRIGHT_GOLD, 3, 1, ".1 6")
    )
    head = drum + mirrored(solid(box(-32, -56, 8, 38, 4), BONE)) + place(props.bolt(), 0, -37, 0.32)
    return (
        place(props.bolt("#d4b8ff"), -30, 4, 0.34, -20)
        + place(props.bolt("#d4b8ff"), 26, 28, 0.3)
        + slanted(props.spear(head), 0.88)
    )


@item("eq_soul_staff", 5, AZURE)
def soul_staff():
    loops = mirrored(
        cord("M0-24C-30-26-28-56 0-62", BRIGHT_GOLD, 3.4) + cord(oval(-22, -30, 5.5) + oval(-12, -21, 5.5), BRONZE, 1.6)
    )
    return slanted(
        props.spear(loops + place(props.flame(AZURE, WHITE), 0, -42, 0.3) + orb(0, -64, 4, BRIGHT_GOLD), BRONZE)
    )


@item("eq_whale_halberd", 6, "#5fc0d0")
def whale_halberd():
    crescent = solid("M-26-62Q-8-38-26-12Q-2-22-10-32H0V-42H-10Q-2-54-26-62Z", BONE, edge=1.3)
    head = crescent + place(crescent, 0, -14, 0.62, flip=True) + solid("M0-72L7-50L3-24H-3L-7-50Z", IVORY, edge=1.3)
    return slanted(
        props.spear(place(tassel("#3fa0b8", 30), 0, -24, turn=-42) + head + orb(0, -36, 4.6, AZURE), "#2c5068")
    )


@item("eq_star_whisk", 6, "#8c9cf0")
def star_whisk():
    strands = "M-6-34C10-56 44-44 42-8C42 14 36 30 48 44C30 42 24 34 20 22L16 36C4 14 18-14 4-26Z"
    stars = "".join(sparkle(x, y, size) for x, y, size in ((20, -32, 6), (30, -12, 5), (22, 6, 6), (32, 26, 5)))
    return (
        solid(strands, "#8a94e0", line("M0-36C36-50 28 0 38 38M2-32C26-30 16 0 22 24", WHITE, 1.2, 0.7) + stars)
        + cord("M-38 42L-4-30", NIGHT, 6)
        + orb(-3, -31, 7, BRIGHT_GOLD)
        + orb(-38, 42, 5, BRIGHT_GOLD)
        + place(taiji(7), -22, 8)
    )


@item("eq_amber_brush", 7, AMBER)
def amber_brush():
    stroke = fill(brush([(-40, 34), (-10, 44), (24, 36), (46, 18)], 9), "#d9962b")
    return stroke + place(
        props.writing_brush(AMBER, "#e8ac30") + solid(box(-7, 12, 14, 8, 3), BRIGHT_GOLD) + orb(0, -48, 6, VERMILION),
        2,
        -4,
        1.16,
        42,
        squash=0.92,
    )


@item("eq_void_blade", 7, "#a08ce8")
def void_blade():
    d = "M8-70V24H-8V-48Z"
    blade = line(d, WHITE, 9, 0.5) + solid(d, "#22202e", line("M-6 24V-47L8-66", WHITE, 3))
    return slanted(
        blade
        + solid(box(-4.5, 26, 9, 22), IVORY, line("M0 26V48", INK, 9, 0.8, ".1 5"))
        + solid(box(-12, 22, 24, 6, 2), STEEL)
        + cord(oval(0, 56, 8), STEEL, 3.4)
    )

"""Armour icons, cut from a few patterns and trimmed to differ in outline."""
from studio import landmarks, props
from studio.paint import cloud, cord, flat, orb, solid
from studio.palette import (
    AZURE,
    BONE,
    BRIGHT_GOLD,
    CINNABAR,
    ICE,
    INK,
    IRON,
    IVORY,
    JADE,
    NIGHT,
    PALE_GOLD,
    STEEL,
    VERMILION,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from studio.svg import box, brush, fill, line, mirrored, oval, place, spiral
from studio.tiers import item

SLEEVES = {
    "short": "M-14-34L-30-28L-46-4L-32 4L-20-12Z",
    "long": "M-14-36L-28-30L-46 16L-33 20L-18-12Z",
    "wide": "M-12-38L-26-32L-48-6C-52 10-46 26-36 30C-30 16-24 4-16-8Z",
    "flowing": "M-12-38L-24-32C-34-20-50-20-50-4C-50 14-38 20-44 38C-26 28-28 4-14-10Z",
}
TUNIC = "M-10-37L-22-32L-21 4L-27 34Q0 40 27 34L21 4L22-32L10-37Z"
GOWN = "M-9-41L-20-35L-15-4C-20 14-24 30-31 43Q0 50 31 43C24 30 20 14 15-4L20-35L9-41Z"
CUIRASS = "M-11-38Q0-28 11-38L24-34Q20-16 28-10L21 14H-21L-28-10Q-20-16-24-34Z"


def robe(colour, trim, sleeve, cut=GOWN, pattern="", sash=None):
    cuffs = line("M-50-8L-36 32", trim, 7) if sleeve == "wide" else ""
    collar = fill("M-9-41H9L0-27Z", darker(colour, 0.5)) + cord("M-9-38L1-23M9-38L-9-10", trim, 4)
    belt = solid(box(-18, -8, 36, 8, 2), sash or trim, edge=1.1) + cord(
        "M1 0Q6 14 3 26M-2 0Q-6 10-6 18", sash or trim, 2.4
    )
    return (
        mirrored(solid(SLEEVES[sleeve], colour, cuffs))
        + solid(cut, colour, pattern + line("M-32 42Q0 49 32 42", trim, 6))
        + collar
        + belt
    )


def scales(colour):
    return line(
        "".join(f"M{x + y // 7 % 2 * 4} {y}q4 8 8 0" for y in range(-35, 49, 7) for x in range(-36, 36, 8)),
        lighter(colour, 0.5),
        1,
    )


def plate(colour, trim, shoulder="", pattern=None, boss=""):
    pattern = scales(colour) if pattern is None else pattern
    skirt = solid("M-21 12H-1L-4 44L-32 37Z", colour, pattern + line("M-33 36L-3 43", trim, 6))
    apron = solid("M-10 12H10L12 38L0 48L-12 38Z", trim, line("M0 20V40", colour, 3))
    return (
        mirrored(skirt)
        + apron
        + solid(CUIRASS, colour, pattern + line("M-11-38Q0-27 11-38", trim, 7))
        + solid(box(-23, 8, 46, 9, 3), trim)
        + mirrored(shoulder)
        + boss
    )


@item("armor_cloth")
def cloth():
    patches = "".join(
        fill(box(x, y, 12, 11), tone) + line(box(x, y, 12, 11), INK, 0.9, 0.7, "1.5 2.5")
        for x, y, tone in ((9, 16, "#8a9ca4"), (-21, 10, "#a87c54"))
    )
    return place(robe("#c9b48c", "#9a8058", "short", TUNIC, patches, BONE), 0, 2, 1.06)


@item("armor_stone_vest")
def stone_vest():
    stitches = line("M-18-30V12M18-30V12", BONE, 1.2, 0.8, "2 3")
    return place(
        solid(CUIRASS, WOOD, stitches)
        + solid(box(-23, 10, 46, 10, 3), darker(WOOD, 0.3))
        + solid(oval(0, -10, 13), "#6fa48c", line(spiral(0, -10, 9), IVORY, 1.2)),
        0,
        12,
        1.4,
    )


@item("armor_hide", 2)
def hide():
    def fur(*spots):
        return flat("".join(oval(x, y, 6.5) for x, y in spots), BONE)

    stripes = mirrored(
        fill(brush([(-24, 10), (-16, 14), (-8, 12)], 4) + brush([(-26, 20), (-18, 24), (-8, 22)], 4), INK, 0.5)
    )
    return (
        robe("#8f5c38", "#5f3c24", "long", TUNIC, stripes)
        + fur(*((x, 36) for x in range(-24, 25, 8)))
        + fur((-18, -36), (-12, -31), (-6, -25), (0, -20), (6, -25), (12, -31), (18, -36))
        + mirrored(fur((-43, 18), (-36, 21)))
    )


@item("armor_cloud_robe", 2)
def cloud_robe():
    scarf = mirrored(cord("M0-47C-30-50-44-36-36-18S-52 20-44 42", IVORY, 3))
    return scarf + robe("#8fc4e8", IVORY, "long", pattern=place(cloud(IVORY, AZURE), 2, 28, 0.44), sash=AZURE)


@item("armor_rattan", 3)
def rattan():
    weave = line("".join(f"M{x} -50l90 100M{-x} -50l-90 100" for x in range(-130, 40, 8)), "#8a6424", 1.1)
    return plate("#dcb858", WOOD, solid("M-20-36Q-40-36-42-16L-26-14Z", "#dcb858", weave), weave)


@item("armor_marsh_scale", 3, AZURE)
def marsh_scale():
    fin = solid("M-18-34L-32-46L-33-37L-45-38L-40-29L-49-24L-28-20Z", "#5fb4c4")
    return robe("#3a4c94", "#5fb4c4", "long", pattern=scales("#3a4c94")) + mirrored(fin)


@item("armor_fire_cloak", 4, VERMILION)
def fire_cloak():
    d = "M-12-34C-30-28-34 6-46 36Q0 46 46 36C34 6 30-28 12-34Z"
    hem = "".join(place(props.flame(), x, 30, 0.34, x * 0.5) for x in (-36, -20, 20, 36))
    return (
        solid(d, IVORY, fill("M0-28L-14 44H14Z", CINNABAR) + line("M-16-20L-28 30M16-20L28 30", WOOD, 1, 0.5))
        + solid("M0-24L-22-32L-16-47Q0-40 16-47L22-32Z", IVORY, fill("M0-28L-11-42H11Z", CINNABAR))
        + orb(0, -24, 5, BRIGHT_GOLD)
        + hem
    )


@item("armor_sheath_mail", 4, ICE)
def sheath_mail():
    blades = "".join(
        place(solid("M0-5L-24-5L-34 0L-24 5L0 5Z", STEEL, line("M0 0H-30", IRON, 1), 1.2), -17, -30, turn=turn)
        for turn in (-34, -4, 26)
    )
    return robe("#7a848e", NIGHT, "long", sash=CINNABAR) + mirrored(blades + orb(-18, -30, 5, BRIGHT_GOLD))


@item("armor_frost_plate", 5, "#6fc0e8")
def frost_plate():
    icicles = (
        place(props.crystal(ICE, 6, 18), -40, -30, turn=-55)
        + place(props.crystal(ICE, 6, 18), -30, -36, turn=-20)
        + solid("M-18-34Q-42-34-42-10L-24-14Z", "#dff2f8")
    )
    return plate("#7fb8dc", "#e8f6fa", icicles, boss=place(props.snowflake(WHITE), 0, -11, 0.3))


@item("armor_soul_kasaya", 5, VERMILION)
def soul_kasaya():
    patchwork = line("".join(f"M-40 {y}H40" for y in range(-28, 44, 12)) + "M-12-40V44M12-40V44", BRIGHT_GOLD, 1.1)
    charms = mirrored(place(props.talisman(), -38, 30, 0.34, 8) + place(props.talisman(), -17, 18, 0.32, 6))
    return robe("#8a2830", BRIGHT_GOLD, "wide", pattern=patchwork, sash=NIGHT) + charms


@item("armor_mermaid_silk", 6, "#5fd0c0")
def mermaid_silk():
    train = solid("M-16 10C-24 30-36 36-44 46Q-20 50 0 42Q20 50 44 46C36 36 24 30 16 10Z", "#9fe4d8")
    pearls = "".join(orb(x, -14 - x * x / 18, 2.8, WHITE) for x in range(-18, 19, 6))
    return train + robe("#48b8b0", "#d4f6ee", "flowing", pattern=scales("#48b8b0"), sash="#f0a8b4") + pearls


@item("armor_star_robe", 6, "#8c9cf0")
def star_robe():
    return (
        robe("#2c3478", PALE_GOLD, "wide", sash="#8a68c8")
        + place(landmarks.dipper(), -27, 16, 0.5)
        + mirrored(flat("M-34-14A8 8 0 1 0-28 0A7 7 0 0 1-34-14Z", PALE_GOLD, 0.4))
    )


@item("armor_gate_plate", 7)
def gate_plate():
    cape = solid("M-24-32L-46 42Q0 50 46 42L24-32Z", CINNABAR)
    mane = flat(
        "".join(oval(-33 + dx, -26 + dy, 6) for dx, dy in ((-10, 0), (-7, -9), (2, -11), (9, -4), (-7, 9), (4, 10))),
        "#c9862c",
    )
    lion = (
        mane
        + solid(oval(-33, -26, 9.5), BRIGHT_GOLD)
        + line("M-39-31l4 2M-27-31l-4 2M-33-26v1", INK, 1.8)
        + flat("M-38-23H-28L-30-18H-36Z", CINNABAR, 0.5)
    )
    return cape + plate("#e6b440", PALE_GOLD, lion, boss=flat(oval(0, -11, 11), PALE_GOLD) + orb(0, -11, 7, JADE))


@item("armor_void_robe", 7, "#a08ce8")
def void_robe():
    return (
        line(oval(0, -6, 38), "#1c1a2a", 10)
        + line(oval(0, -6, 32), WHITE, 1.2)
        + robe("#f8f6f4", "#cfc8e8", "flowing", sash="#1c1a2a")
    )

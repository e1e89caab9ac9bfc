"""Icons of the top bar, the navigation, the modes and the battle; the logo and the result seals."""

from pictures.controls import medallion
from studio import buildings, landmarks, props
from studio.buildings import ICON_STYLE
from studio.paint import GILT, cloud, cord, flat, orb, rays, solid, sparkle, sparkles, tassel
from studio.palette import (
    AMBER,
    AZURE,
    BONE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    DEEP_JADE,
    GOLD,
    INK,
    IRON,
    IVORY,
    JADE,
    LEAF,
    PALE_GOLD,
    PALE_JADE,
    ROSE,
    STONE,
    VERMILION,
    VIOLET,
    WHITE,
    WOOD,
    darker,
)
from studio.registry import icon
from studio.svg import (
    around,
    box,
    brush,
    clipped,
    fill,
    glow,
    line,
    linear,
    mirrored,
    oval,
    place,
    polar,
    polygon,
    spiral,
    star,
    text,
)
from studio.symbols import taiji, trigram_ring


def on_cloud(body):
    return body + place(cloud(), -18, 38, 0.56, flip=True) + place(cloud(), 22, 40, 0.5)


@icon("Icons/nav_adventure")
def adventure():
    return on_cloud(orb(-26, -28, 13, VERMILION) + props.peaks() + place(props.sword(), 12, -4, 0.74, 38))


@icon("Icons/nav_cultivate")
def cultivate():
    return (
        glow(0, -8, 46, PALE_GOLD)
        + cord(oval(0, -10, 36), BRIGHT_GOLD, 2)
        + place(props.lotus(PALE_JADE), 0, 22, 1, squash=0.62)
        + place(props.meditator(), 0, -4, 0.88)
    )


@icon("Icons/nav_fellows")
def fellows():
    ear = solid("M-10-20Q-20-40-38-47Q-46-22-32 0Z", IVORY, fill("M-19-18Q-24-32-35-38Q-38-22-30-8Z", ROSE))
    face = (
        "M0-26C20-26 34-14 36 0L48 8L38 12L44 22Q22 24 10 38Q0 48-10 38Q-22 24-44 22L-38 12L-48 8L-36 0"
        "C-34-14-20-26 0-26Z"
    )
    half = (
        fill(brush([(-33, -3), (-21, 3), (-9, 14)], 8), VERMILION)
        + fill("M-28 2Q-16 2-10 14Q-24 15-28 2Z", INK)
        + fill(oval(-18, 7, 1.8), WHITE)
        + fill(brush([(-34, 15), (-26, 18), (-19, 23)], 3), VERMILION)
    )
    return mirrored(ear) + solid(
        face,
        IVORY,
        mirrored(half) + fill("M-5 33H5L0 40Z", INK) + fill("M0-20C9-10 5-4 0 2C-5-4-9-10 0-20Z", VERMILION),
    )


@icon("Icons/nav_cave")
def cave():
    rock = "M-48 38L-44 0L-32-16L-24-38L-8-47L6-34L22-40L36-18L46 2L48 38Z"
    creases = line("M-24-38L-22-18M6-34L2-22M36-18L30-2M-44 0L-34 10", "#23443e", 1.5)
    door = flat("M-17 38V12A17 17 0 0 1 17 12V38Z", "#f8d67c") + line("M0-4V38M-17 16H17", CINNABAR, 2.4)
    return on_cloud(
        solid(rock, "#5b9887", creases + door) + buildings.roof(-4, 34, 14, buildings.Style("#c9553c", edge=1.2))
    )


@icon("Icons/nav_market")
def market():
    return (
        place(buildings.stall(CINNABAR, ICON_STYLE), 0, 28, 1.06, squash=1.25)
        + place(props.coin(), 28, 30, 0.42)
        + place(props.ingot(), -20, 35, 0.5)
    )


icon("Icons/stone", "Art/Items/naji_stone")(lambda: props.crystals("#5fcbc0"))
icon("Icons/stamina")(lambda: place(props.gourd(), turn=12))
icon("Icons/token", "Art/Items/naji_token")(
    lambda: place(place(tassel(VERMILION, 26), 22, -22, turn=-40) + props.tablet(word="契", field="#6b4a9c"), turn=-10)
)
icon("Icons/herb", "Art/Items/naji_herb", "Art/IconHerb")(props.herb)
icon("Icons/ore", "Art/Items/naji_ore", "Art/IconOre")(props.ore)
icon("Icons/cultivation")(lambda: glow(0, 0, 52, PALE_GOLD) + props.swirl("#58b9a2") + orb(0, 0, 15, BRIGHT_GOLD))
icon("Icons/story")(lambda: place(props.book(), -4, 0, 0.98, -8) + place(props.writing_brush(), 28, 4, 0.9, 22))
icon("Icons/ring", "Art/IconRing")(lambda: place(props.ring(), turn=16) + sparkle(32, -36, 9))
icon("Icons/power")(lambda: place(props.flame(), 0, -2, 1.02) + props.crossed(props.sword(knot=None), 0.82))
icon("Icons/attack", "Art/IconSword")(lambda: place(props.sword(gem=JADE), 2, -2, 0.94, 45))
icon("Icons/defense")(props.shield)
icon("Icons/chest", "Art/IconTreasure")(props.chest)
icon("Icons/chest_open")(lambda: props.chest(opened=True))
icon("Art/IconScroll")(lambda: place(props.scroll(), scale=0.95, turn=-8))
icon("Art/IconBeast")(lambda: props.paw("#b9763f"))
icon("Icons/clue")(
    lambda: place(props.talisman(IVORY, INK), -10, 0, 0.92, -16) + place(props.coin(BRONZE), 22, 22, 0.52)
)
icon("Icons/reputation")(lambda: place(props.tablet(PALE_JADE, "誉", JADE), turn=8))
icon("Icons/funds")(lambda: place(props.coin(), -18, -16, 0.62) + place(props.ingot(), 2, 16, 0.98))
icon("Icons/supplies")(lambda: props.pouch("#b99458"))
icon("Icons/prestige")(
    lambda: clipped(place(buildings.banner(CINNABAR, ICON_STYLE), -30, 112, 1.62), box(-54, -54, 108, 102))
)
icon("Icons/sect", "Art/SectRelease/nav_sect")(
    lambda: on_cloud(place(props.peaks(), 0, -8, 0.92) + place(buildings.gateway(ICON_STYLE), 0, 40, 0.94))
)
icon("Icons/tower")(lambda: on_cloud(glow(0, -6, 50, PALE_GOLD) + place(buildings.pagoda(ICON_STYLE, 3), 0, 44, 0.98)))
icon("Icons/forge", "Art/System/facility_forge")(props.smithing)
icon("Icons/alchemy", "Art/System/facility_alchemy")(
    lambda: place(props.flame(), 0, 30, 0.5, squash=0.8)
    + place(props.cauldron(), 0, -2)
    + place(cloud(), 24, -42, 0.36)
)
icon("Icons/boss")(props.demon_mask)
icon("Icons/health")(lambda: props.droplet("#d8483c"))
icon("Icons/speed")(lambda: props.feather(PALE_JADE))


@icon("Icons/time")
def incense():
    smoke = fill(brush([(0, -16), (-9, -27), (8, -36), (-2, -50)], 7), STONE)
    return (
        place(props.cauldron(lid=False), 0, 18, 0.68) + smoke + cord("M0 5V-16", CINNABAR, 2) + orb(0, -16, 2.6, AMBER)
    )


@icon("Icons/materials")
def materials():
    def log(x, y):
        return (
            solid(box(x, y - 13, 46, 26, 12), WOOD)
            + solid(oval(x + 6, y, 13), "#e2bf84")
            + line(spiral(x + 6, y, 9, 2), WOOD, 1.2)
        )

    return log(-2, 22) + log(-36, 24) + log(-22, -4) + place(props.ore(STONE, BONE), 24, -22, 0.46)


@icon("Icons/daily")
def daily():
    slips = "".join(
        solid(
            box(-42 + 14 * i, -38 + i % 2 * 2, 13, 74, 3),
            "#dcbc74",
            line(f"M{-35.5 + 14 * i}-16V16", INK, 2.6, 0.6, "4 5"),
            1.2,
        )
        for i in range(6)
    )
    return (
        slips
        + cord("M-44-25H44M-44 26H44", CINNABAR, 2)
        + place(medallion(JADE), 26, 26, 0.46)
        + line("M15 26L23 35L38 17", IVORY, 5)
    )


@icon("Icons/settings")
def settings():
    teeth = polygon(
        polar(radius, 45 * tooth + offset)
        for tooth in range(8)
        for radius, offset in ((37, -15), (48, -9), (48, 9), (37, 15))
    )
    return solid(teeth, BRIGHT_GOLD) + flat(oval(0, 0, 28), JADE) + taiji(21, DEEP_JADE)


@icon("Icons/music")
def music():
    """A lute."""
    body = "M-4-40H4C6-14 28 2 28 26C28 54-28 54-28 26C-28 2-6-14-4-40Z"
    frets = line("M-8-18H8M-9-10H9M-10-2H10M-11 6H11", IVORY, 2) + fill(box(-11, 30, 22, 6, 2), darker(WOOD))
    pegs = cord("M-12-48L12-42M-12-39L12-34", IVORY, 2.4)
    strings = line("M-2-40L-6 32M0-40V32M2-40L6 32", INK, 0.7)
    return place(pegs + solid(body, "#d9a060", frets) + solid(box(-6, -58, 12, 20, 5), CINNABAR) + strings, turn=36)


@icon("Icons/sound")
def sound():
    ringing = mirrored(cord("M-34-24Q-46-6-41 12", PALE_JADE, 3.4))
    return ringing + orb(3, 38, 8, VERMILION) + place(landmarks.bell(BRIGHT_GOLD), 0, 0, 0.92)


@icon("Icons/notice")
def notice():
    ribs = line(oval(0, -4, 12, 28) + oval(0, -4, 25, 28), darker(VERMILION), 1.2)
    frame = (
        cord("M0-48V-36", BRIGHT_GOLD)
        + place(tassel(VERMILION, 20), 0, 28)
        + solid(box(-14, -38, 28, 68, 3), BRIGHT_GOLD)
    )
    return frame + solid(oval(0, -4, 36, 28), VERMILION, glow(0, -2, 28, PALE_GOLD) + ribs)


@icon("Icons/community")
def community():
    def bubble(colour, dots):
        return solid(
            "M-16 22C-44 18-44-26-2-26C42-26 42 22 0 23L-22 35Z", colour, line("M-15-1H16", dots, 7, 1, ".1 14")
        )

    return place(bubble(PALE_JADE, JADE), 13, -18, 0.92, flip=True) + place(bubble(IVORY, CINNABAR), -10, 12)


@icon("Icons/divination")
def divination():
    plate = polygon(polar(50, 22.5 + 45 * i) for i in range(8))
    return (
        solid(plate, BRIGHT_GOLD)
        + place(flat(plate, "#33406e"), scale=0.88)
        + trigram_ring(31, PALE_GOLD, 1.15)
        + flat(oval(0, 0, 21), BRIGHT_GOLD)
        + taiji(18)
    )


@icon("Icons/secret_realm")
def secret_realm():
    return on_cloud(
        solid(oval(0, -4, 44), STONE, line(oval(0, -4, 39), PALE_GOLD, 2.4, 1, "1 7"))
        + flat(oval(0, -4, 33), "#33265e")
        + place(props.swirl("#a47be0"), 0, -4, 0.72)
        + glow(0, -4, 18, WHITE, 1)
    )


@icon("Icons/mortal_journey")
def mortal_journey():
    ribs = line("".join(f"M0-34L{x} 6" for x in (-36, -18, 0, 18, 36)), darker(VERMILION), 1.1)
    blossoms = "".join(
        place(around(fill(oval(0, -3, 2.4), IVORY), 5), x, y) for x, y in ((-20, -12), (8, -20), (24, -6))
    )
    umbrella = cord("M0-42V50", WOOD, 3.4) + solid(
        "M-50 0Q-30-32 0-35Q30-32 50 0Q0 14-50 0Z", VERMILION, ribs + blossoms
    )
    return place(buildings.bridge(ICON_STYLE), 0, 40, 0.68) + place(umbrella, -2, -8, 0.92, -22)


@icon("Icons/treasure_map")
def treasure_map():
    d = "M-46-30L-16-40L14-30L46-40V30L14 40L-16 30L-46 40Z"
    marks = (
        fill("M-16-40L14-30V40L-16 30Z", WOOD, 0.16)
        + place(props.peaks(), -24, -12, 0.32)
        + line("M-34 24C-14 8 0 30 8 10S16-8 24-10", CINNABAR, 2.6, 1, "3 5")
        + line("M22-24L36-10M36-24L22-10", CINNABAR, 4.4)
    )
    return solid(d, "#efd9a2", marks) + place(props.chest(), 26, 30, 0.46)


@icon("Art/IconPill")
def pill():
    return (
        glow(0, 0, 52, PALE_GOLD)
        + orb(0, -4, 32, VERMILION, line(spiral(4, 0, 20, 1.6, 240), PALE_GOLD, 3))
        + place(cloud(), 0, 32, 0.8)
    )


@icon("Art/RewardChest", size=384)
def reward_chest():
    return (
        rays(54, "#f3c24e")
        + glow(0, 0, 46, PALE_GOLD)
        + place(props.chest(opened=True), 0, 4, 0.74)
        + sparkles(3, 7, BRIGHT_GOLD)
    )


def badge(colour, emblem, scale=0.66):
    return medallion(darker(colour, 0.35)) + place(emblem, scale=scale)


def stunned():
    return cord(spiral(0, 6, 34, 2.2), PALE_GOLD, 5) + "".join(
        place(flat(star(5, 15, 7), "#ffd84e"), x, y) for x, y in ((-32, -26), (32, -20), (22, 36))
    )


BADGES = {
    "element_metal": (GOLD, lambda: place(props.ingot(), 0, 4, 1.1)),
    "element_wood": (
        LEAF,
        lambda: place(props.leaf("#8fd070", 70, 24), 0, 40, turn=-26)
        + place(props.leaf("#b4e08a", 76, 24), -2, 42, turn=24),
    ),
    "element_water": (AZURE, lambda: props.droplet("#74c0f0")),
    "element_fire": (CINNABAR, lambda: props.flame("#f0703c")),
    "element_earth": (
        WOOD,
        lambda: place(
            solid(
                "M-48 32L-26-12L-14 2L4-40L26-4L32-12L48 32Z",
                "#dfb36a",
                line("M4-40L0-8L10 8L2 32M-26-12L-24 14", WOOD, 2.4),
            ),
            0,
            -4,
        ),
    ),
    "element_thunder": (VIOLET, props.bolt),
    "status_burn": (VERMILION, lambda: props.flame("#ff8a40")),
    "status_poison": (LEAF, lambda: props.skull("#c2e68a")),
    "status_stun": (AMBER, stunned),
    "status_slow": (AZURE, props.snowflake),
    "status_shield": (JADE, lambda: props.shield(BRIGHT_GOLD)),
}
for name, (colour, emblem) in BADGES.items():
    icon(f"Icons/{name}", size=128)(lambda colour=colour, emblem=emblem: badge(colour, emblem()))


def emblem_scene():
    """A sword rising before the sun over a sea of cloud."""
    return (
        fill(box(-54, -54, 108, 108), linear("#1c3f48", "#3f8273", "#d9d49c"))
        + glow(0, -8, 48, PALE_GOLD)
        + fill(oval(0, -10, 25), linear("#fff3c4", "#f0b450"))
        + place(props.peaks("#2f6f68"), -30, 22, 0.7)
        + place(props.peaks("#2f6f68"), 32, 26, 0.62)
        + place(props.sword(gem=VERMILION, knot=None), 0, -2, 0.62)
        + place(cloud(), -20, 38, 0.62, flip=True)
        + place(cloud(), 22, 41, 0.58)
    )


@icon("Art/Logo", size=512)
def logo():
    return medallion(JADE) + clipped(emblem_scene(), oval(0, 0, 42.5))


@icon("Art/AppIcon", size=256)
def app_icon():
    d = box(-50, -50, 100, 100, 22)
    return clipped(emblem_scene(), d) + line(d, "#5c421a", 5) + line(d, GILT, 3)


def result_seal(word, colour, lettering, behind):
    ribbon = solid("M-20 14L-52 12L-45 22L-53 33L-16 32Z", darker(colour, 0.1), edge=0.7)
    return (
        behind
        + mirrored(ribbon)
        + place(medallion(colour), scale=0.68)
        + text(0, -1, word, 40, lettering, darker(colour, 0.6), 3.4)
    )


@icon("Art/result_victory", size=384)
def victory():
    behind = rays(54, "#f3c24e") + props.crossed(props.sword(knot=None), 0.9)
    return (
        result_seal("胜", CINNABAR, linear("#fff8d8", "#f2c558"), behind)
        + mirrored(place(cloud(), 20, 33, 0.4))
        + sparkles(5, 6, BRIGHT_GOLD, 46)
    )


@icon("Art/result_failure", size=384)
def failure():
    behind = glow(0, 0, 54, INK, 0.45) + place(props.sword("barbed", STONE, "bar", IRON, knot=None), 0, 0, 0.92, 215)
    return result_seal("败", "#4c5866", linear("#f0f0ea", "#a9b2ba"), behind) + mirrored(
        place(cloud("#c3c8cc", IRON), 20, 33, 0.4)
    )

"""Icons of places and errands: the cave's facilities, the treasure map's tiles, and the sect with its map."""

from studio import buildings, figures, landmarks, moods, props
from studio.buildings import ICON_STYLE, Style
from studio.paint import cloud, cord, flat, orb, rays, solid, sparkle, tassel
from studio.palette import (
    AZURE,
    BONE,
    BRIGHT_GOLD,
    CINNABAR,
    GOLD,
    ICE,
    INK,
    IRON,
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
from studio.registry import icon, picture
from studio.scene import Scene
from studio.svg import box, faded, fill, glow, line, mirrored, oval, place, taper

TURF = "#8fb874"
GILDED = Style(roof="#e0ac3c", edge=1.2)
SLATE = Style(roof="#5a7490", edge=1.2)


def plot(body, colour=TURF):
    """Stands a thing, whose foot is the origin, on a round of land."""
    return (
        solid("M-48 30Q-46 47 0 48Q46 47 48 30Z", darker(colour, 0.35))
        + solid(oval(0, 30, 48, 13), colour)
        + place(body, 0, 32)
    )


def sized(body, scale):
    return place(body, scale=scale)


def spirit_vein():
    return plot(
        glow(0, -34, 46, ICE)
        + place(props.ore("#6f8088", ICE), 0, -16, 0.86, squash=0.6)
        + place(props.crystals("#5fcbd8"), 0, -42, 0.8),
        "#7f9c98",
    )


def spirit_field():
    herbs = "".join(
        place(props.herb(LEAF, berry), x, y, size)
        for x, y, size, berry in ((0, -42, 0.78, VERMILION), (-27, -16, 0.48, BRIGHT_GOLD), (27, -16, 0.48, VIOLET))
    )
    return plot(line("M-36 0Q0 10 36 0M-30-7Q0 0 30-7", "#5f4428", 2) + herbs, "#a07c50")


def little_pine():
    pads = "".join(
        solid(
            f"M{x - w} {y}Q{x - w * .7} {y - 14} {x} {y - 15}Q{x + w * .7} {y - 14} {x + w} {y}"
            f"Q{x} {y + 4} {x - w} {y}Z",
            JADE,
        )
        for x, y, w in ((-14, -36, 18), (18, -46, 20), (0, -62, 20))
    )
    return flat(taper([(-4, 0), (4, -22), (-2, -44), (2, -64)], 10, 3), WOOD) + pads


def old_road():
    flags = "".join(
        solid(oval(x, y, w, w * 0.42), "#d0cab4")
        for x, y, w in ((12, -34, 11), (-4, -18, 15), (8, 4, 20), (-8, 32, 26))
    )
    return flags + place(props.leaf(LEAF, 22, 7), -32, 10, turn=-24) + place(props.leaf(LEAF, 22, 7), 32, 30, turn=28)


def trap():
    spikes = "".join(
        solid(f"M{x - 7} {y}L{x} {y - 44}L{x + 7} {y}Z", STEEL)
        for x, y in ((-14, 10), (14, 10), (-28, 24), (0, 26), (28, 24))
    )
    return solid("M-36 2H36L48 34V42H-48V34Z", IRON, line("M-48 34H48", CINNABAR, 3)) + spikes


def chance_meeting():
    board = (
        solid("M4-16H36L42-4H-2Z", "#e2bf84", line("M2-10H40M14-16L12-4M26-16L28-4", WOOD, 0.8))
        + orb(14, -11, 2.6, INK)
        + orb(28, -9, 2.6, WHITE)
    )
    return plot(glow(0, -36, 46, PALE_GOLD) + place(little_pine(), -14, 0) + board + sparkle(34, -34, 8, BRIGHT_GOLD))


def array_altar():
    return plot(
        place(landmarks.sigil(40, PALE_GOLD), 0, -2, squash=0.26)
        + glow(0, -36, 40, ICE)
        + mirrored(place(buildings.pillar(ICON_STYLE, 60), -33, 0, 0.74))
        + place(props.crystal("#6fb8f0"), 0, -46, 0.62),
        "#6f7c9c",
    )


def disciples():
    return mirrored(place(props.meditator("#9cc4dc"), -26, -6, 0.6)) + place(props.meditator(), 0, 8, 0.92)


def cart():
    wheel = cord(oval(0, 0, 15) + "M-15 0H15M0-15V15M-10-10L10 10M10-10L-10 10", WOOD, 2.4)
    return (
        place(buildings.banner(BRIGHT_GOLD, ICON_STYLE), 14, 6, 0.56)
        + place(props.chest(), -12, -8, 0.62)
        + cord("M-42 18H30L48 8", WOOD, 5)
        + place(wheel, -12, 30)
    )


def basket():
    weave = line("".join(f"M{x} 0l30 46M{-x} 0l-30 46" for x in range(-66, 40, 10)), WOOD, 1.2)
    return (
        place(props.herb(), -10, -14, 0.72, -14)
        + place(props.ore(), 18, -4, 0.44)
        + solid("M-36 4H36L28 44H-28Z", "#d8b46c", weave)
        + cord("M-37 4H37", "#c49c54", 5)
    )


def toast_cups():
    cup = solid(
        "M-18-14H18Q18 6 4 10V20L12 25H-12L-4 20V10Q-18 6-18-14Z", PALE_JADE, line("M-18-11H18", BRIGHT_GOLD, 4)
    )
    return (
        mirrored(place(cup, -22, 10, 1.25, 16))
        + sparkle(0, -28, 15, BRIGHT_GOLD)
        + cord("M-26 28Q0 48 26 28", VERMILION, 2.4)
    )


def compass():
    return (
        place(tassel(VERMILION), 28, 26, turn=-40)
        + solid(oval(0, 0, 43), WOOD)
        + solid(oval(0, 0, 36), "#f0dca0")
        + landmarks.sigil(34, WOOD)
        + place(flat("M0-32L8 0H-8Z", VERMILION) + flat("M0 32L8 0H-8Z", STEEL), turn=35)
        + orb(0, 0, 4, BRIGHT_GOLD)
    )


def bandit_camp():
    tent = solid("M-40 0L-8-52L24 0Z", "#b8905c", fill("M-18 0L-8-28L2 0Z", "#3a2418"))
    return plot(
        place(buildings.banner("#3a3440", ICON_STYLE), 18, 0, 0.76) + tent + place(props.flame(), 30, -6, 0.24),
        "#b4a070",
    )


def pool():
    return plot(solid(oval(0, -2, 38, 9), "#6fbcd0") + place(props.lotus(), 0, -28, 0.82))


def world():
    return (
        solid(
            oval(0, 0, 45),
            "#7fbcd0",
            place(props.peaks(), -12, -2, 0.7) + place(props.peaks(), 22, 14, 0.5) + place(cloud(), -8, 30, 0.66),
        )
        + cord(oval(0, 0, 45), BRIGHT_GOLD, 3)
        + place(buildings.banner(CINNABAR, ICON_STYLE), 14, 0, 0.5)
    )


def abyss():
    return plot(
        place(landmarks.portal(VIOLET), 0, -38, 0.72)
        + mirrored(place(buildings.pillar(ICON_STYLE, 50, True), -34, 2, 0.8)),
        "#4c4668",
    )


def unknown():
    return place(cloud("#c4ccc8", IRON), 8, -16, 0.8, flip=True) + place(cloud("#dce0d8", IRON), -2, 16, 0.96)


ICONS = {
    "Art/System/facility_spirit_vein": spirit_vein,
    "Art/System/facility_spirit_field": spirit_field,
    "Tiles/tile_1": old_road,
    "Tiles/tile_2": spirit_vein,
    "Tiles/tile_3": props.chest,
    "Tiles/tile_4": props.demon_mask,
    "Tiles/tile_5": lambda: plot(place(buildings.stele(ICON_STYLE), 0, 0, 1.14, -6)),
    "Tiles/tile_6": trap,
    "Tiles/tile_7": chance_meeting,
    "Tiles/tile_8": lambda: rays(54) + place(props.chest("#6b4a9c", True), scale=0.86),
    "Tiles/fog": unknown,
    "Tiles/player": lambda: glow(0, 0, 50, PALE_GOLD) + place(figures.traveller("#8fc4dc"), 0, 46, 1.72),
    "Tiles/seal": compass,
    "Art/SectRelease/nav_buildings": lambda: place(buildings.hall(ICON_STYLE), 0, 42, 1.02),
    "Art/SectRelease/nav_members": disciples,
    "Art/SectRelease/nav_missions": lambda: place(props.scroll(silk=CINNABAR), -2, -4, 0.88, -6)
    + place(props.tablet(), 26, 22, 0.54, 14),
    "Art/SectRelease/nav_world": world,
    "Art/SectRelease/building_hall": lambda: plot(sized(buildings.hall(GILDED), 0.94)),
    "Art/SectRelease/building_gate": lambda: plot(sized(buildings.gateway(ICON_STYLE), 0.92)),
    "Art/SectRelease/building_estate": lambda: plot(
        place(buildings.cottage(ICON_STYLE), -4, -8, 0.9, squash=1.3)
        + place(props.herb(), -30, -6, 0.36)
        + place(props.pouch("#c9a460"), 30, -8, 0.38)
    ),
    "Art/SectRelease/building_academy": lambda: plot(
        place(buildings.pagoda(SLATE, 2), -6, 0, 1.08) + place(props.book(), 30, -8, 0.4, 12)
    ),
    "Art/SectRelease/building_mission": lambda: plot(
        place(buildings.banner(CINNABAR, ICON_STYLE), 16, -8, 0.74)
        + sized(buildings.hall(Style(roof="#b8543c", edge=1.2), 1), 0.9)
    ),
    "Art/SectRelease/building_array": array_altar,
    "Art/SectRelease/mission_battle": lambda: place(props.shield(), scale=0.8) + props.crossed(props.sword(knot=None)),
    "Art/SectRelease/mission_escort": cart,
    "Art/SectRelease/mission_craft": props.smithing,
    "Art/SectRelease/mission_gather": basket,
    "Art/SectRelease/mission_diplomacy": toast_cups,
    "Art/SectRelease/mission_explore": compass,
    "Nodes/home": lambda: plot(place(props.peaks(), 0, -42, 0.84) + sized(buildings.hall(GILDED), 0.7)),
    "Nodes/sect": lambda: plot(
        place(props.peaks("#6f74a0"), 0, -42, 0.84) + sized(buildings.gateway(SLATE), 0.72), "#8c9c94"
    ),
    "Nodes/town": lambda: plot(
        place(buildings.hall(SLATE), 14, -8, 0.66) + place(buildings.hall(SLATE, 1), -18, 4, 0.58), "#c4b88c"
    ),
    "Nodes/pass": lambda: plot(sized(buildings.rampart(ICON_STYLE, 46), 0.94), "#b4a884"),
    "Nodes/post": lambda: plot(
        place(buildings.banner(AZURE, ICON_STYLE), 20, 0, 0.74) + place(buildings.cottage(ICON_STYLE), -8, 2, 0.78),
        "#c4b88c",
    ),
    "Nodes/ferry": lambda: plot(place(buildings.boat(ICON_STYLE), 0, -4, 0.94, squash=1.12), "#6fb4d0"),
    "Nodes/cloud_terrace": lambda: place(buildings.pavilion(ICON_STYLE), 0, 28, 0.98)
    + mirrored(place(cloud(), 20, 34, 0.58)),
    "Nodes/field": spirit_field,
    "Nodes/mine": lambda: plot(place(props.ore(), 0, -28, 0.86) + place(props.hammer(), 26, -44, 0.6, 36), "#9c9484"),
    "Nodes/herb_garden": lambda: plot(
        place(props.herb("#4f9c7c", BRIGHT_GOLD), 0, -38, 0.84)
        + cord("M-36 4V-14M-18 8V-10M18 8V-10M36 4V-14M-40-8Q0 4 40-8", BONE, 2.4)
    ),
    "Nodes/pool": pool,
    "Nodes/ruin": lambda: plot(
        place(buildings.pillar(ICON_STYLE, 70), -20, 0) + place(buildings.pillar(ICON_STYLE, 44, True), 18, 4, turn=9),
        "#a4a888",
    ),
    "Nodes/ice_valley": lambda: plot(place(props.crystals("#b8e4f8"), 0, -36, 0.94), "#e4f0f4"),
    "Nodes/fire_altar": lambda: plot(
        buildings.plinth(34, 9, ICON_STYLE)
        + place(props.flame(), 0, -60, 0.5)
        + place(props.cauldron(lid=False), 0, -31, 0.52),
        "#7a4c40",
    ),
    "Nodes/camp": bandit_camp,
    "Nodes/lair": lambda: plot(
        place(props.peaks(STONE), 0, -36, 0.9)
        + flat("M-16 0V-14A16 16 0 0 1 16-14V0Z", "#221c20")
        + mirrored(fill("M-11-18L-3-13L-10-11Z", "#ffd850"))
    ),
    "Nodes/abyss": abyss,
}
for name, draw in ICONS.items():
    icon(name, size=256 if "building_" in name or "facility_" in name else 192)(draw)


@picture("Art/SectRelease/sect_page_paper", 1080, 1500, suffix="jpg")
def sect_page():
    """Nearly blank, since dark text lies all over it."""
    view = Scene("sect page", moods.PAPER_DAY, 1500)
    view.skyline(1400, 330, 0.2)
    view.peak(950, 1560, 260, 480, 0.2)
    view.peak(110, 1580, 220, 330, 0.2)
    view.wisp(200, 170, 2, True)
    view.birds(860, 200)
    sheet = box(0, 0, 1080, 1500)
    return (
        fill(sheet, IVORY)
        + faded(view.finish(), 0.3)
        + line(box(10, 10, 1060, 1480, 18, True), GOLD, 2.4, 0.7)
        + line(box(19, 19, 1042, 1462, 18, True), GOLD, 1, 0.5)
    )

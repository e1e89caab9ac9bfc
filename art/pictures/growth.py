"""The player's six attributes, and an emblem for each realm."""

from studio import props
from studio.paint import cloud, cord, orb, rays, solid, sparkles
from studio.palette import AMBER, BRIGHT_GOLD, BRONZE, ICE, IVORY, LEAF, PALE_GOLD, PALE_JADE, STONE, VIOLET, WOOD
from studio.registry import icon
from studio.svg import box, glow, line, oval, place, spiral
from studio.symbols import taiji


@icon("Icons/growth_root")
def root():
    roots = cord("M0 44V-8M0 14Q-8 26-26 32M0 14Q8 26 26 32M-12 25Q-14 36-20 43M12 25Q14 36 20 43", AMBER, 4.5)
    leaves = "".join(place(props.leaf(LEAF, 40, 14), 0, -4, 1, turn) for turn in (-58, 58, 0))
    return glow(0, 0, 48, PALE_JADE) + roots + leaves + orb(0, 4, 10, PALE_JADE)


@icon("Icons/growth_body")
def body():
    arm = (
        "M-44 8Q-30-10-12 2Q2-10 16 6L15-16Q2-16 2-29Q4-44 22-43Q34-42 35-28"
        "Q48 4 42 30Q38 40 20 39Q-14 44-44 34Z"
    )
    sinews = line("M-12 2Q-10 8-8 11M16 6Q19 13 17 19M-6 26Q6 31 18 25M12-41V-31M21-42V-32", WOOD, 2)
    return solid(arm, "#e8ab6c", sinews) + place(solid(box(-15, -5, 30, 10, 3), BRIGHT_GOLD), 27, -10, 1, -12)


@icon("Icons/growth_meridian")
def meridian():
    points = "".join(orb(0, y, 5, BRIGHT_GOLD) for y in (-2, 12, 26))
    return glow(0, 0, 48, ICE) + line(oval(0, 0, 44), ICE, 3, dash="14 7") + place(props.meditator(ICE), scale=0.9) + points


@icon("Icons/growth_soul")
def soul():
    return glow(0, 4, 48, VIOLET) + props.flame(VIOLET, "#e4d4ff") + orb(0, 20, 9, IVORY)


@icon("Icons/growth_heart")
def heart():
    return glow(0, -10, 40, PALE_GOLD) + props.lotus() + sparkles(3, 4)


@icon("Icons/growth_luck")
def luck():
    return place(props.coin(), 0, -10, 0.8) + place(cloud(), 0, 26, 0.85) + sparkles(5, 4)


@icon("Icons/growth_realms")
def realms():
    steps = "".join(solid(box(-40 + 9 * i, 26 - 15 * i, 80 - 18 * i, 16, 3), PALE_JADE) for i in range(4))
    return place(rays(30), 0, -22) + steps + orb(0, -34, 11, BRIGHT_GOLD) + place(cloud(), -20, 36, 0.52, flip=True)


def foundation():
    tiers = "".join(solid(box(-42 + 12 * i, 20 - 19 * i, 84 - 24 * i, 20, 3), STONE) for i in range(3))
    return tiers + place(props.droplet(ICE), 0, -32, 0.36)


def infant():
    return glow(0, -12, 40, PALE_GOLD) + place(props.lotus(), 0, 16, 0.86) + place(props.meditator(), 0, -16, 0.62)


REALM_EMBLEMS = (
    lambda: place(props.flame(), 0, -6, 0.95) + place(props.meditator(BRONZE), 0, 14, 0.7),
    lambda: props.swirl(PALE_JADE),
    foundation,
    lambda: rays(50) + orb(0, 0, 27, BRIGHT_GOLD, line(spiral(0, 2, 16), IVORY, 2.4)),
    infant,
    lambda: rays(50, ICE) + props.meditator(ICE),
    lambda: glow(0, 0, 50, VIOLET) + cord(oval(0, 0, 32), VIOLET, 7) + sparkles(8, 7, IVORY, 18) + sparkles(2, 6),
    lambda: rays(52) + taiji(34),
)

for index, emblem in enumerate(REALM_EMBLEMS):
    icon(f"Icons/realm_{index}")(emblem)

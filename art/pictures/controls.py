"""Round buttons, arrows, ticks and the other small marks of the interface."""
from functools import partial

from studio.paint import GILT, cord, flat, orb, rays, solid
from studio.palette import BRIGHT_GOLD, CINNABAR, GOLD, INK, IVORY, JADE, LEAF, PALE_GOLD, STEEL, WHITE, darker, lighter
from studio.registry import icon
from studio.svg import (
    around,
    box,
    brush,
    diamond,
    fill,
    glow,
    hoop,
    line,
    linear,
    oval,
    place,
    polar,
    polygon,
    radial,
    spiral,
    star,
)
from studio.symbols import trigram_ring


def medallion(colour):
    face = radial(lighter(colour, 0.22), colour, darker(colour, 0.3), centre=(0.45, 0.3), radius=0.75)
    return (
        fill(oval(0, 2, 51), INK, 0.25)
        + fill(oval(0, 0, 50), "#5c421a")
        + fill(oval(0, 0, 48.6), GILT)
        + fill(oval(0, 0, 43.5), "#5c421a")
        + fill(oval(0, 0, 42.5), face)
        + line(oval(0, 0, 38.5), PALE_GOLD, 0.8, 0.5)
        + around(flat(diamond(0, -46, 4.4, 3.6), PALE_GOLD, 0.5), 4)
    )


def engraved(d, width=7):
    return place(line(d, INK, width + 2, 0.4), 0, 1.5) + line(d, PALE_GOLD, width)


icon("Kit/round_button", size=144)(partial(medallion, "#2c5a50"))
icon("Kit/round_button_light", size=144)(partial(medallion, "#f3e9cd"))
icon("Art/IconCloseCircle", "Main/xh", "Icons/close", size=128)(
    lambda: place(medallion(CINNABAR) + engraved("M-16-16L16 16M16-16L-16 16"), scale=0.88)
)
icon("Main/wh", "Icons/help", size=128)(
    lambda: medallion(JADE) + engraved("M-13-12C-13-29 15-29 14-11C13-2 0-2 0 9M0 23V23.2")
)
icon("Icons/back", size=128)(lambda: medallion(JADE) + engraved("M-8-21L-22-8L-8 5M-20-8H6C28-8 28 21 6 21H-8"))
icon("Main/qh", "Icons/swap", size=128)(lambda: medallion(JADE) + engraved("M-20-10H20L9-21M20 10H-20L-9 21", 6))
icon("Icons/plus", size=128)(lambda: medallion(JADE) + engraved("M-20 0H20M0-20V20"))
icon("Icons/minus", size=128)(lambda: medallion(JADE) + engraved("M-20 0H20"))
icon("Icons/refresh", size=128)(lambda: medallion(JADE) + engraved("M20 8A21 21 0 1 1 17-13M20-25V-10H5", 6))
icon("Icons/video", size=128)(lambda: medallion(JADE) + engraved("M-9-16L18 0L-9 16ZM-3-6L6 0L-3 6Z", 8))
icon("Art/System/red_dot", size=48)(lambda: fill(oval(0, 0, 52), IVORY) + orb(0, 0, 42, "#e23c2c"))


def arrow(turn):
    head = "M-24-42Q6-14 34 0Q6 14-24 42Q-14 18-4 0Q-14-18-24-42Z"
    return place(solid(head, BRIGHT_GOLD, edge=2.4) + flat(diamond(-26, 0, 9), JADE, 1.6), turn=turn)


for direction, turn in {"right": 0, "down": 90, "left": 180, "up": 270}.items():
    icon(f"Kit/arrow_{direction}", size=96)(partial(arrow, turn))


@icon("Kit/checkbox", size=72)
def checkbox():
    d = box(-44, -44, 88, 88, 14)
    return (
        fill(d, linear("#eadfc2", IVORY))
        + line(d, "#6e5020", 8)
        + line(d, "#cfac60", 4)
        + line(box(-33, -33, 66, 66, 9, True), GOLD, 1.6, 0.6)
    )


@icon("Kit/tick", size=72)
def tick():
    return solid("M-42 2L-28-10L-10 12Q12-22 42-42L47-35Q16-4-7 40Q-24 16-42 2Z", darker(LEAF, 0.15), edge=2.6)


@icon("Kit/lock", "Icons/lock", size=128)
def lock():
    body = "M-30-10H30C46-10 48 12 38 18C42 36 20 42 12 36Q0 50-12 36C-20 42-42 36-38 18C-48 12-46-10-30-10Z"
    curls = line(spiral(-26, 10, 9, 1.3) + spiral(26, 10, 9, 1.3, 0, False), "#8a6424", 1.8)
    return (
        cord("M-19-8V-24C-19-50 19-50 19-24V-8", STEEL, 8)
        + solid(body, BRIGHT_GOLD, curls)
        + fill(oval(0, 9, 6.5) + "M-2.5 10H2.5L4.5 27H-4.5Z", "#3b2710")
    )


@icon("Kit/star_on", size=72)
def star_on():
    facets = around(fill(polygon([(0, 0), (0, -50), polar(24, 36)]), "#b5701a", 0.35), 5)
    return place(solid(star(5, 50, 24), "#fbcb48", facets, 2.6), 0, 4)


@icon("Kit/star_off", size=72)
def star_off():
    return place(fill(star(5, 50, 24), "#6f6a5c", 0.45) + line(star(5, 50, 24), "#8c8268", 4), 0, 4)


@icon("Kit/avatar_frame", size=192)
def avatar_frame():
    return (
        fill(hoop(0, 0, 51, 43), "#5c421a")
        + fill(hoop(0, 0, 50, 44), GILT)
        + around(flat(diamond(0, -47, 6, 5), "#4fa78c", 0.7), 4)
        + around(fill(oval(0, -47, 1.2), "#5c421a"), 4, 45)
    )


@icon("Kit/halo", size=768)
def halo():
    """A white wheel of trigrams, to tint and turn behind a figure."""
    return (
        line(oval(0, 0, 52), WHITE, 0.5)
        + line(oval(0, 0, 50.4), WHITE, 0.2)
        + line(oval(0, 0, 40), WHITE, 0.35)
        + line(oval(0, 0, 38), WHITE, 0.5, 0.8, ".1 1.6")
        + trigram_ring(45.2, WHITE, 0.55)
        + around(fill(diamond(0, -45.2, 1, 1.8), WHITE), 8, 22.5)
    )


@icon("Kit/aura", size=256)
def aura():
    wisps = around(fill(brush([(-26, -30), (0, -45), (30, -38)], 3), WHITE, 0.8), 5)
    return fill(oval(0, 0, 54), radial((WHITE, 0.05), (WHITE, 0.25, 0.5), (WHITE, 0.8, 0.74), (WHITE, 0))) + wisps


icon("Kit/rays", size=512)(lambda: rays(54, WHITE, 14, 0.9) + glow(0, 0, 34, WHITE))

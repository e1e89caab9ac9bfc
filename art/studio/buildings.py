"""Architecture for icons and scenes. Each building is about 100 wide and stands on the origin."""
from dataclasses import dataclass

from studio.palette import BRIGHT_GOLD, JADE, darker, lighter
from studio.svg import box, clipped, fill, glow, line, linear, mirrored, oval, place, polygon


@dataclass(frozen=True)
class Style:
    roof: str = JADE
    timber: str = "#b0432f"
    wall: str = "#f3e6c6"
    stone: str = "#cfcab6"
    light: str = "#f6cf78"
    edge: float = 0.45


ICON_STYLE = Style(roof="#43917c", edge=1.2)


def part(d, colour, style, inside=""):
    body = fill(d, linear(lighter(colour, 0.16), darker(colour, 0.14)))
    return line(d, darker(colour, 0.7), style.edge * 2) + body + (clipped(inside, d) if inside else "")


def roof(y, half, rise, style, ridge=0.5):
    """A tiled roof with upswept eaves at `y`; `ridge` is the share of its width that stays level on top."""
    top, peak = half * ridge, y - rise
    eave = f"M{-half} {y - 6}Q{-half * .88} {y} {-half * .6} {y}H{half * .6}Q{half * .88} {y} {half} {y - 6}"
    d = (
        eave + f"Q{top + (half - top) * .3} {y - rise * .2} {top} {peak}H{-top}"
        f"Q{-top - (half - top) * .3} {y - rise * .2} {-half} {y - 6}Z"
    )
    count = int(half / (2 + style.edge * 2.4))
    tiles = "".join(
        f"M{top * i / count:.1f} {peak}Q{(top * .7 + half * .3) * i / count:.1f} {y - rise * .3:.1f} "
        f"{half * i / count:.1f} {y}"
        for i in range(-count, count + 1)
    )
    brackets = part(
        box(-half * 0.72, y - 1, half * 1.44, 3.6),
        darker(style.timber, 0.25),
        style,
        line(f"M{-half} {y + 1.5}H{half}", BRIGHT_GOLD, 1, 0.8, ".8 3"),
    )
    body = part(
        d,
        style.roof,
        style,
        line(tiles, darker(style.roof), style.edge * 0.8, 0.7) + line(eave, lighter(style.roof, 0.55), 2.6),
    )
    if ridge < 0.15:
        return (
            brackets
            + body
            + part(oval(0, peak - 2, 2.4) + f"M-1 {peak - 3}L0 {peak - 11}L1 {peak - 3}Z", BRIGHT_GOLD, style)
        )
    crest = (
        f"M{-top - 2} {peak + 1}Q{-top - 5} {peak - 6} {-top} {peak - 6}Q{-top - 1} {peak - 2} {-top + 4} "
        f"{peak - 1.6}H{top - 4}Q{top + 1} {peak - 2} {top} {peak - 6}Q{top + 5} {peak - 6} {top + 2} {peak + 1}Z"
    )
    return brackets + body + part(crest, lighter(style.roof, 0.2), style)


def columns(y, half, height, bays, style):
    xs = [-half + 2 * half * i / bays for i in range(bays + 1)]
    return part("".join(box(x - 1.4, y - height, 2.8, height) for x in xs), style.timber, style)


def storey(y, half, height, bays, style):
    """A wall standing on `y`, with a lit lattice in each bay."""
    step = 2 * half / bays
    body = part(box(-half, y - height, 2 * half, height), style.wall, style)
    for bay in range(bays):
        x, tall = -half + step * (bay + 0.22), height * (0.7 if bay == bays // 2 else 0.42)
        top, wide = y - height * 0.7, step * 0.56
        lattice = f"M{x + wide / 3} {top}v{tall}m{wide / 3} 0v{-tall}M{x} {top + tall / 3}h{wide}m0 {tall / 3}h{-wide}"
        body += part(box(x, top, wide, tall), style.light, style, line(lattice, darker(style.timber), 0.5))
    return body + columns(y, half, height, bays, style)


def railing(y, half, style, colour=None):
    posts = "".join(f"M{-half + 2 * half * i / 10:.1f} {y}v-5.6" for i in range(11))
    d, colour = posts + f"M{-half} {y - 4.4}H{half}M{-half} {y - 1.6}H{half}", colour or style.timber
    return line(d, darker(colour, 0.6), 1 + style.edge) + line(d, colour, 0.9)


def plinth(half, height, style):
    steps = "".join(f"M-20 {-y}H20" for y in range(2, int(height), 2))
    return part(box(-half, -height, 2 * half, height), style.stone, style) + part(
        polygon([(-9, -height), (9, -height), (13, 1), (-13, 1)]),
        lighter(style.stone),
        style,
        line(steps, darker(style.stone), 0.5),
    )


def hall(style=Style(), floors=2):
    body = plinth(44, 7, style) + storey(-7, 34, 22, 5 if style.edge < 1 else 3, style)
    if floors == 1:
        return body + roof(-29, 50, 20, style)
    return (
        body
        + roof(-29, 50, 11, style, 0.56)
        + storey(-40, 24, 15, 3, style)
        + railing(-40, 29, style)
        + roof(-56, 40, 19, style, 0.45)
    )


def pagoda(style=Style(), floors=5):
    body, y = plinth(36, 6, style), -6
    for floor in range(floors):
        half, last = 24 - 11 * floor / floors, floor == floors - 1
        body += storey(y, half, 16, 3, style) + (railing(y, half + 3, style) if floor and style.edge < 1 else "")
        body += roof(y - 16, half + 16, 16 if last else 8, style, 0.03 if last else 0.5)
        y -= 23
    return body


def pavilion(style=Style()):
    return (
        plinth(34, 5, style) + railing(-5, 27, style) + columns(-5, 24, 32, 3, style) + roof(-37, 44, 27, style, 0.03)
    )


def gateway(style=Style()):
    side = (
        part(box(-39, -42, 4, 42) + box(-19, -60, 5, 60), style.timber, style)
        + part(box(-42, -8, 10, 8, 1.5) + box(-22, -10, 11, 10, 1.5), style.stone, style)
        + part(box(-42, -36, 26, 4), style.timber, style)
        + place(roof(0, 24, 12, style), -30, -42, 0.85)
    )
    board = part(box(-22, -48, 44, 4), style.timber, style) + part(
        box(-10, -58, 20, 10), "#27465a", style, line("M-6-53H6", BRIGHT_GOLD, 3, 1, "1.5 3.7")
    )
    return mirrored(side) + board + roof(-61, 33, 15, style)


def cottage(style=Style()):
    thatch = "M-48-22Q-36-34-28-50H28Q36-34 48-22Q0-17-48-22Z"
    straws = "".join(f"M{i * 3} -50L{i * 5} -18" for i in range(-9, 10))
    rustic = Style(timber="#7a5436", wall=style.wall, light=style.light, edge=style.edge)
    return storey(0, 34, 25, 3, rustic) + part(thatch, "#c7a660", style, line(straws, "#7a5a2a", style.edge * 0.8, 0.7))


def rampart(style=Style(), half=60):
    """A city wall with an arch and a gate tower."""
    bricks = "".join(f"M{-half + y % 8 - 8} {-y}H{half}" for y in range(4, 34, 4))
    merlons = "".join(box(x, -38, 4.5, 5) for x in range(-half + 4, half - 6, 8))
    wall = part(
        polygon([(-half, 0), (4 - half, -34), (half - 4, -34), (half, 0)]),
        style.stone,
        style,
        line(bricks, darker(style.stone), 0.45, 0.6, "8 1.5"),
    )
    return (
        place(hall(style), 0, -29, 0.66)
        + part(merlons, style.stone, style)
        + wall
        + part("M-10 0V-14A10 10 0 0 1 10-14V0Z", "#3a3029", style)
    )


def bridge(style=Style()):
    d = "M-70 0Q-40-6-24-20Q0-36 24-20Q40-6 70 0V6H22A22 24 0 0 0-22 6H-70Z"
    rail = "M-70-5Q-40-11-24-25Q0-41 24-25Q40-11 70-5"
    posts = "M-64 0v-8M-50-4v-8M-36-11v-8M-23-20v-8M-8-27v-8M8-27v-8M23-20v-8M36-11v-8M50-4v-8M64 0v-8"
    return (
        line(rail + posts, darker(style.stone, 0.7), 1.4 + style.edge * 2)
        + line(rail + posts, style.stone, 1.4)
        + part(d, style.stone, style, line("M25 6A25 27 0 0 0-25 6", darker(style.stone, 0.3), 5, 0.5, ".1 7"))
    )


def boat(style=Style()):
    sail = "M-8-62L24-54Q34-32 28-12L-10-14Q-4-38-8-62Z"
    return (
        line("M2 0V-68", "#4a3422", 1.6)
        + part(sail, "#dfc08a", style, line("M-10-50L34-45M-10-38L34-34M-10-26L34-23", "#7a5436", 0.8))
        + part("M-36-4Q-34-20-14-18V-4Z", "#a88c54", style)
        + part("M-50-12Q-20-2 20-5Q40-7 50-16Q42 6 20 7H-24Q-42 5-50-12Z", "#7a5436", style)
    )


def lantern(colour="#d9503a", style=Style(), lit=None):
    """About 24 wide, hanging from the origin."""
    ribs = line(oval(0, 17, 4, 11) + oval(0, 17, 8.6, 11), darker(colour, 0.3), 0.5)
    return (
        glow(0, 17, 40, lit or "#ffc46a", 0.55)
        + line("M0 0V38", darker(colour), 1)
        + part(box(-5, 4, 10, 26), BRIGHT_GOLD, style)
        + part(oval(0, 17, 12.5, 10.6), colour, style, glow(0, 18, 11, "#fff0b0", 0.85) + ribs)
        + fill("M-1 32H1L2.4 43H-2.4Z", colour)
    )


def banner(colour, style=Style()):
    cloth = "M1-86C14-92 24-78 42-82L34-75L40-69L30-65L33-58C20-56 12-62 1-54Z"
    return (
        part(box(-1.2, -90, 2.4, 90), "#6b4a30", style)
        + part("M0-100L3-90H-3Z", BRIGHT_GOLD, style)
        + part(cloth, colour, style, line(oval(16, -72, 6.5), BRIGHT_GOLD, 1.6))
    )


def pillar(style=Style(), height=90, broken=False):
    top = f"L8 {-height + 9}L2 {-height + 3}L-2 {-height + 7}L-8 {-height}Z" if broken else f"V{-height}H-8Z"
    coils = "".join(f"M-9 {-y}q9 0 18-9" for y in range(10, height, 15))
    cap = "" if broken else part(box(-12, -height - 5, 24, 6, 2), style.stone, style)
    return (
        part(
            "M-8 0H8" + ("" if not broken else f"V{-height + 9}") + top,
            style.stone,
            style,
            line(coils, darker(style.stone), 0.9, 0.6) + fill(box(3, -height, 6, height), "#000", 0.13),
        )
        + part(box(-12, -6, 24, 7, 2), style.stone, style)
        + cap
    )


def stele(style=Style(), ink=None):
    writing = line("M-6-52V-16M0-56V-14M6-52V-24", ink or darker(style.stone, 0.6), 2.2, 0.8, "2 4.5 .5 4")
    return part(
        "M-15-6V-54Q-15-68 0-68Q15-68 15-54V-6Z",
        style.stone,
        style,
        writing + line("M-11-8V-54Q-11-64 0-64Q11-64 11-54V-8", darker(style.stone), 0.6),
    ) + part(box(-21, -8, 42, 9, 2), darker(style.stone, 0.15), style)


def stall(colour, style=Style()):
    stripes = line("".join(f"M{x} -52L{x * 1.3} -30" for x in (-24, -8, 8, 24)), style.wall, 7.5, 0.9)
    awning = "M-34-52H34L45-34" + "q-5 7-10 0" * 9 + "Z"
    wares = "".join(
        part(oval(x, -19, 4.5, 4 + i % 2 * 2), tint, style)
        for i, (x, tint) in enumerate(
            ((-24, "#d98b3a"), (-12, "#6fb0a0"), (0, "#c9584a"), (12, "#e8dcc0"), (24, "#6f8fc0"))
        )
    )
    return (
        part(box(-36, -40, 3, 40) + box(33, -40, 3, 40), "#6b4a30", style)
        + wares
        + part(box(-38, -16, 76, 15), "#94693f", style, line("M-38-11H38M-13-11V0M13-11V0", "#5a3c22", 0.7))
        + part(awning, colour, style, stripes)
    )

"""Windows, cards, bars and buttons. Ornament stays inside the slice borders, so that stretching never bends it."""
from functools import partial

from studio.paint import GILT, cloud, orb
from studio.palette import (
    BRIGHT_GOLD,
    CINNABAR,
    DEEP_JADE,
    GOLD,
    INK,
    IVORY,
    JADE,
    PALE_GOLD,
    PAPER,
    WHITE,
    darker,
    lighter,
    mix,
)
from studio.registry import picture
from studio.svg import (
    box,
    clipped,
    corners,
    diamond,
    faded,
    fill,
    glow,
    line,
    linear,
    mirrored,
    oval,
    place,
    spiral,
    text,
)

PARCHMENT = linear(IVORY, "#f5edd8", "#eee2c4")
LACQUER = linear("#2f5650", "#213f3c", "#182e2e")
DARK_GOLD = "#6e5020"


def inset(width, height, by, radius, notched=False):
    return box(by, by, width - 2 * by, height - 2 * by, radius, notched)


def shadow(d, spread=8, drop=2):
    return place("".join(line(d, INK, spread * step / 2, 0.045) for step in range(1, 5)), 0, drop)


def inner_shade(d, colour, depth, opacity=0.035):
    return clipped("".join(line(d, colour, depth * step / 3, opacity) for step in range(1, 7)), d)


def fret(colour, width=2):
    """A key-pattern corner, 26 units square."""
    return line("M0 26V9H15V15H9V0H26M0 0H4.5V4.5H0Z", colour, width)


def scrollwork():
    """A gilt corner mount, 62 units square."""
    plate = "M0 8Q0 0 8 0H62C56 3 54 10 46 11C48 21 37 27 30 21C36 32 32 36 21 30" "C27 37 21 48 11 46C10 54 3 56 0 62Z"
    curls = spiral(37, 12, 7, 1.2, 40) + spiral(12, 37, 7, 1.2, 230, False)
    return (
        place(fill(plate, INK, 0.25), 1, 2)
        + fill(plate, GILT)
        + line(plate, DARK_GOLD, 1.6)
        + line(curls, DARK_GOLD, 1.5)
        + orb(14, 14, 6, "#4fa78c")
    )


def mountains(width, base, colour, opacity):
    """A faint range that rises towards the right."""
    ridge = (
        "M0 0C30-6 44-26 62-30C76-32 84-14 100-16C116-20 122-58 140-62C154-64 160-36 172-38" "C184-42 188-84 200-90V0Z"
    )
    paint = linear((colour, opacity), (colour, 0))
    return place(fill(ridge, paint), width - 200, base) + place(fill(ridge, paint), width - 140, base, 0.7)


def sheet(width, height):
    """Paper with a double gold rule and key-pattern corners."""
    d = inset(width, height, 3, 10)
    rule = f"M44 12H{width - 44}M44 {height - 12}H{width - 44}M12 44V{height - 44}M{width - 12} 44V{height - 44}"
    return (
        fill(d, PARCHMENT)
        + inner_shade(d, GOLD, 20)
        + line(d, DARK_GOLD, 4.5)
        + line(d, "#d3b066", 2.5)
        + line(rule, GOLD, 1.3, 0.7)
        + corners(place(fret(GOLD), 12, 12), width, height)
    )


def window(width, height):
    outer, paper = inset(width, height, 7, 14), inset(width, height, 21, 6)
    scenery = mirrored(place(mountains(200, 0, JADE, 0.2), width - 21 - 104, height - 21, 0.52), width / 2)
    return (
        shadow(outer, 6, 1)
        + fill(outer, linear("#3c6f63", "#27504a"))
        + line(outer, DARK_GOLD, 4)
        + line(outer, "#dcbb70", 2)
        + fill(paper, PARCHMENT)
        + inner_shade(paper, GOLD, 34)
        + scenery
        + line(paper, "#dcbb70", 2.5)
        + line(inset(width, height, 30, 3), GOLD, 1, 0.5)
        + corners(place(scrollwork(), 4, 4, 1.15), width, height)
    )


def card(width, height):
    d = inset(width, height, 5, 12)
    return (
        shadow(d, 4, 1.5)
        + fill(d, linear("#fffcf2", "#f6eed8"))
        + line(d, "#bd9d5c", 2)
        + line(inset(width, height, 12, 11, True), GOLD, 1.2, 0.5)
        + corners(fill(diamond(15, 15, 3.6), GOLD), width, height)
    )


def dark_card(width, height):
    d = inset(width, height, 3, 12)
    return (
        fill(d, LACQUER)
        + inner_shade(d, "#081414", 20, 0.05)
        + line(d, "#12201f", 5)
        + line(d, "#c9a559", 2.2)
        + line(inset(width, height, 11, 11, True), BRIGHT_GOLD, 1.2, 0.4)
        + corners(fill(diamond(14, 14, 3.6), BRIGHT_GOLD), width, height)
    )


picture("Art/Panel", 256, 256, borders=46, rim=16, corners=38)(partial(sheet, 256, 256))
picture("Art/kkp", 560, 400, borders=46, rim=16, corners=38)(partial(sheet, 560, 400))
picture("Art/Window", 384, 384, borders=128, rim=31, corners=75)(partial(window, 384, 384))
picture("Kit/window", 384, 384, borders=128, rim=31, corners=75)(partial(window, 384, 384))
picture("Art/Paper", 192, 192, borders=30, rim=13, corners=19)(partial(card, 192, 192))
picture("Kit/card", 192, 192, borders=30, rim=13, corners=19)(partial(card, 192, 192))
picture("Kit/card_dark", 192, 192, borders=30, rim=12, corners=18)(partial(dark_card, 192, 192))
picture("Main/kc", 360, 260, borders=30, rim=12, corners=18)(partial(dark_card, 360, 260))
picture("Main/tk", 800, 1100, borders=46, rim=16, corners=38)(partial(sheet, 800, 1100))


@picture("Kit/well", 128, 128, borders=24)
def well():
    d = inset(128, 128, 2, 14)
    return (
        place(line(d, WHITE, 2, 0.7), 0, 1)
        + fill(d, "#e7dbbc")
        + inner_shade(d, DARK_GOLD, 9, 0.03)
        + line(d, "#b49a62", 1.5, 0.8)
    )


@picture("Kit/row", 256, 112, borders=(40, 24, 40, 24))
def row():
    d = box(3, 3, 250, 104, 11, True)
    return (
        shadow(d, 3, 1.5)
        + fill(d, linear("#fffcf3", "#f3ead1"))
        + line(d, "#c2a568", 1.8)
        + fill(box(9, 24, 4, 62), JADE, 0.75)
        + line("M245 24V86", GOLD, 1.2, 0.5)
    )


@picture("Kit/input", 192, 88, borders=24)
def input_field():
    d = inset(192, 88, 2, 10)
    return (
        fill(d, "#fffdf6")
        + inner_shade(d, DARK_GOLD, 7, 0.025)
        + line(d, "#8d7a4e", 2)
        + corners(line("M9 20V9H20", JADE, 2, 0.7), 192, 88)
    )


def cartouche(width, height, by):
    """A plaque whose ends swell to a point, like a lotus petal."""
    left, right, top, bottom, middle = by, width - by, by, height - by, height / 2
    k = (bottom - top) / 88

    def end(x, inward, y0, y1):
        s = 1 if y1 > y0 else -1
        return (
            f"L{x + 30 * k * inward} {y0}Q{x + 19 * k * inward} {y0} {x + 18 * k * inward} {y0 + 11 * k * s}"
            f"C{x + 4 * k * inward} {y0 + 15 * k * s} {x + 9 * k * inward} {middle - 9 * k * s} {x} {middle}"
            f"C{x + 9 * k * inward} {middle + 9 * k * s} {x + 4 * k * inward} {y1 - 15 * k * s} "
            f"{x + 18 * k * inward} {y1 - 11 * k * s}Q{x + 19 * k * inward} {y1} {x + 30 * k * inward} {y1}"
        )

    return f"M{width / 2} {top}" + end(right, -1, top, bottom) + end(left, 1, bottom, top) + "Z"


def button(colour, rim=GILT, width=256, height=104):
    outer, face = cartouche(width, height, 5), cartouche(width, height, 9.5)
    body = linear(lighter(colour, 0.3), (lighter(colour, 0.06), 1, 0.2), (colour, 1, 0.6), darker(colour, 0.2))
    curl = line(
        spiral(29, height / 2 - 8, 7, 1.2, 200) + spiral(29, height / 2 + 8, 7, 1.2, -20, False),
        lighter(colour, 0.7),
        1.6,
        0.5,
    )
    return (
        shadow(outer, 3, 2)
        + line(outer, darker(colour, 0.7), 3)
        + fill(outer, rim)
        + fill(face, body)
        + line(face, darker(colour, 0.5), 1.4)
        + line(cartouche(width, height, 14), lighter(colour, 0.8), 1.2, 0.45)
        + mirrored(curl, width / 2)
    )


BUTTONS = {
    "Art/Button": ("#478a78",),
    "Art/ButtonGold": ("#ad7a28",),
    "Kit/button_primary": ("#ecc462",),
    "Kit/button_secondary": ("#357464",),
    "Kit/button_danger": ("#ab3d30",),
    "Kit/button_disabled": ("#76746c", linear("#dcd8cb", "#9d998c")),
}
for name, look in BUTTONS.items():
    picture(name, 256, 104, borders=(42, 22, 42, 22), rim=(18, 22, 18, 22))(partial(button, *look))


@picture("Main/qy", 176, 80, borders=22)
def small_button():
    outer, face = inset(176, 80, 3, 10, True), inset(176, 80, 7, 10, True)
    return (
        line(outer, DEEP_JADE, 3)
        + fill(outer, GILT)
        + fill(face, linear("#62a08e", "#478a78", "#3b7566"))
        + line(face, DEEP_JADE, 1.2)
    )


@picture("Art/KB_button_460x110_1", 920, 220, view=(0, 0, 460, 110))
def login_button():
    wisp = place(cloud(PALE_GOLD, "#a87c32"), 82, 57, 0.5)
    return button("#ecc462", width=460, height=110) + mirrored(wisp, 230) + text(230, 54, "登录游戏", 46, "#3b2710")


def tab(face, edge, trim):
    def outline(by):
        return (
            f"M{by} 92V{30 + by / 2}Q{by} {16 + by} {14 + by} {14 + by}Q{16 + by} {by} {30 + by} {by}H{162 - by}"
            f"Q{176 - by} {by} {178 - by} {14 + by}Q{192 - by} {16 + by} {192 - by} {30 + by / 2}V92"
        )

    return (
        fill(outline(3), face)
        + line(outline(3), edge, 3)
        + line(outline(10), trim, 1.3, 0.6)
        + fill(box(2, 90, 188, 5), edge)
    )


picture("Kit/tab_on", 192, 96, borders=(44, 12, 44, 40))(
    partial(tab, linear("#468673", "#28574d"), "#d3b066", PALE_GOLD)
)
picture("Kit/tab_off", 192, 96, borders=(44, 12, 44, 40))(partial(tab, linear("#efe5c9", "#ddcea6"), "#ac9561", GOLD))


@picture("Kit/title_plaque", 560, 112, borders=(136, 0, 136, 0))
def title_plaque():
    outer, face = cartouche(440, 112, 8), cartouche(440, 112, 13)
    board = (
        shadow(outer, 4)
        + line(outer, DARK_GOLD, 3)
        + fill(outer, GILT)
        + fill(face, LACQUER)
        + line(cartouche(440, 112, 19), BRIGHT_GOLD, 1.2, 0.5)
    )
    return place(board, 60) + mirrored(place(cloud(PALE_GOLD, "#94702c"), 58, 68, 1, flip=True), 280)


@picture("Kit/divider", 720, 36)
def divider():
    rule = fill("M0 18L306 16.2V19.8Z", linear((GOLD, 0.1), GOLD, to=(1, 0)))
    curls = line("M300 18H322" + spiral(330, 11, 8, 1.2, 215) + spiral(330, 25, 8, 1.2, -35, False), GOLD, 2)
    return (
        mirrored(rule + curls + fill(diamond(290, 18, 6, 4), GOLD), 360)
        + fill(diamond(360, 18, 17, 14), GOLD)
        + fill(diamond(360, 18, 11, 9), IVORY)
        + fill(diamond(360, 18, 7, 5.5), JADE)
    )


@picture("Kit/header_band", 640, 72, borders=(60, 0, 200, 0))
def header_band():
    fade = linear((JADE, 0.3), (JADE, 0.18, 0.68), (JADE, 0), to=(1, 0))
    return fill("M22 6H640V66H22L2 36Z", fade) + line(diamond(30, 36, 14), GOLD, 2) + fill(diamond(30, 36, 8), JADE)


@picture("Kit/toast", 640, 112, borders=(150, 20, 150, 20))
def toast():
    def across(colour, opacity):
        return linear((colour, 0), (colour, opacity, 0.12), (colour, opacity, 0.88), (colour, 0), to=(1, 0))

    rules = box(0, 4, 640, 2.5) + box(0, 105.5, 640, 2.5)
    return fill(box(0, 4, 640, 104), across("#152827", 0.95)) + fill(rules, across(BRIGHT_GOLD, 1))


def wave_band(width, y, colour, opacity):
    """Rows of overlapping fish-scale waves."""
    arcs = "".join(
        f"M{x + 30 * (row % 2) - r} {y + 18 * row}a{r} {r * .62} 0 0 1 {2 * r} 0"
        for row in range(3)
        for x in range(0, width + 60, 60)
        for r in (28, 19, 10)
    )
    return line(arcs, colour, 1.3, opacity)


def edge_bar(height, paint, ornament):
    """A full-width bar whose gilt edge is at the top."""
    body = "M0 6H70Q84 6 90 14H990Q996 6 1010 6H1080V{0}H0Z".format(height)
    edge = "M0 6H70Q84 6 90 14H990Q996 6 1010 6H1080"
    return (
        fill(body, paint)
        + ornament
        + line(edge, DARK_GOLD, 7)
        + line(edge, "#dcbb70", 4)
        + place(line(edge, GOLD, 1.2, 0.6), 0, 9)
    )


def header_bar(height, paint, tint, opacity):
    wisps = place(cloud(tint, tint), 900, 60, 1.8) + place(cloud(tint, tint), 420, height - 66, 1.3, flip=True)
    return place(edge_bar(height, paint, ""), 0, height, squash=-1) + faded(wisps, opacity)


picture("Kit/top_bar", 1080, 200, borders=(100, 30, 100, 0))(
    partial(header_bar, 200, linear("#2b4f4a", "#162a2a"), PALE_GOLD, 0.05)
)
picture("Kit/bottom_bar", 1080, 210, borders=(100, 0, 100, 30))(
    lambda: edge_bar(210, LACQUER, wave_band(1080, 176, PALE_GOLD, 0.09))
)
picture("Art/SectRelease/nav_header_paper", 1080, 220)(partial(header_bar, 220, linear(PAPER, IVORY), GOLD, 0.12))
picture("Art/SectRelease/nav_footer_paper", 1080, 200)(
    lambda: edge_bar(200, PARCHMENT, wave_band(1080, 166, JADE, 0.16))
)


@picture("Kit/nav_highlight", 216, 200)
def nav_highlight():
    return (
        clipped(glow(108, 130, 108, BRIGHT_GOLD, 0.6, 1.2), box(0, 0, 216, 200))
        + glow(108, 80, 80, PALE_GOLD, 0.6)
        + fill("M14 197L108 193L202 197L108 200Z", PALE_GOLD)
    )


@picture("Kit/bar_track", 128, 36, borders=(18, 17, 18, 17))
def bar_track():
    d = inset(128, 36, 2, 16)
    return fill(d, linear("#152423", "#30463f")) + line(d, DARK_GOLD, 3.6) + line(d, "#cfac60", 1.8)


@picture("Kit/bar_fill", 128, 28, borders=(14, 13, 14, 13))
def bar_fill():
    return fill(inset(128, 28, 0, 14), linear("#e6e6e6", (WHITE, 1, 0.25), ("#e4e4e4", 1, 0.55), "#b4b4b4"))


@picture("Kit/slot", 160, 160, borders=40)
def slot():
    d = inset(160, 160, 4, 14)
    return fill(d, linear("#7e7e7e", "#c4c4c4")) + clipped(glow(80, 84, 84, WHITE, 0.85), d) + slot_frame()


@picture("Kit/slot_frame", 160, 160, borders=40)
def slot_frame():
    d = inset(160, 160, 4, 14)
    mount = "M4 18Q4 4 18 4H38Q33 12 24 12Q24 24 12 24Q12 33 4 38Z"
    return (
        line(d, "#555555", 7)
        + line(d, WHITE, 4)
        + line(inset(160, 160, 11, 8), WHITE, 1, 0.6)
        + corners(fill(mount, WHITE) + line(mount, "#666666", 1.2) + fill(oval(14, 14, 2.6), "#888888"), 160, 160)
    )


@picture("Kit/selected", 160, 160, borders=48)
def selected():
    d = inset(160, 160, 10, 14)
    halo = "".join(line(d, "#ffcf5a", width, 0.11) for width in range(6, 22, 3))
    bracket = "M7 42V22Q7 7 22 7H42"
    return halo + line(d, PALE_GOLD, 3) + corners(line(bracket, "#9a6a18", 8) + line(bracket, "#ffe79a", 5), 160, 160)


@picture("Kit/portrait_frame", 240, 336, borders=48)
def portrait_frame():
    d = inset(240, 336, 4, 10)
    return (
        line(d, "#555555", 7)
        + line(d, WHITE, 4.5)
        + corners(place(fret("#555555", 4.4) + fret(WHITE, 2.4), 12, 12), 240, 336)
    )


@picture("Kit/tag", 128, 48, borders=(24, 22, 24, 22))
def tag():
    return fill(inset(128, 48, 1, 23), linear(WHITE, "#dcdcdc")) + line(inset(128, 48, 2, 22), "#9a9a9a", 1.6)


@picture("Kit/ribbon", 192, 56, borders=(16, 0, 36, 0))
def banner_ribbon():
    d = "M2 3H188L170 28L188 53H2Z"
    return (
        fill(d, linear(mix(CINNABAR, WHITE, 0.12), darker(CINNABAR, 0.15)))
        + line(d, darker(CINNABAR), 2)
        + line("M4 9H176M4 47H176", PALE_GOLD, 1.3, 0.8)
    )


picture("Kit/rounded", 64, 64, borders=20)(lambda: fill(inset(64, 64, 0, 16), WHITE))
picture("Kit/circle", 256, 256)(lambda: fill(oval(128, 128, 127), WHITE))
picture("Kit/ring", 256, 256)(lambda: line(oval(128, 128, 121), WHITE, 12))
picture("Kit/glow", 256, 256)(lambda: glow(128, 128, 128, WHITE, 1))
picture("Kit/fade", 16, 256)(lambda: fill(box(0, 0, 16, 256), linear((WHITE, 0), (WHITE, 0.6), WHITE)))

"""The same twelve lands as the amber keeps them."""
from pictures.regions_shared import MAPLE, PEACH, dunes, kiln, region
from studio import buildings, figures, landmarks, moods, props
from studio.buildings import Style, part
from studio.paint import orb
from studio.palette import AMBER, BRIGHT_GOLD, CINNABAR, ICE, INK, IVORY, PALE_GOLD, WHITE
from studio.svg import box, brush, clipped, fill, glow, line, linear, oval, place, polygon, radial


def dome(style):
    d = "M-26-36C-40-60-8-68 0-84C8-68 40-60 26-36Z"
    return (
        buildings.storey(0, 28, 36, 3, style)
        + line("M0-84V-94", BRIGHT_GOLD, 1.6)
        + part(d, style.roof, style, line("M0-84Q-24-56-14-36M0-84V-36M0-84Q24-56 14-36M-30-42H30", PALE_GOLD, 0.7))
    )


@region(12, moods.AMBER_LIGHT)
def amber_grove(s):
    s.bamboos(0, 1080, 760, 760, 16, 0.55)
    s.ground(720)
    s.mist(720, 60)
    d = "M370 780C310 560 400 300 540 220C680 300 770 560 710 780Q540 820 370 780Z"
    s.add(buildings.cottage(s.style()), 540, 760, 2.6)
    s.add(
        fill(d, radial((PALE_GOLD, 0.15), (AMBER, 0.75), radius=0.6))
        + line(d, "#8a5414", 3, 0.7)
        + fill(brush([(490, 300), (410, 440), (390, 620)], 20), WHITE, 0.55)
    )
    s.bamboos(-30, 220, 930, 950, 5)
    s.bamboos(860, 1110, 930, 950, 5)
    s.drift(props.droplet("#f6c454"), 50, (0, 0, 1080, 820), 0.2, 0)


@region(13, moods.AMBER_LIGHT)
def long_dusk(s):
    s.sun(540, 400, 270, "#d8482c")
    s.skyline(760, 240)
    s.peak(540, 940, 330, 620, flat=0.2)
    s.add(landmarks.bell_tower(s.style()), 540, 324, 1.7)
    s.cloud_sea(770, 2)
    s.tree(60, 940, 420, MAPLE, turn=14)
    s.birds(850, 240, 8)
    s.wisp(210, 330, 1.8, True)


@region(14, moods.AMBER_LIGHT)
def sunken_town(s):
    s.skyline(230, 170)
    s.add(fill(box(0, 220, 1080, 700), linear("#8fc0a4", "#2c6a6c", "#173c48")))
    sunk = Style(roof="#24565c", timber="#2c4c50", wall="#4f8480", stone="#3f706e")
    s.add(buildings.pagoda(sunk), 760, 720, 3.2)
    for x, y, size in (
        (120, 700, 2),
        (360, 690, 2.3),
        (980, 740, 2),
        (220, 890, 3.2),
        (580, 880, 3.6),
        (930, 920, 2.8),
    ):
        s.add(glow(0, -24, 70, "#ffd070", 0.55) + buildings.hall(sunk), x, y, size)
    s.add(
        "".join(
            fill(
                polygon([(x, 220), (x + 60, 220), (x + 10, 800), (x - 120, 800)]),
                linear((PALE_GOLD, 0.3), (PALE_GOLD, 0)),
            )
            for x in (200, 430, 700, 960)
        )
    )
    s.reflection(540, 216, 520, 50, PALE_GOLD)
    s.add(buildings.boat(s.style()), 360, 222, 1.6)
    s.drift(figures.carp(), 7, (80, 320, 700, 520), 1, 20)
    s.drift(line(oval(0, 0, 7), WHITE, 1.4, 0.6), 30, (0, 280, 1080, 800))


@region(15, moods.AMBER_LIGHT)
def last_battle(s):
    s.sun(540, 330, 100, "#fff0c0")
    s.skyline(560, 200, 0.2)
    s.ground(540, "#b98c48", 6, tufts=0)
    for flip, colour in ((False, CINNABAR), (True, "#2c4c6c")):
        for y, size in ((590, 1), (680, 1.6), (850, 2.6)):
            s.add(buildings.banner(colour, s.style()), abs(1080 * flip - 330 + size * 100), y, size * 1.5, flip=flip)
            for x in range(0, int(500 - size * 55), int(44 * size)):
                s.add(
                    figures.soldier(s.hazy("#3d2610", 0.55 - size * 0.2)),
                    abs(1080 * flip - x),
                    y + s.rng.uniform(-9, 9),
                    size,
                    flip=flip,
                )
    for x, y, _ in s.scatter(44, (140, 60, 940, 260)):
        s.add(
            line("M-26 0H26M20-3L26 0L20 3M-26-4L-20 0L-26 4", s.mood.ink, 1.8),
            x,
            y + (x - 540) ** 2 / 1100,
            1,
            (x - 540) / 10,
            flip=x > 540,
        )


@region(16, moods.GOLDEN)
def butterfly_vale(s):
    s.skyline(460, 260, 0.2)
    s.peak(860, 600, 260, 400, 0.25)
    s.ground(560, "#bcc080")
    s.trail([(540, 940), (500, 740), (540, 600)], 300, "#c9483a")
    s.add(buildings.hall(s.style(roof="#b8442f"), 1), 540, 610, 3.2)
    for x, y in ((230, 640), (850, 680)):
        s.add(buildings.cottage(s.style()), x, y, 2)
    s.tree(60, 860, 480, PEACH)
    s.tree(1040, 900, 420, PEACH)
    s.add(landmarks.lantern_string("#d9402c", None), 0, 30)
    for colour in (IVORY, "#8fc4ec", "#f6c454"):
        s.drift(figures.butterfly(colour), 15, (0, 180, 1080, 880), 0.8, 50)


@region(17, moods.DESERT)
def glass_city(s):
    s.sun(880, 170, 60, WHITE)
    dunes(s, (480, 200, "#ecc88c"))
    for x, y, size, haze in (
        (330, 560, 2.4, 0.25),
        (760, 560, 2.7, 0.25),
        (540, 590, 4.6, 0),
        (140, 620, 2, 0.1),
        (950, 620, 2, 0.1),
    ):
        s.add(dome(s.style(haze, roof="#2f80c0", timber="#d8b878", light="#3f6f9c")), x, y, size)
    s.ground(610, "#b4b46c", 4)
    s.trail([(540, 940), (540, 760), (540, 616)], 330, "#7cc4d0")
    for x, y, height in (
        (330, 700, 150),
        (750, 700, 150),
        (190, 800, 240),
        (890, 800, 240),
        (40, 930, 330),
        (1040, 930, 330),
    ):
        s.tree(x, y, height, "#6f9a44")
        s.drift(
            orb(0, 0, 6, "#f08a30"), 9, (x - height * 0.35, y - height * 0.85, x + height * 0.35, y - height * 0.55)
        )


@region(18, moods.AMBER_LIGHT)
def cold_kiln(s):
    s.skyline(420, 260, 0.1)
    for row, glaze in enumerate(("#f0b050", "#5fc0b0", "#6f9ce0", "#e8684a")):
        y = 360 + row * 140
        s.ground(y, s.hazy("#8a5c30", 0.45 - row * 0.15), 8, -170, 6)
        for x in range(110 + row % 2 * 120, 1080, 200 + row * 50):
            s.add(kiln(s.style(), glaze), x, y + 46 - 170 * (x / 1080 - 0.5), 1.1 + row * 0.45)


@region(19, moods.FOG)
def nameless_bank(s):
    s.sun(760, 220, 70, "#e6c078")
    s.skyline(420, 150, 0.4)
    s.water(420)
    s.add(buildings.boat(s.style(0.5)), 860, 480, 0.9)
    s.ground(600, "#b8b4a0", 14, 240, 15)
    for x, y, _ in s.scatter(24, (0, 620, 1000, 880)):
        near = (y - 560) / 320
        style = s.style(0.6 - near * 0.6, stone="#9a9c94")
        s.add(buildings.stele(style, style.stone), x, y + (x - 540) * 0.18, 0.5 + near * 2.2, s.rng.uniform(-5, 5))
    s.mist(600, 70, 0.6)
    s.reeds(5, (820, 890, 1080, 930), 260, IVORY)


@region(20, moods.STORM)
def silent_sky(s):
    s.add(glow(540, 640, 700, AMBER, 0.6, 0.5))
    s.skyline(700, 140)
    s.water(680)
    for x, foot, width in ((300, 690, 3), (680, 690, 3), (860, 720, 5), (470, 740, 6), (120, 800, 9), (990, 840, 10)):
        s.lightning(x, -20, foot, width, "#f6cc78")
        s.reflection(x, foot, width * 6, 110, PALE_GOLD)
    s.boulders(640, 900, 110)
    s.add(figures.traveller(), 640, 800, 1.9)


@region(21, moods.SNOW_DAY)
def spring_tomb(s):
    s.skyline(460, 300, 0.1)
    s.peak(100, 780, 280, 640, wooded=False)
    s.peak(990, 780, 280, 580, wooded=False)
    s.ground(730, "#e4f0f4", tufts=0)
    for x, half, height in ((280, 130, 340), (810, 140, 380), (540, 220, 600)):
        s.tree(x, 790, height * 0.72, "#f0809c", fullness=54)
        d = polygon(
            [
                (x - half, 800),
                (x - half * 1.1, 800 - height * 0.66),
                (x - half * 0.2, 800 - height),
                (x + half * 1.05, 800 - height * 0.72),
                (x + half, 800),
                (x + half * 0.3, 826),
            ]
        )
        s.add(
            fill(d, linear((WHITE, 0.45), (ICE, 0.15), ("#6fb0d8", 0.5), to=(1, 1)))
            + line(d, WHITE, 3, 0.9)
            + line(
                f"M{x - half * .2} {800 - height}L{x + half * .4} {800 - height * .6}L{x + half * .3} 826",
                WHITE,
                2,
                0.7,
            )
        )
    s.petals(30, (0, 700, 1080, 900), PEACH)


@region(22, moods.AMBER_LIGHT)
def return_abyss(s):
    s.sun(540, 190, 70, "#fff0c0")
    s.water(260, "#2c6c74")
    s.peak(90, 400, 110, 260, 0.2, folds=3)
    s.peak(980, 380, 90, 200, 0.2, folds=3)
    rim = oval(540, 590, 400, 190)
    falls = "".join(
        f"M{x:.0f} {590 - 190 * (1 - ((x - 540) / 400) ** 2) ** .5:.0f}v{90 + size * 190:.0f}"
        for x, _, size in s.scatter(190, (142, 0, 938, 0))
    )
    s.add(
        "".join(
            line(oval(540, 590, 400 + i * 44, 190 + i * 24), IVORY, 4, 0.5 - i * 0.1, "130 40 30 26")
            for i in range(1, 5)
        )
        + fill(rim, linear("#7fb8b4", "#123038", "#050c12"))
        + clipped(line(falls, linear(WHITE, (WHITE, 0), span=(0, 400, 0, 740)), 3, 0.6), rim)
        + line(rim, IVORY, 9, 0.9, "26 9 4 9")
    )
    s.add(buildings.boat(s.style()), 800, 400, 1.1, -10)
    s.waves(900, 1.2, "#2c6c74")
    s.birds(330, 170)


@region(23, moods.GOLDEN)
def old_court(s):
    s.add(glow(540, 260, 480, WHITE, 0.8))
    s.cloud_sea(430, 1, 60)
    gilded = s.style(roof="#dfa838")
    for x, size in ((130, 2.8), (950, 2.8), (540, 5.4)):
        s.add(buildings.hall(gilded), x, 520, size)
    s.add(
        fill(box(0, 518, 1080, 400), linear("#efe2c0", "#cdb684"))
        + landmarks.paving(518, 900, INK)
        + fill(polygon([(480, 520), (600, 520), (720, 900), (360, 900)]), "#b8442f")
    )
    feast = (
        landmarks.desk(gilded)
        + place(props.gourd(IVORY), -26, -47, 0.28)
        + orb(6, -39, 5, PEACH)
        + orb(17, -39, 5, PEACH)
    )
    for reach, y, size in ((170, 590, 1.1), (260, 700, 1.7), (380, 860, 2.5)):
        for side in (-1, 1):
            s.add(feast, 540 + side * reach, y, size)
    s.wisp(90, 590, 1.6)
    s.wisp(1000, 640, 1.6, True)

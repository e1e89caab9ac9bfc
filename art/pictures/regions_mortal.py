"""The twelve lands of the mortal world."""
from pictures.regions_shared import MAPLE, dunes, kiln, region
from studio import buildings, figures, flora, landmarks, moods, props
from studio.paint import fine
from studio.palette import ICE, INK, IVORY, WHITE
from studio.svg import box, clipped, fill, glow, line, linear, place, spline, taper


def plank_bridge():
    deck = "M-60 0Q0-14 60 0"
    return (
        line(
            "M-40-4V16M-14-6V18M14-6V18M40-4V16M-52-2V-14M-18-6V-18M18-6V-18M52-2V-14M-52-13Q0-25 52-13", "#4a3422", 1.5
        )
        + line(deck, "#4a3422", 5)
        + line(deck, "#b08a54", 3.6, 1, ".1 4")
    )


@region(0, moods.MORNING)
def mist_valley(s):
    s.skyline(420, 260, 0.35)
    s.peak(720, 580, 260, 460, 0.25)
    s.peak(280, 600, 220, 360, 0.35)
    s.ground(560, "#a3bf8c")
    s.trail([(420, 940), (560, 780), (440, 660), (520, 570)], 260, "#b4d8d0")
    s.mist(550, 50)
    for x, y, size in ((690, 620, 1.3), (830, 670, 1.7), (330, 630, 1.1)):
        s.add(buildings.cottage(s.style()), x, y, size)
    s.add(plank_bridge(), 540, 770, 2.6)
    s.bamboos(-20, 200, 920, 760, 7)
    s.bamboos(960, 1100, 920, 600, 4)


@region(1, moods.SUNSET)
def sunset_peak(s):
    s.sun(230, 270, 80, "#fff0c0")
    s.skyline(620, 300, 0.2)
    s.peak(680, 1040, 420, 800, flat=0.22)
    s.trail([(480, 930), (720, 700), (590, 480), (680, 244)], 170, steps=True)
    s.add(buildings.pavilion(s.style()), 680, 244, 1.6)
    for x, y, height in ((500, 470, 140), (850, 560, 190), (440, 740, 220), (980, 920, 380), (110, 940, 440)):
        s.tree(x, y, height, MAPLE)
    s.birds(330, 160)
    s.petals(30, (0, 300, 1080, 900), MAPLE)


@region(2, moods.MARSH)
def black_marsh(s):
    s.skyline(440, 170, 0.1)
    s.tree(860, 470, 300, haze=0.4, fullness=0)
    s.water(450)
    s.mist(460, 46, 0.7)
    s.reflection(640, 670, 50, 200, "#f6c060")
    s.add(buildings.boat(s.style()), 510, 640, 2.6)
    s.add(line("M600 630L624 490L650 496", INK, 4) + place(buildings.lantern("#f0a040"), 648, 494, 2))
    s.reeds(9, (0, 520, 300, 620), 150, "#dcdcc8")
    s.reeds(7, (-20, 880, 300, 930), 380, IVORY)
    s.reeds(6, (820, 860, 1080, 930), 330, IVORY)


@region(3, moods.ASHEN)
def sword_barrow(s):
    s.sun(800, 200, 70, "#e6e0d0")
    s.skyline(560, 260, 0.2)
    s.add(fine(props.sword("broad", "#8c9094", "cloud", "#7a6448", knot=None)), 520, 330, 4.6, 184)
    s.peak(520, 900, 640, 430, wooded=False, folds=4)
    s.ground(690, "#77766a", 26, tufts=12)
    s.add(
        landmarks.planted_swords(s, 12, (300, 540, 760, 640), 0.7)
        + landmarks.planted_swords(s, 26, (0, 720, 1080, 910), 1.5)
    )
    s.tree(100, 740, 380, fullness=0)
    s.birds(260, 200, 9, 1.4)


@region(4, moods.MIASMA)
def gu_forest(s):
    for x in range(60, 1080, 190):
        s.tree(x, 640, 480, haze=0.55)
    s.ground(640, "#3c5058")
    s.mist(640, 70, 0.7)
    for x, y, size in ((440, 600, 1.7), (680, 650, 2.2)):
        s.add(
            line("M-28 0V34M-9 0V34M9 0V34M28 0V34M-28 30L9 2M-38 0H38", "#2c2024", 2.6) + buildings.cottage(s.style()),
            x,
            y,
            size,
        )
    for x in (90, 1000):
        s.add(
            line(
                "".join(
                    f"M{px:.0f} {py:.0f}q8 120 0 {220 + size * 300:.0f}"
                    for px, py, size in s.scatter(22, (x - 250, 260, x + 250, 330))
                ),
                "#1c2630",
                3,
                0.8,
            )
        )
        s.tree(x, 930, 860, fullness=66)
    s.motes(46, (0, 350, 1080, 880), "#d8f070")


@region(5, moods.DESERT)
def sand_sea(s):
    s.sun(300, 190, 76, WHITE)
    dunes(s, (440, 760, "#ecc88c"), (510, 200, "#e6b874"))
    s.add(buildings.pagoda(s.style(roof="#a8744a", timber="#8a5a3a")), 700, 720, 3.7, 11)
    dunes(s, (660, 820, "#e0ac60"), (790, 260, "#d69a4c"))
    s.add(figures.traveller(), 262, 734, 1.6)
    s.tree(980, 880, 220, fullness=0)


@region(6, moods.EMBER)
def flame_ridge(s):
    s.skyline(560, 300)
    s.add(glow(540, 170, 260, "#ff9030"))
    s.peak(540, 800, 400, 630, flat=0.12, wooded=False)
    s.peak(60, 860, 220, 520, wooded=False)
    s.ground(720, "#3a2422", tufts=0)
    for flow in (
        [(530, 172), (500, 330), (570, 480), (500, 680), (620, 800), (520, 920)],
        [(560, 172), (640, 340), (680, 520), (760, 700)],
        [(505, 310), (410, 470), (380, 690)],
    ):
        d = taper(flow, 10, 14 * len(flow) - 30)
        s.add(line(d, "#f05a20", 22, 0.25) + fill(d, linear("#ffe070", "#f57a28")))
    for x, y, size in ((860, 780, 2.4), (1000, 850, 3), (220, 840, 2.6)):
        s.add(kiln(s.style()), x, y, size)
    s.motes(50, (0, 60, 1080, 800), "#ffa040", 3)


@region(7, moods.GHOSTLY)
def ghost_ferry(s):
    s.stars(60, 350)
    s.moon(820, 170, 70, "#e8c9c0")
    s.skyline(470, 220)
    s.water(470)
    s.add(buildings.bridge(s.style(0.15)), 420, 510, 4)
    s.mist(520, 40, 0.5)
    for x, y, _ in s.scatter(14, (100, 560, 1040, 780)):
        s.reflection(x, y + 10, 18, 50, "#f6c060")
        s.add(glow(0, 0, 110, "#ffcf70", 0.6) + props.lotus("#f6c080"), x, y, (y - 440) / 620)
    s.ground(840, "#1c2c2c", tilt=90)
    for x, y, size in s.scatter(46, (0, 850, 1080, 940)):
        s.add(flora.spider_lily(s.rng), x, y, 0.7 + size * 0.7)


@region(8, moods.STORM)
def thunder_plain(s):
    s.skyline(620, 110)
    s.ground(610, "#5a7462", 5)
    s.lightning(620, 60, 560, 9)
    s.lightning(180, 60, 610, 4)
    s.add(place(landmarks.thunderheads(s), 0, 60))
    s.tree(606, 740, 340, turn=-24, fullness=0)
    s.tree(630, 740, 300, turn=28, fullness=0)
    s.add(glow(618, 720, 70, "#ffb060"))
    s.reeds(26, (0, 820, 1080, 930), 130)
    s.rain(90)


@region(9, moods.FROST)
def frost_river(s):
    s.stars(80, 380)
    curtain = spline([(-20, 250), (250, 130), (520, 210), (800, 90), (1100, 170)], 50)
    s.add(
        "".join(
            fill(box(x, y - 150, 8, 150 + i % 5 * 4), linear(("#70f0b0", 0), ("#70f0b0", 0.5, 0.85), ("#70f0b0", 0)))
            for i, (x, y) in enumerate(curtain)
        )
    )
    s.skyline(600, 280)
    s.peak(540, 860, 420, 540, flat=0.4, wooded=False)
    s.waterfall(540, 316, 760, 190, "#dcf4fa")
    for x, y, size in s.scatter(22, (450, 380, 630, 640)):
        s.add(props.crystal(ICE, 7, 46), x, y, 0.7 + size * 0.6, 180)
    s.ground(730, "#dcecf2", tufts=0)
    s.trail([(640, 940), (500, 820), (540, 740)], 420, "#9fd0e4")
    s.pine(110, 860, 440, snow=True)
    s.pine(980, 820, 330, True, snow=True)
    s.motes(60, (0, 0, 1080, 900), WHITE, 2.4)


@region(10, moods.NIGHT)
def deep_sea(s):
    s.stars(70, 400)
    s.moon(560, 270, 140)
    s.water(500)
    s.peak(170, 680, 130, 480, folds=3)
    s.peak(920, 660, 110, 340, folds=3)
    s.waves(600, 0.8, "#3a7098")
    s.add(buildings.boat(s.style()), 620, 620, 1.6, -12)
    s.waves(700, 1.3, "#2c608c")
    s.waves(850, 2.2, "#22507c")


@region(11, moods.HEAVEN)
def heaven_gate(s):
    s.add(glow(540, 380, 420, "#fff4c8", 1))
    s.cloud_sea(600, 2, 60)
    s.island(540, 660, 330, 260)
    marble = s.style(roof="#dfe4e2", timber="#f0ece0")
    gate = buildings.gateway(marble)
    s.add(clipped(gate, "M-60 9V-90H8L2-70L16-58L8-46L30-38L42-24L60-20V9Z"), 540, 664, 5.6)
    s.add(clipped(gate, "M8-90L2-70L16-58L8-46L30-38L42-24L60-20V-90Z"), 560, 590, 5.6, 9)
    for x, y in ((130, 480), (960, 540)):
        s.island(x, y, 66)
        s.add(buildings.pillar(marble, 80, True), x, y, 1.8)
    s.cloud_sea(800, 2, 80)
    s.add(figures.crane(), 220, 170, 0.9)

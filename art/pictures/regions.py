"""The thirty regions of the main road, in the order of the region table."""
from studio import buildings, figures, flora, landmarks, moods, props
from studio.buildings import Style, part
from studio.paint import fine, orb, solid
from studio.palette import AMBER, BRIGHT_GOLD, CINNABAR, ICE, INK, IVORY, PALE_GOLD, WHITE, darker, lighter
from studio.scene import scene
from studio.svg import box, brush, clipped, fill, glow, line, linear, oval, place, polygon, radial, spline, taper

MAPLE = "#cf4a30"
PEACH = "#f4a4b4"


def region(index, mood):
    return scene(f"Regions/region_{index:02}", mood, 900)


def plank_bridge():
    deck = "M-60 0Q0-14 60 0"
    return (line("M-40-4V16M-14-6V18M14-6V18M40-4V16M-52-2V-14M-18-6V-18M18-6V-18M52-2V-14M-52-13Q0-25 52-13", "#4a3422", 1.5)
            + line(deck, "#4a3422", 5) + line(deck, "#b08a54", 3.6, 1, ".1 4"))


def kiln(style, fire="#f08a30"):
    courses = line("".join(f"M-40 {-y}H40" for y in range(7, 80, 7)), INK, .5, .4, "9 2")
    return (part("M-36 0C-36-30-22-42-8-46L-6-80H6L8-46C22-42 36-30 36 0Z", "#9a6a4c", style, courses)
            + part("M-13 0V-12A13 13 0 0 1 13-12V0Z", "#3a160e", style) + glow(0, -8, 34, fire)
            + place(props.flame(fire), 0, -10, .22) + place(props.flame(fire), 0, -90, .22))


def dome(style):
    d = "M-26-36C-40-60-8-68 0-84C8-68 40-60 26-36Z"
    return (buildings.storey(0, 28, 36, 3, style) + line("M0-84V-94", BRIGHT_GOLD, 1.6)
            + part(d, style.roof, style, line("M0-84Q-24-56-14-36M0-84V-36M0-84Q24-56 14-36M-30-42H30", PALE_GOLD, .7)))


def dunes(s, *rows):
    for y, crest, colour in rows:
        ridge = f"M-20 {y + 60}C{crest - 300} {y + 70} {crest - 140} {y - 30} {crest} {y - 60}"
        s.add(fill(f"{ridge}C{crest + 160} {y - 10} {crest + 300} {y + 70} 1300 {y + 80}V900H-20Z", linear(lighter(colour, .25), colour))
              + fill(f"M{crest} {y - 60}C{crest + 160} {y - 10} {crest + 300} {y + 70} 1300 {y + 80}V900H{crest - 160}"
                     f"C{crest + 180} {y + 110} {crest - 70} {y + 30} {crest} {y - 60}Z", linear(("#8a4a28", .4), ("#8a4a28", 0)))
              + "".join(place(line(ridge, darker(colour), 1.2, .2), -30 * i, 16 * i) for i in range(4)))


@region(0, moods.MORNING)
def mist_valley(s):
    s.skyline(420, 260, .35)
    s.peak(720, 580, 260, 460, .25)
    s.peak(280, 600, 220, 360, .35)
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
    s.skyline(620, 300, .2)
    s.peak(680, 1040, 420, 800, flat=.22)
    s.trail([(480, 930), (720, 700), (590, 480), (680, 244)], 170, steps=True)
    s.add(buildings.pavilion(s.style()), 680, 244, 1.6)
    for x, y, height in ((500, 470, 140), (850, 560, 190), (440, 740, 220), (980, 920, 380), (110, 940, 440)):
        s.tree(x, y, height, MAPLE)
    s.birds(330, 160)
    s.petals(30, (0, 300, 1080, 900), MAPLE)


@region(2, moods.MARSH)
def black_marsh(s):
    s.skyline(440, 170, .1)
    s.tree(860, 470, 300, haze=.4, fullness=0)
    s.water(450)
    s.mist(460, 46, .7)
    s.reflection(640, 670, 50, 200, "#f6c060")
    s.add(buildings.boat(s.style()), 510, 640, 2.6)
    s.add(line("M600 630L624 490L650 496", INK, 4) + place(buildings.lantern("#f0a040"), 648, 494, 2))
    s.reeds(9, (0, 520, 300, 620), 150, "#dcdcc8")
    s.reeds(7, (-20, 880, 300, 930), 380, IVORY)
    s.reeds(6, (820, 860, 1080, 930), 330, IVORY)


@region(3, moods.ASHEN)
def sword_barrow(s):
    s.sun(800, 200, 70, "#e6e0d0")
    s.skyline(560, 260, .2)
    s.add(fine(props.sword("broad", "#8c9094", "cloud", "#7a6448", knot=None)), 520, 330, 4.6, 184)
    s.peak(520, 900, 640, 430, wooded=False, folds=4)
    s.ground(690, "#77766a", 26, tufts=12)
    s.add(landmarks.planted_swords(s, 12, (300, 540, 760, 640), .7) + landmarks.planted_swords(s, 26, (0, 720, 1080, 910), 1.5))
    s.tree(100, 740, 380, fullness=0)
    s.birds(260, 200, 9, 1.4)


@region(4, moods.MIASMA)
def gu_forest(s):
    for x in range(60, 1080, 190):
        s.tree(x, 640, 480, haze=.55)
    s.ground(640, "#3c5058")
    s.mist(640, 70, .7)
    for x, y, size in ((440, 600, 1.7), (680, 650, 2.2)):
        s.add(line("M-28 0V34M-9 0V34M9 0V34M28 0V34M-28 30L9 2M-38 0H38", "#2c2024", 2.6) + buildings.cottage(s.style()), x, y, size)
    for x in (90, 1000):
        s.add(line("".join(f"M{px:.0f} {py:.0f}q8 120 0 {220 + size * 300:.0f}"
                           for px, py, size in s.scatter(22, (x - 250, 260, x + 250, 330))), "#1c2630", 3, .8))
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
    s.peak(540, 800, 400, 630, flat=.12, wooded=False)
    s.peak(60, 860, 220, 520, wooded=False)
    s.ground(720, "#3a2422", tufts=0)
    for flow in ([(530, 172), (500, 330), (570, 480), (500, 680), (620, 800), (520, 920)], [(560, 172), (640, 340), (680, 520), (760, 700)],
                 [(505, 310), (410, 470), (380, 690)]):
        d = taper(flow, 10, 14 * len(flow) - 30)
        s.add(line(d, "#f05a20", 22, .25) + fill(d, linear("#ffe070", "#f57a28")))
    for x, y, size in ((860, 780, 2.4), (1000, 850, 3), (220, 840, 2.6)):
        s.add(kiln(s.style()), x, y, size)
    s.motes(50, (0, 60, 1080, 800), "#ffa040", 3)


@region(7, moods.GHOSTLY)
def ghost_ferry(s):
    s.stars(60, 350)
    s.moon(820, 170, 70, "#e8c9c0")
    s.skyline(470, 220)
    s.water(470)
    s.add(buildings.bridge(s.style(.15)), 420, 510, 4)
    s.mist(520, 40, .5)
    for x, y, _ in s.scatter(14, (100, 560, 1040, 780)):
        s.reflection(x, y + 10, 18, 50, "#f6c060")
        s.add(glow(0, 0, 110, "#ffcf70", .6) + props.lotus("#f6c080"), x, y, (y - 440) / 620)
    s.ground(840, "#1c2c2c", tilt=90)
    for x, y, size in s.scatter(46, (0, 850, 1080, 940)):
        s.add(flora.spider_lily(s.rng), x, y, .7 + size * .7)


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
    s.add("".join(fill(box(x, y - 150, 8, 150 + i % 5 * 4), linear(("#70f0b0", 0), ("#70f0b0", .5, .85), ("#70f0b0", 0)))
                  for i, (x, y) in enumerate(curtain)))
    s.skyline(600, 280)
    s.peak(540, 860, 420, 540, flat=.4, wooded=False)
    s.waterfall(540, 316, 760, 190, "#dcf4fa")
    for x, y, size in s.scatter(22, (450, 380, 630, 640)):
        s.add(props.crystal(ICE, 7, 46), x, y, .7 + size * .6, 180)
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
    s.waves(600, .8, "#3a7098")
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
    s.add(figures.crane(), 220, 170, .9)


@region(12, moods.AMBER_LIGHT)
def amber_grove(s):
    s.bamboos(0, 1080, 760, 760, 16, .55)
    s.ground(720)
    s.mist(720, 60)
    d = "M370 780C310 560 400 300 540 220C680 300 770 560 710 780Q540 820 370 780Z"
    s.add(buildings.cottage(s.style()), 540, 760, 2.6)
    s.add(fill(d, radial((PALE_GOLD, .15), (AMBER, .75), radius=.6)) + line(d, "#8a5414", 3, .7)
          + fill(brush([(490, 300), (410, 440), (390, 620)], 20), WHITE, .55))
    s.bamboos(-30, 220, 930, 950, 5)
    s.bamboos(860, 1110, 930, 950, 5)
    s.drift(props.droplet("#f6c454"), 50, (0, 0, 1080, 820), .2, 0)


@region(13, moods.AMBER_LIGHT)
def long_dusk(s):
    s.sun(540, 400, 270, "#d8482c")
    s.skyline(760, 240)
    s.peak(540, 940, 330, 620, flat=.2)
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
    for x, y, size in ((120, 700, 2), (360, 690, 2.3), (980, 740, 2), (220, 890, 3.2), (580, 880, 3.6), (930, 920, 2.8)):
        s.add(glow(0, -24, 70, "#ffd070", .55) + buildings.hall(sunk), x, y, size)
    s.add("".join(fill(polygon([(x, 220), (x + 60, 220), (x + 10, 800), (x - 120, 800)]), linear((PALE_GOLD, .3), (PALE_GOLD, 0)))
                  for x in (200, 430, 700, 960)))
    s.reflection(540, 216, 520, 50, PALE_GOLD)
    s.add(buildings.boat(s.style()), 360, 222, 1.6)
    s.drift(figures.carp(), 7, (80, 320, 700, 520), 1, 20)
    s.drift(line(oval(0, 0, 7), WHITE, 1.4, .6), 30, (0, 280, 1080, 800))


@region(15, moods.AMBER_LIGHT)
def last_battle(s):
    s.sun(540, 330, 100, "#fff0c0")
    s.skyline(560, 200, .2)
    s.ground(540, "#b98c48", 6, tufts=0)
    for flip, colour in ((False, CINNABAR), (True, "#2c4c6c")):
        for y, size in ((590, 1), (680, 1.6), (850, 2.6)):
            s.add(buildings.banner(colour, s.style()), abs(1080 * flip - 330 + size * 100), y, size * 1.5, flip=flip)
            for x in range(0, int(500 - size * 55), int(44 * size)):
                s.add(figures.soldier(s.hazy("#3d2610", .55 - size * .2)), abs(1080 * flip - x), y + s.rng.uniform(-9, 9), size, flip=flip)
    for x, y, _ in s.scatter(44, (140, 60, 940, 260)):
        s.add(line("M-26 0H26M20-3L26 0L20 3M-26-4L-20 0L-26 4", s.mood.ink, 1.8), x, y + (x - 540) ** 2 / 1100, 1, (x - 540) / 10,
              flip=x > 540)


@region(16, moods.GOLDEN)
def butterfly_vale(s):
    s.skyline(460, 260, .2)
    s.peak(860, 600, 260, 400, .25)
    s.ground(560, "#bcc080")
    s.trail([(540, 940), (500, 740), (540, 600)], 300, "#c9483a")
    s.add(buildings.hall(s.style(roof="#b8442f"), 1), 540, 610, 3.2)
    for x, y in ((230, 640), (850, 680)):
        s.add(buildings.cottage(s.style()), x, y, 2)
    s.tree(60, 860, 480, PEACH)
    s.tree(1040, 900, 420, PEACH)
    s.add(landmarks.lantern_string("#d9402c", None), 0, 30)
    for colour in (IVORY, "#8fc4ec", "#f6c454"):
        s.drift(figures.butterfly(colour), 15, (0, 180, 1080, 880), .8, 50)


@region(17, moods.DESERT)
def glass_city(s):
    s.sun(880, 170, 60, WHITE)
    dunes(s, (480, 200, "#ecc88c"))
    for x, y, size, haze in ((330, 560, 2.4, .25), (760, 560, 2.7, .25), (540, 590, 4.6, 0), (140, 620, 2, .1), (950, 620, 2, .1)):
        s.add(dome(s.style(haze, roof="#2f80c0", timber="#d8b878", light="#3f6f9c")), x, y, size)
    s.ground(610, "#b4b46c", 4)
    s.trail([(540, 940), (540, 760), (540, 616)], 330, "#7cc4d0")
    for x, y, height in ((330, 700, 150), (750, 700, 150), (190, 800, 240), (890, 800, 240), (40, 930, 330), (1040, 930, 330)):
        s.tree(x, y, height, "#6f9a44")
        s.drift(orb(0, 0, 6, "#f08a30"), 9, (x - height * .35, y - height * .85, x + height * .35, y - height * .55))


@region(18, moods.AMBER_LIGHT)
def cold_kiln(s):
    s.skyline(420, 260, .1)
    for row, glaze in enumerate(("#f0b050", "#5fc0b0", "#6f9ce0", "#e8684a")):
        y = 360 + row * 140
        s.ground(y, s.hazy("#8a5c30", .45 - row * .15), 8, -170, 6)
        for x in range(110 + row % 2 * 120, 1080, 200 + row * 50):
            s.add(kiln(s.style(), glaze), x, y + 46 - 170 * (x / 1080 - .5), 1.1 + row * .45)


@region(19, moods.FOG)
def nameless_bank(s):
    s.sun(760, 220, 70, "#e6c078")
    s.skyline(420, 150, .4)
    s.water(420)
    s.add(buildings.boat(s.style(.5)), 860, 480, .9)
    s.ground(600, "#b8b4a0", 14, 240, 15)
    for x, y, _ in s.scatter(24, (0, 620, 1000, 880)):
        near = (y - 560) / 320
        style = s.style(.6 - near * .6, stone="#9a9c94")
        s.add(buildings.stele(style, style.stone), x, y + (x - 540) * .18, .5 + near * 2.2, s.rng.uniform(-5, 5))
    s.mist(600, 70, .6)
    s.reeds(5, (820, 890, 1080, 930), 260, IVORY)


@region(20, moods.STORM)
def silent_sky(s):
    s.add(glow(540, 640, 700, AMBER, .6, .5))
    s.skyline(700, 140)
    s.water(680)
    for x, foot, width in ((300, 690, 3), (680, 690, 3), (860, 720, 5), (470, 740, 6), (120, 800, 9), (990, 840, 10)):
        s.lightning(x, -20, foot, width, "#f6cc78")
        s.reflection(x, foot, width * 6, 110, PALE_GOLD)
    s.boulders(640, 900, 110)
    s.add(figures.traveller(), 640, 800, 1.9)


@region(21, moods.SNOW_DAY)
def spring_tomb(s):
    s.skyline(460, 300, .1)
    s.peak(100, 780, 280, 640, wooded=False)
    s.peak(990, 780, 280, 580, wooded=False)
    s.ground(730, "#e4f0f4", tufts=0)
    for x, half, height in ((280, 130, 340), (810, 140, 380), (540, 220, 600)):
        s.tree(x, 790, height * .72, "#f0809c", fullness=54)
        d = polygon([(x - half, 800), (x - half * 1.1, 800 - height * .66), (x - half * .2, 800 - height),
                     (x + half * 1.05, 800 - height * .72), (x + half, 800), (x + half * .3, 826)])
        s.add(fill(d, linear((WHITE, .45), (ICE, .15), ("#6fb0d8", .5), to=(1, 1))) + line(d, WHITE, 3, .9)
              + line(f"M{x - half * .2} {800 - height}L{x + half * .4} {800 - height * .6}L{x + half * .3} 826", WHITE, 2, .7))
    s.petals(30, (0, 700, 1080, 900), PEACH)


@region(22, moods.AMBER_LIGHT)
def return_abyss(s):
    s.sun(540, 190, 70, "#fff0c0")
    s.water(260, "#2c6c74")
    s.peak(90, 400, 110, 260, .2, folds=3)
    s.peak(980, 380, 90, 200, .2, folds=3)
    rim = oval(540, 590, 400, 190)
    falls = "".join(f"M{x:.0f} {590 - 190 * (1 - ((x - 540) / 400) ** 2) ** .5:.0f}v{90 + size * 190:.0f}"
                    for x, _, size in s.scatter(190, (142, 0, 938, 0)))
    s.add("".join(line(oval(540, 590, 400 + i * 44, 190 + i * 24), IVORY, 4, .5 - i * .1, "130 40 30 26") for i in range(1, 5))
          + fill(rim, linear("#7fb8b4", "#123038", "#050c12"))
          + clipped(line(falls, linear(WHITE, (WHITE, 0), span=(0, 400, 0, 740)), 3, .6), rim) + line(rim, IVORY, 9, .9, "26 9 4 9"))
    s.add(buildings.boat(s.style()), 800, 400, 1.1, -10)
    s.waves(900, 1.2, "#2c6c74")
    s.birds(330, 170)


@region(23, moods.GOLDEN)
def old_court(s):
    s.add(glow(540, 260, 480, WHITE, .8))
    s.cloud_sea(430, 1, 60)
    gilded = s.style(roof="#dfa838")
    for x, size in ((130, 2.8), (950, 2.8), (540, 5.4)):
        s.add(buildings.hall(gilded), x, 520, size)
    s.add(fill(box(0, 518, 1080, 400), linear("#efe2c0", "#cdb684")) + landmarks.paving(518, 900, INK)
          + fill(polygon([(480, 520), (600, 520), (720, 900), (360, 900)]), "#b8442f"))
    feast = landmarks.desk(gilded) + place(props.gourd(IVORY), -26, -47, .28) + orb(6, -39, 5, PEACH) + orb(17, -39, 5, PEACH)
    for reach, y, size in ((170, 590, 1.1), (260, 700, 1.7), (380, 860, 2.5)):
        for side in (-1, 1):
            s.add(feast, 540 + side * reach, y, size)
    s.wisp(90, 590, 1.6)
    s.wisp(1000, 640, 1.6, True)


@region(24, moods.STARRY)
def first_path(s):
    s.stars(220, 650)
    s.skyline(680, 240)
    s.ground(660, "#35546c")
    road = [(340, 1020), (600, 720), (470, 520), (700, 300), (620, 90)]
    s.add(line(taper(road, 220, 8, 24), PALE_GOLD, 40, .12) + fill(taper(road, 220, 8, 24), linear((WHITE, .9), (PALE_GOLD, .6), "#c9bc9c")))
    for x, y in spline(road, 5)[6:]:
        s.motes(3, (x - 70, y - 30, x + 70, y + 30), PALE_GOLD)
    s.add(buildings.cottage(s.style()), 850, 780, 2.2)
    s.add(figures.traveller(), 570, 770, 1.9)
    s.bamboos(-20, 200, 930, 700, 6)


@region(25, moods.STARRY)
def heart_stair(s):
    s.stars(170, 700)
    s.moon(260, 210, 100)
    s.skyline(800, 220)
    s.peak(980, 1150, 300, 960, flat=.66)
    s.add(buildings.pavilion(s.style()), 900, 194, 1.7)
    s.cloud_sea(800, 2)
    for step in reversed(range(8)):
        s.island(150 + step * 82 + step % 2 * 20, 770 - step * 74, 72 - step * 5)
    s.add(figures.traveller(), 314, 624, 1.7)


@region(26, moods.STARRY)
def ink_river(s):
    s.stars(200, 900)
    course = [(40, 1180), (640, 700), (380, 400), (760, 190), (1120, 80)]
    s.add("".join(fill(taper(course, 560 - i * 50, 130 - i * 16, 30), tone, opacity) for i, (tone, opacity) in enumerate(
        ((ICE, .12), (ICE, .18), (WHITE, .3), ("#0a0c20", .75), ("#0a0c20", .7), ("#1c2450", .6)))))
    for shift in range(-90, 91, 30):
        s.add(fill(brush([(x + shift * y / 600, y) for x, y in course], 3), ICE, .4))
    for x, y in spline(course, 6):
        s.motes(4, (x - 110, y - 50, x + 110, y + 50), "#cfe0ff", 3)
    paper_boat = (glow(0, -10, 70, PALE_GOLD, .5) + solid("M-20-6L0-40L20-6Z", IVORY, edge=.8)
                  + solid("M-48-20L0-4L48-20L26 12H-26Z", IVORY, line("M0-4V12", INK, .8, .4), .8))
    for x, y, size in ((700, 215, .6), (430, 390, .9), (620, 620, 1.4), (400, 810, 2)):
        s.add(paper_boat, x, y, size, s.rng.uniform(-10, 10))


@region(27, moods.NIGHT)
def brush_forest(s):
    s.stars(150, 520)
    s.moon(540, 220, 80)
    s.skyline(680, 200)
    for y, size, haze, xs in ((680, 2.6, .55, range(40, 1080, 130)), (770, 4.4, .25, (210, 400, 700, 900)), (930, 7, 0, (80, 1000))):
        s.ground(y - 30, s.hazy("#24465a", haze), tufts=9)
        for x in xs:
            hair = solid("M-5-66C-20-80-8-100 3-120C4-102 20-82 5-66Z", s.hazy("#d8d8cc", haze),
                         fill(box(-20, -124, 40, 46), linear(INK, (INK, 1, .6), (INK, 0))) + line("M-2-66Q-8-84 0-104M3-66Q8-82 3-98", INK, .3), .3)
            shaft = solid(box(-4, -64, 8, 66), s.hazy("#8a6a44", haze), line("M-5-20H5M-5-42H5", INK, .7, .6), .3)
            s.add(shaft + hair + solid(box(-5.5, -68, 11, 7, 2), s.hazy("#b8903f", haze), edge=.3), x, y, size * s.rng.uniform(.9, 1.1),
                  s.rng.uniform(-7, 7))
    s.add(figures.traveller(), 540, 850, 1.8)
    s.motes(24, (0, 500, 1080, 880), PALE_GOLD)


@region(28, moods.STARRY)
def bookworm_stacks(s):
    s.stars(120, 700)
    s.add(glow(540, 620, 380, AMBER, .8))
    for inner, top, size, haze in ((450, 300, .45, .6), (350, 140, .7, .35), (210, -20, 1.1, 0)):
        for flip in (False, True):
            wall = fill(box(0, top, inner, 900), s.hazy("#2a1c1c", haze))
            for y in range(top, 900, int(100 * size)):
                for x in range(0, inner - int(20 * size), int(19 * size)):
                    tall, cover = s.rng.uniform(56, 82) * size, s.rng.choice(("#3d5f8c", "#8a3c34", "#b89a5c", "#3f6f60", "#d8ccb0"))
                    wall += fill(box(x, y + 100 * size - tall, 16 * size, tall), s.hazy(darker(cover, .2), haze))
                wall += fill(box(0, y - 2, inner + 12 * size, 12 * size), s.hazy("#6b4630", haze))
            s.add(wall + fill(box(inner - 14 * size, top, 14 * size, 900), s.hazy("#553624", haze)), 1080 * flip, flip=flip)
    s.mist(890, 90, .8)
    s.drift(landmarks.page(), 26, (250, 40, 830, 820), 1.2)


@region(29, moods.FOG)
def blank_page(s):
    s.add(glow(540, 470, 760, "#fffdf4", 1))
    circle = [(540 + 330 * dx, 440 + 330 * dy) for dx, dy in (
        (-.5, .86), (-.95, .3), (-.85, -.52), (-.2, -.98), (.58, -.82), (1, -.1), (.78, .62), (.3, .95))]
    s.add(fill(taper(circle, 34, 2, 16), INK, .12) + glow(540, 646, 260, INK, .16, .1))
    s.add(landmarks.desk(Style()), 540, 640, 3.6)
    s.add(landmarks.oil_lamp(), 650, 518, 2.4)
    s.add(place(landmarks.page(), turn=80), 500, 470, 1.6)

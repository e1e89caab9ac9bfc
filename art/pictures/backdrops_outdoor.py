"""Full-screen landscapes. Landmarks keep to the edges and the upper half, where panels cover them least."""
from studio import buildings, figures, flora, landmarks, moods, props
from studio.paint import texture
from studio.palette import BRIGHT_GOLD, CINNABAR, ICE, JADE, PALE_GOLD
from studio.scene import scene
from studio.svg import box, fill, glow, line, linear, oval, polygon
from studio.symbols import taiji, trigram_ring

PEACH = "#f0a0ac"
MAPLE = "#cf4a30"


@scene("Backdrops/main", moods.MORNING)
def main(s):
    s.sun(790, 380, 66)
    s.skyline(820, 380, 0.45)
    s.skyline(980, 330, 0.15)
    s.peak(560, 1120, 230, 520, 0.45)
    s.peak(130, 1260, 300, 900, 0.15)
    s.waterfall(215, 760, 1230, 40)
    s.peak(930, 1330, 250, 640, 0.1, flat=0.4)
    s.add(buildings.pagoda(s.style(0.1)), 930, 694, 1.7)
    s.mist(1240)
    s.water(1400)
    s.add(buildings.boat(s.style()), 620, 1500, 1.2)
    s.peak(90, 2000, 330, 560, flat=0.5)
    s.add(buildings.pavilion(s.style()), 150, 1446, 2.2)
    s.boulders(1010, 1930, 240)
    s.pine(1010, 1720, 440, flip=True)
    s.wisp(420, 560)
    s.add(figures.crane(), 600, 300, 0.9, -10)
    s.add(figures.crane(), 480, 370, 0.6, -6)


@scene("Backdrops/startup", moods.GOLDEN)
def startup(s):
    s.sun(540, 760, 210, "#f0a848")
    s.skyline(1150, 380, 0.3)
    s.peak(60, 1350, 250, 880, 0.25)
    s.peak(1040, 1380, 250, 780, 0.25)
    s.cloud_sea(1230, 2)
    s.island(560, 1000, 230, 270)
    s.add(buildings.hall(s.style()), 560, 1004, 3)
    s.tree(385, 1004, 130, PEACH)
    s.pine(730, 1004, 130)
    s.waterfall(660, 1024, 1340, 22)
    s.island(230, 860, 70)
    s.add(buildings.pavilion(s.style(0.1)), 230, 862, 1)
    s.island(880, 930, 50)
    s.cloud_sea(1420, 4, 90, 120)
    s.peak(150, 2150, 380, 680, flat=0.55)
    s.add(figures.traveller(), 290, 1474, 2.3)
    s.pine(30, 1480, 460)
    for x, y, size in ((800, 620, 1.2), (930, 700, 0.8), (690, 560, 0.6)):
        s.add(figures.crane(), x, y, size, 8, flip=True)
    s.wisp(170, 250, 2.2, True)
    s.wisp(930, 170, 1.6)


@scene("Backdrops/meditation", moods.MORNING)
def meditation(s):
    s.add(glow(540, 700, 560, "#fff3c8", 0.9))
    s.skyline(1000, 330, 0.4)
    s.peak(60, 1250, 250, 860, 0.25)
    s.waterfall(120, 700, 1200, 30)
    s.peak(1030, 1260, 250, 740, 0.25)
    s.island(880, 420, 62, opacity=0.75)
    s.add(buildings.pavilion(s.style(0.3)), 880, 422, 0.9)
    s.cloud_sea(1120, 3)
    s.island(540, 1090, 330, 380)
    s.terrace(540, 1066, 280, runes=BRIGHT_GOLD)
    s.pine(-50, 620, 420, turn=42)
    s.cloud_sea(1500, 3, 90, 130)
    s.motes(26, (200, 400, 880, 1050), PALE_GOLD)
    s.add(figures.crane(), 760, 290, 0.7, 6, flip=True)


@scene("Backdrops/battlefield", moods.NIGHT)
def battlefield(s):
    s.stars(70, 380)
    s.moon(540, 290, 130)
    s.skyline(560, 260)
    s.peak(110, 720, 260, 620, 0.1)
    s.peak(980, 720, 260, 540, 0.1)
    s.cloud_sea(520, 1, 50)
    floor = box(0, 570, 1080, 1350)
    s.add(
        fill(floor, linear("#5f8088", "#3a5a66", "#1e3442"))
        + fill(floor, texture("0.01 0.03", s.mood.ink, 0.6, 270, 3))
    )
    s.add(landmarks.paving(570, s.height, s.mood.ink) + glow(540, 1080, 620, ICE, 0.22))
    s.add(landmarks.sigil(500, PALE_GOLD), 540, 1160, opacity=0.3)
    for x in (190, 890):
        s.add(buildings.railing(0, 46, s.style(), s.style().stone), x, 574, 4.6)
    s.add(buildings.gateway(s.style()), 540, 580, 3)
    for x, flip, colour in ((40, False, JADE), (1040, True, CINNABAR)):
        s.add(landmarks.brazier(s.style()), 540 + (x - 540) * 0.42, 620, 1.4)
        s.add(buildings.banner(colour, s.style()), x, 680, 3, flip=flip)
        s.boulders(x, 1960, 170)
    s.mist(1900, 110, 0.45)
    s.motes(22, (0, 400, 1080, 1800), PALE_GOLD, 2.4)


@scene("Backdrops/formation", moods.PAPER_DAY)
def formation(s):
    s.skyline(560, 330, 0.3)
    s.peak(150, 760, 260, 560, 0.25)
    s.peak(940, 760, 240, 470, 0.25)
    s.add(buildings.hall(s.style(0.15)), 540, 600, 3.4)
    s.ground(600, "#bcc0a0", 5)
    s.terrace(540, 880, 600, runes=BRIGHT_GOLD)
    for x, colour in ((70, JADE), (250, "#c9a040"), (830, "#3f74b5"), (1010, CINNABAR)):
        s.add(buildings.banner(colour, s.style()), x, 720 + abs(x - 540) * 0.16, 2.4, flip=x > 540)
    s.mist(1400, 260, 0.6)
    s.bamboos(-20, 130, 1940, 900, 4)
    s.bamboos(960, 1100, 1940, 800, 3)


@scene("Backdrops/recruitment", moods.STARRY)
def recruitment(s):
    s.stars(170, 1100)
    s.moon(540, 600, 250)
    s.skyline(1150, 280)
    s.water(1130)
    s.reflection(540, 1180, 130, 600, PALE_GOLD)
    s.terrace(540, 1200, 380, runes=PALE_GOLD)
    s.add(landmarks.moon_gate(s.style()), 540, 1190, 5)
    s.tree(20, 1200, 760, PEACH, turn=12)
    s.tree(1080, 1220, 640, PEACH, turn=-14)
    for x, y, size in s.scatter(12, (60, 150, 1020, 560)):
        s.add(buildings.lantern("#f0a040"), x, y, 0.6 + size * 0.8)
    for x, y, size in s.scatter(9, (40, 1400, 1040, 1860)):
        s.add(glow(0, 0, 90, PALE_GOLD, 0.5) + props.lotus(), x, y, 0.5 + (y - 1400) / 700)
    s.petals(60, (0, 500, 1080, 1700), PEACH)


@scene("Backdrops/cave", moods.SPRING)
def cave(s):
    s.skyline(560, 330, 0.3)
    s.peak(940, 1000, 260, 720, 0.3)
    s.peak(400, 1180, 520, 1010, 0.05, folds=8)
    s.waterfall(770, 600, 1040, 54)
    s.ground(900, "#9fbc84", 10)
    s.add(landmarks.grotto(s), 400, 912, 3.3)
    s.add(landmarks.pond(s), 830, 1040, 2.4)
    s.trail([(560, 1940), (440, 1500), (560, 1180), (400, 914)], 230, steps=True)
    s.tree(110, 960, 380, PEACH)
    s.add(props.crystals("#6fd0c4"), 630, 900, 0.9)
    s.add(landmarks.herb_beds(), 190, 1200, 2.6)
    s.add(buildings.cottage(s.style()), 900, 1330, 2.6)
    s.add(props.cauldron(), 720, 1310, 1.1)
    s.pine(1050, 1000, 340, flip=True)
    s.boulders(60, 1930, 220)
    s.bamboos(920, 1100, 1940, 620, 5)
    s.wisp(220, 420, 1.8, True)
    s.petals(30, (0, 600, 600, 1300), PEACH)


def street(s, horizon, lamp, lit, awnings):
    """Two rows of shops that draw together towards a gateway."""
    s.ground(horizon, s.style().stone, 2, tufts=0)
    s.add(landmarks.paving(horizon, s.height, s.mood.ink))
    s.add(buildings.gateway(s.style(0.2, light=lit)), 540, horizon + 20, 2.6)
    for depth, (reach, drop, size) in enumerate(((270, 50, 2.3), (400, 190, 3.4), (560, 420, 5))):
        for side in (-1, 1):
            style = s.style(0.16 - depth * 0.08, light=lit, roof=("#4c6470", JADE)[(depth + (side > 0)) % 2])
            s.add(buildings.hall(style), 540 + side * reach, horizon + drop, size)
    for side, colour in zip((-1, 1), awnings):
        s.add(buildings.stall(colour, s.style()), 540 + side * 390, horizon + 720, 4)
    s.add(landmarks.lantern_string(lamp, lit), 0, horizon - 520)


@scene("Backdrops/market", moods.GOLDEN)
def market(s):
    s.skyline(700, 420, 0.2)
    s.add(buildings.pagoda(s.style(0.45)), 740, 700, 2.4)
    street(s, 720, "#d9503a", "#f6cf78", (CINNABAR, JADE))
    for x, y, robe in ((500, 850, "#7fa4c4"), (610, 980, "#e2a0a0"), (450, 1200, "#f4ecd8")):
        s.add(figures.traveller(robe), x, y, (y - 600) / 210)


@scene("Backdrops/ghost_market", moods.GHOSTLY)
def ghost_market(s):
    s.stars(60, 500)
    s.moon(300, 420, 130, "#c9f0e0")
    s.skyline(820, 300)
    s.tree(800, 800, 520, fullness=0)
    street(s, 820, "#3f9cc0", "#8ff0e0", ("#4a3a78", "#24505e"))
    s.mist(1000, 70, 0.5)
    s.mist(1600, 140, 0.5)
    s.drift(glow(0, 10, 90, ICE, 0.5) + props.flame("#4fc0d8", "#eaffff"), 9, (250, 700, 830, 1500), 0.4, 10)


@scene("Backdrops/daily", moods.SPRING)
def daily(s):
    s.sun(300, 400, 90, "#f08a50")
    s.skyline(760, 300, 0.3)
    s.peak(260, 1000, 260, 400, 0.35)
    s.peak(850, 1150, 330, 700, 0.12, flat=0.5)
    s.add(landmarks.bell_tower(s.style()), 850, 454, 3)
    s.mist(1050)
    s.water(1080)
    s.peak(90, 1420, 340, 260, 0.1, flat=0.7, folds=4)
    s.add(buildings.cottage(s.style()), 200, 1166, 1.9)
    s.tree(60, 1170, 280, PEACH)
    s.add(buildings.boat(s.style()), 640, 1300, 1.3)
    for x, y, size in s.scatter(16, (0, 1560, 700, 1900)):
        s.add(flora.lily_pad("#5f9c74"), x, y, 0.8 + (y - 1500) / 300)
        if size > 0.7:
            s.add(props.lotus(), x, y - 30, 0.9)
    s.willow(1030, 1860, 760, True)
    s.boulders(1020, 1960, 190)
    s.birds(520, 260, 7)
    s.wisp(170, 210, 1.7, True)


@scene("Backdrops/tower", moods.HEAVEN)
def tower(s):
    s.add(glow(540, 300, 520, "#fff6d0", 0.9))
    s.skyline(1350, 420, 0.3)
    s.peak(80, 1600, 220, 760, 0.3)
    s.peak(1010, 1600, 220, 900, 0.3)
    s.cloud_sea(1450, 2)
    s.peak(540, 2050, 420, 520, flat=0.62)
    s.add(buildings.pagoda(s.style(roof="#3f6f8c"), 9), 540, 1536, 6.1)
    for x, y, size, flip in ((330, 1130, 3, True), (760, 800, 2.7, False), (370, 480, 2.1, True)):
        s.wisp(x, y, size, flip)
    s.cloud_sea(1800, 2, 90, 90)
    s.add(figures.crane(), 880, 420, 0.9, 8, flip=True)


@scene("Backdrops/mortal_journey", moods.SUNSET)
def mortal_journey(s):
    s.sun(700, 520, 100, "#fbe0a0")
    s.skyline(760, 300, 0.25)
    s.add(buildings.pagoda(s.style(0.4)), 220, 720, 2.2)
    s.water(800)
    for y, size, haze in ((790, 1.3, 0.35), (860, 1.9, 0.12)):
        for x in (30, 170, 300, 790, 920, 1060):
            s.add(buildings.hall(s.style(haze, roof="#4a5260", timber="#6a4a3a"), 1 + x % 3 % 2), x + y % 60, y, size)
    s.reflection(700, 900, 90, 600, PALE_GOLD)
    s.add(buildings.bridge(s.style()), 540, 1080, 5.4)
    s.add(figures.traveller(), 560, 930, 1.5)
    for x in (40, 1040):
        s.add(buildings.hall(s.style(roof="#4a5260"), 2), x, 1130, 4)
    s.add(buildings.boat(s.style()), 660, 1480, 2.6)
    s.ground(1780, "#7a5a54", tilt=160)
    s.willow(50, 1800, 820)
    s.birds(480, 330)


@scene("Backdrops/divination", moods.NIGHT)
def divination(s):
    s.stars(260, 1300)
    s.add(glow(0, 0, 560, "#6fa0e0", 0.4) + landmarks.sigil(440, PALE_GOLD), 540, 640, opacity=0.6)
    s.add(landmarks.dipper(), 620, 130, 3)
    s.skyline(1450, 300)
    s.cloud_sea(1400, 2)
    s.peak(540, 2200, 560, 640, flat=0.75)
    s.terrace(540, 1550, 440, runes=ICE)
    s.add(landmarks.armillary(), 540, 1370, 3.3)
    for x in (170, 910):
        s.add(landmarks.brazier(s.style()), x, 1560, 2)


@scene("Backdrops/secret_hub", moods.MIASMA)
def secret_hub(s):
    s.stars(110, 900)
    s.skyline(1300, 380)
    s.add(landmarks.portal("#a98af0"), 540, 560, 5.4)
    s.island(540, 880, 260)
    s.add(buildings.gateway(s.style()), 540, 884, 3.4)
    for x, y, half, building in (
        (140, 520, 90, buildings.pagoda),
        (950, 660, 100, buildings.pavilion),
        (170, 1130, 120, buildings.hall),
        (900, 1260, 110, buildings.stele),
    ):
        s.island(x, y, half)
        s.add(building(s.style()), x, y + 2, half / 75)
    s.cloud_sea(1560, 3, 90, 120)
    s.motes(40, (0, 200, 1080, 1600), "#d9b8ff")


@scene("Backdrops/expedition", moods.RAIN)
def expedition(s):
    s.skyline(640, 380, 0.2)
    s.peak(540, 900, 260, 560, 0.4)
    s.peak(90, 1100, 300, 960, 0.15)
    s.peak(1000, 1100, 300, 880, 0.15)
    s.ground(900, "#7f9f78")
    s.mist(900)
    for end, lamp in (((200, 930), "#f0b050"), ((540, 900), "#70d0e0"), ((880, 930), "#e07060")):
        s.trail([(540, 1960), (540, 1560), ((end[0] + 540) / 2 + 30, 1200), end], 260, "#cfcca4")
        s.add(glow(0, -28, 50, lamp, 0.9) + buildings.gateway(s.style(0.15, timber="#8c8c7c")), *end, 1.7)
    s.add(buildings.stele(s.style()), 770, 1560, 3)
    s.add(figures.traveller(), 520, 1640, 2.6)
    s.pine(0, 1800, 700)
    s.boulders(1030, 1930, 200)
    s.motes(24, (100, 900, 980, 1600), "#e8f0a0")


@scene("Backdrops/rogue", moods.SUNSET)
def rogue(s):
    s.sun(540, 260, 120, "#fff0c0")
    s.skyline(1400, 420, 0.2)
    s.peak(20, 1700, 220, 1050, 0.2)
    s.peak(1070, 1700, 220, 900, 0.2)
    s.cloud_sea(1500, 4, 80, 110)
    stops = [(540, 380), (730, 520), (500, 650), (290, 810), (560, 980), (800, 1180), (440, 1420)]
    for index, (x, y) in enumerate(stops):
        if index + 1 < len(stops):
            s.add(landmarks.chain((x, y), stops[index + 1], s.mood.ink))
        s.island(x, y, 70 + index * 17)
        if index:
            s.add(landmarks.brazier(s.style()), x, y + 2, 0.5 + index * 0.14)
    s.add(buildings.hall(s.style()), 540, 382, 1.25)
    s.wisp(200, 420, 1.8, True)


@scene("Backdrops/endless", moods.STORM)
def endless(s):
    s.stars(120, 900)
    s.add(landmarks.portal("#70b0f0"), 540, 480, 7)
    s.lightning(130, 0, 900, 5)
    s.peak(-10, 1900, 260, 1300, 0.1, wooded=False)
    s.peak(1090, 1900, 260, 1200, 0.1, wooded=False)
    s.cloud_sea(1560, 3, 90, 120)
    s.trail([(540, 1960), (640, 1500), (460, 1050), (560, 720), (540, 500)], 420, "#8f8cb0", steps=True)
    for x, y, size in ((545, 610, 0.8), (550, 770, 1.5), (462, 1080, 2.9), (636, 1560, 5.4)):
        s.add(buildings.gateway(s.style(0.4 - size / 14)), x, y, size)
    s.motes(30, (100, 200, 980, 1500), ICE)


@scene("Backdrops/weekly_guard", moods.AMBER_LIGHT)
def weekly_guard(s):
    s.sun(260, 330, 80, "#c9402c")
    s.skyline(760, 380, 0.1)
    s.peak(40, 1150, 300, 760, 0.1)
    s.peak(1040, 1150, 300, 880, 0.1)
    s.add(buildings.rampart(s.style(stone="#b9a47c"), 92), 540, 1060, 6)
    for x in (110, 260, 820, 970):
        s.add(buildings.banner(CINNABAR, s.style()), x, 840, 1.9)
    s.ground(1056, "#b48c4c", 4)
    s.trail([(540, 1960), (520, 1400), (540, 1060)], 700, "#dcc084")
    for x in (330, 750):
        s.add(landmarks.brazier(s.style()), x, 1150, 1.8)
    s.add(landmarks.planted_swords(s, 14, (0, 1400, 1080, 1900), 1.3))
    s.motes(30, (0, 500, 1080, 1500), "#ffb050", 3)


@scene("Backdrops/sect", moods.MORNING)
def sect(s):
    s.skyline(760, 420, 0.35)
    s.peak(150, 1100, 220, 560, 0.3, flat=0.36)
    s.add(buildings.pagoda(s.style(0.25)), 150, 544, 1.5)
    s.peak(950, 1150, 220, 500, 0.3, flat=0.45)
    s.add(buildings.hall(s.style(0.25), 1), 950, 654, 1.7)
    s.peak(540, 1500, 400, 1000, 0.05, flat=0.46)
    s.add(buildings.hall(s.style(roof="#c9963c")), 540, 504, 3.6)
    s.cloud_sea(1260, 2)
    s.ground(1560, "#7fa884")
    s.trail([(540, 1960), (540, 1560), (630, 1150), (480, 800), (540, 506)], 300, steps=True)
    s.add(buildings.gateway(s.style()), 540, 1640, 5.2)
    s.pine(40, 1760, 520)
    s.tree(1020, 1760, 460, MAPLE)
    s.wisp(300, 860, 2, True)
    s.add(figures.crane(), 830, 280, 0.9, 8, flip=True)


def chart(s):
    """Old paper with faint coasts, for the two maps."""
    s.add(fill(polygon([(0, 0), (1080, 0), (1080, s.height), (0, s.height)]), linear("#eadcb4", "#f0e5c4", "#e4d3a6")))
    s.trail([(-60, 1700), (330, 1450), (620, 1180), (520, 760), (860, 420), (1120, 330)], 110, "#bdd2c2")


@scene("Backdrops/treasure_map", moods.DESERT)
def treasure_map(s):
    chart(s)
    for x, y in ((130, 380), (400, 300), (950, 800), (110, 1050), (900, 1560), (600, 1840)):
        s.peak(x, y, 150, 220, 0.35, folds=4)
    s.add(
        line("M180 1800C500 1700 100 1300 360 1150S900 1200 800 900S300 640 640 470", CINNABAR, 7, 0.6, "16 22")
        + line("M620 420l60 60m0-60l-60 60", CINNABAR, 13, 0.7)
    )
    s.add(
        line(oval(0, 0, 46), "#7a5436", 1.5) + trigram_ring(36, "#7a5436") + taiji(16, "#7a5436"),
        900,
        190,
        2.6,
        opacity=0.7,
    )
    s.add(buildings.pagoda(s.style(0.4), 3), 250, 760, 1.3)
    s.add(buildings.boat(s.style(0.3)), 400, 1400, 1)
    s.add(line("M24 24H1056V1896H24Z", "#7a5436", 6, 0.6) + line("M40 40H1040V1880H40Z", "#7a5436", 2, 0.6))


@scene("Backdrops/sect_map", moods.PAPER_DAY)
def sect_map(s):
    chart(s)
    for row in range(9):
        for x in range(row % 2 * 190 + 20, 1100, 380):
            s.peak(
                x + s.rng.uniform(-70, 70),
                200 + row * 215 + s.rng.uniform(-40, 40),
                110,
                s.rng.uniform(110, 180),
                0.5,
                folds=3,
            )
    for x, y, _ in s.scatter(9, (0, 0, 1080, 1920)):
        s.wisp(x, y, 1.1, opacity=0.7)

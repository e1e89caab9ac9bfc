"""The cards of the twelve secret domains, in table order."""
from studio import buildings, figures, flora, landmarks, moods, props
from studio.buildings import part
from studio.paint import fine, solid
from studio.palette import BRONZE, ICE, IVORY, PALE_GOLD, WHITE
from studio.scene import scene
from studio.svg import around, box, fill, glow, line, linear, oval, place, polar, radial, taper

MAPLE = "#cf4a30"


def domain(index, mood):
    return scene(f"Domains/domain_{index:02}", mood, 900, 2 / 3)


def cave_mouth(s):
    """Stalactites and dark walls that frame the view."""
    for x in range(0, 1100, 150):
        s.add(
            fill(
                taper([(x, -20), (x + 10, 80), (x, 110 + abs(x - 540) * 0.4 + s.rng.uniform(0, 70))], 230),
                s.mood.ink,
                0.92,
            )
        )
    s.peak(-30, 1100, 200, 800, wooded=False, folds=3)
    s.peak(1110, 1100, 200, 760, wooded=False, folds=3)


@domain(0, moods.RAIN)
def bamboo(s):
    s.bamboos(0, 1080, 720, 760, 18, 0.6)
    s.ground(690)
    s.mist(690, 60)
    s.trail([(460, 940), (580, 820), (540, 730)], 260, steps=True)
    s.add(buildings.pavilion(s.style()), 540, 740, 4.6)
    s.bamboos(-30, 240, 930, 1000, 6)
    s.bamboos(850, 1110, 930, 1000, 6)
    s.rain(160)


@domain(1, moods.GOLDEN)
def maple(s):
    s.skyline(520, 320, 0.2)
    s.tree(760, 660, 520, "#e08a3c", 0.2)
    s.ground(660, "#c0985c")
    s.add(buildings.hall(s.style(roof="#5f6a64", timber="#7a4a38", light="#3a3029")), 520, 700, 5.2, -2)
    for x in (230, 820):
        s.add(buildings.pillar(s.style(), 60, True), x, 800, 2.6, x % 13 - 5)
    s.tree(60, 930, 800, MAPLE, turn=10, fullness=54)
    s.tree(1060, 930, 600, MAPLE, turn=-10)
    s.petals(110, (0, 300, 1080, 900), MAPLE)


@domain(2, moods.RAIN)
def lotus(s):
    s.add(fill(box(0, 0, 1080, 900), linear("#a9dcc8", "#3f8c8c", "#173f52")) + glow(540, 640, 420, PALE_GOLD, 0.5))
    s.add(buildings.hall(s.style(roof="#3f9c9c", timber="#c9705c")), 540, 840, 6)
    for x, y, size in ((90, 130, 3.6), (380, 70, 3), (720, 120, 3.3), (1000, 190, 3.6), (180, 300, 2.2), (900, 360, 2)):
        s.add(line(f"M{x} {y}q-40 300 {(x - 540) * .2} 900", "#2f6f5c", 7, 0.8))
        s.add(flora.lily_pad("#4f9c68"), x, y, size)
    s.add(props.lotus(), 230, 130, 1.9)
    s.add(props.lotus(), 860, 110, 1.4)
    s.drift(figures.carp(), 6, (80, 420, 1000, 800), 2, 30)


@domain(3, moods.FROST)
def sword_pool(s):
    s.skyline(480, 320)
    s.peak(540, 640, 300, 520, 0.1, flat=0.2, wooded=False)
    s.waterfall(540, 120, 620, 70)
    s.ground(560, "#8fa9bc", tufts=0)
    s.add(line(oval(540, 700, 400, 130), "#4f6a84", 22) + fill(oval(540, 700, 400, 130), radial("#e0fbff", "#4f9cc8")))
    for x, y in sorted((polar(440, angle) for angle in range(24, 340, 28)), key=lambda spot: spot[1]):
        s.add(
            place(props.sword(metal=ICE, fitting="#8fa4b8", knot=None), 0, -60, turn=180),
            540 + x,
            710 + y * 0.34,
            2 + y / 800,
        )
    s.motes(30, (200, 400, 880, 760), WHITE)


@domain(4, moods.MIASMA)
def cocoon(s):
    web = around(
        line(
            "M0 0V-620" + "".join(f"M0 {-r}Q{r * .22} {-r * .86} {r * .5} {-r * .866}" for r in range(70, 620, 70)),
            IVORY,
            2,
            0.4,
        ),
        12,
    )
    s.add(glow(0, 0, 460, "#d0b0f0", 0.6) + web, 540, 420)
    s.ground(790, "#35385a", tufts=0)
    cave_mouth(s)
    silk = line("".join(f"M-30 {y}L30 {y + 14 * (-1) ** (y // 9)}" for y in range(-45, 46, 9)), "#9a8cb4", 0.9)
    for x, y, size in ((370, 330, 1.3), (720, 300, 1.2), (220, 540, 2), (860, 560, 2.1), (540, 520, 3.3)):
        s.add(line(f"M{x} 0V{y}", IVORY, 3, 0.8))
        s.add(
            glow(0, 0, 70, IVORY, 0.4) + solid("M0-50C30-36 30 30 0 50C-30 30-30-36 0-50Z", "#eee6ee", silk, 0.6),
            x,
            y,
            size,
        )


@domain(5, moods.DESERT)
def grotto(s):
    s.peak(540, 1150, 760, 1100, flat=0.7, wooded=False, folds=2)
    for x, y, size in ((170, 330, 1.5), (910, 330, 1.5), (170, 630, 1.8), (910, 630, 1.8), (540, 520, 5)):
        niche = part("M-52 44V-20Q-50-56 0-72Q50-56 52-20V44Z", "#5f3620", s.style(), glow(0, -24, 44, "#ffd078"))
        statue = solid(
            "M-7-16C-22-14-24 0-29 16C-46 20-50 38-32 40H32C50 38 46 20 29 16C24 0 22-14 7-16Z"
            + oval(0, -27, 11, 13)
            + oval(0, -42, 5),
            "#dcae6c",
            line("M-29 16Q0 34 29 16M12-14Q4 8-18 14M-7-27q2 2 5 0M2-27q3 2 5 0", "#7a4a24", 0.8),
            0.6,
        )
        s.add(niche + line(oval(0, -27, 21), PALE_GOLD, 1.2) + statue, x, y, size)
    for x, width in ((290, 60), (790, 76), (40, 50)):
        s.waterfall(x, 40, 880, width, "#f8dfa4")
    s.ground(800, "#e2b470", 24, tufts=0)


@domain(6, moods.EMBER)
def furnace(s):
    s.skyline(600, 340)
    s.water(600)
    s.add(glow(540, 720, 620, "#ffd060", 0.8, 0.4))
    s.add(
        fill(taper([(540, 440), (660, 500), (700, 780)], 90, 70), linear("#fff0a0", "#ffc050"))
        + glow(700, 780, 190, "#fff0a0", 1, 0.36)
    )
    s.add(fine(props.cauldron(BRONZE, lid=False)), 470, 470, 6, 52)
    s.boulders(330, 905, 220)
    s.boulders(930, 900, 100)
    cave_mouth(s)
    s.motes(50, (100, 150, 980, 800), "#ffb050")


@domain(7, moods.GHOSTLY)
def night_fair(s):
    s.moon(540, 250, 110, "#c9f0e0")
    s.ground(560, "#2c4448", tufts=0)
    s.trail([(480, 940), (640, 740), (470, 630), (540, 560)], 420, "#567a78", steps=True)
    for x, y, size, lean in ((380, 580, 2, 7), (710, 600, 2.3, -8), (190, 720, 3.8, 6), (920, 760, 4.2, -7)):
        s.add(buildings.hall(s.style(light="#8ff0e0", roof="#3c4c70")), x, y, size, lean)
    s.add(buildings.stall("#4a3a78", s.style()), 130, 920, 3.6, 4)
    s.add(landmarks.lantern_string("#3f8cd0", "#8fe0f0"), 0, 30)
    s.drift(glow(0, 10, 90, ICE, 0.5) + props.flame("#4fc0d8", "#eaffff"), 7, (350, 480, 800, 840), 0.5, 10)


@domain(8, moods.STORM)
def storm_pool(s):
    s.cloud_sea(680, 3)
    s.peak(540, 1100, 420, 520, flat=0.7, wooded=False)
    s.terrace(540, 570, 330, runes="#e0c8ff")
    s.add(fill(oval(540, 566, 240, 62), radial(WHITE, "#9a70f0")))
    for x, width in ((410, 5), (550, 11), (680, 5)):
        s.lightning(x, 40, 566, width)
    for x in (240, 840):
        s.add(buildings.pillar(s.style()), x, 590, 2.6)
    s.add(landmarks.thunderheads(s), 0, 50)


@domain(9, moods.FROST)
def moon_palace(s):
    s.stars(120, 600)
    s.moon(500, 400, 320)
    s.cloud_sea(700, 1)
    s.island(540, 690, 400, 240)
    s.add(buildings.hall(s.style(roof="#8fbcdc", timber="#c9dce8", wall="#f4f8f8", light="#bfe8f8")), 440, 694, 4.6)
    s.tree(790, 700, 420, "#ecd070", fullness=54)
    s.cloud_sea(850, 1, 80)
    s.petals(40, (400, 300, 1080, 800), PALE_GOLD)


@domain(10, moods.SPRING)
def mirage(s):
    s.add(
        "".join(
            line(oval(540, 640, 560 - i * 16), tone, 18, 0.22)
            for i, tone in enumerate(("#e87878", "#f0d070", "#80d0a0", "#80a0e8"))
        )
    )
    s.water(660, "#5fa4b4")
    for x, y, size, haze in ((190, 440, 1.8, 0.5), (900, 400, 1.7, 0.5), (730, 520, 2.6, 0.3)):
        s.add(buildings.pagoda(s.style(haze, roof="#7f8cd0")), x, y, size)
        s.wisp(x, y, size)
    s.add(buildings.rampart(s.style(0.15, roof="#7f8cd0", stone="#ece4e0")), 450, 580, 3.8)
    s.mist(600, 60, 0.95)
    s.wisp(310, 590, 2.4, True)
    s.wisp(640, 600, 2.2)
    s.add(buildings.boat(s.style()), 800, 780, 1.5)
    s.waves(900, 1.1, "#4f94ac")


@domain(11, moods.STARRY)
def orrery(s):
    s.stars(240, 760)
    s.add(landmarks.sigil(430, PALE_GOLD), 540, 400, opacity=0.3)
    s.add(landmarks.dipper(), 60, 70, 2.4)
    s.cloud_sea(740, 2)
    s.terrace(540, 760, 420, runes=PALE_GOLD)
    s.add(landmarks.armillary(), 540, 420, 6.2)

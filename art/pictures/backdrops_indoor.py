"""Full-screen rooms."""
from studio import buildings, landmarks, moods, props
from studio.buildings import Style, part
from studio.paint import cloud, cord, fine, orb, solid, tassel
from studio.palette import (
    AMBER,
    AZURE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    INK,
    IVORY,
    JADE,
    PALE_GOLD,
    PALE_JADE,
    STEEL,
    VIOLET,
    darker,
    lighter,
)
from studio.scene import scene
from studio.svg import box, clipped, fill, glow, hoop, line, linear, mirrored, oval, place, polygon

JOINERY = Style(edge=1.2)
ROSEWOOD = "#6b3f28"


def walls(s, wall, floor, horizon, window=None):
    """Encloses whatever has been painted so far, which then shows only through the round `window` (x, y, radius)."""
    opening = oval(*window).replace(" 0 1 1", " 0 1 0") if window else ""
    s.add(fill(box(0, 0, 1080, horizon) + opening, linear(darker(wall, 0.22), wall, wall)))
    if window:
        x, y, radius = window
        fretwork = "".join(
            f"M{x - radius} {y + side * radius * at}h{2 * radius}M{x + side * radius * at} {y - radius}v{2 * radius}"
            for side in (-1, 1)
            for at in (0.74, 0.87)
        )
        s.add(
            clipped(line(fretwork, ROSEWOOD, 6), oval(*window))
            + part(hoop(x, y, radius + 22, radius), ROSEWOOD, JOINERY)
        )
    panels = "".join(box(x, horizon - 104, 104, 78, 10, True) for x in range(8, 1080, 120))
    s.add(
        part(box(-4, horizon - 124, 1088, 124), darker(floor, 0.12), JOINERY, line(panels, darker(floor), 2.4, 0.7))
        + fill(box(0, horizon, 1080, s.height), linear(darker(floor, 0.15), lighter(floor, 0.12), darker(floor, 0.3)))
        + landmarks.paving(horizon, s.height, INK)
    )


def timbers(s, colour, foot):
    """Two columns and a painted beam."""
    post = (
        fill(box(0, 0, 62, foot), linear(darker(colour, 0.4), lighter(colour, 0.15), darker(colour, 0.45), to=(1, 0)))
        + part(box(-14, foot - 20, 92, 46, 16), "#a9a592", JOINERY)
        + part(
            "M62 150H250Q230 186 184 182Q172 222 126 214Q112 258 62 266Z",
            darker(colour, 0.15),
            JOINERY,
            place(cloud(BRIGHT_GOLD, "#6e5020"), 124, 184, 0.9),
        )
    )
    frieze = "".join(place(cloud(BRIGHT_GOLD, "#6e5020"), x, 108, 0.8) for x in range(90, 1080, 180))
    s.add(
        fill(box(0, 0, 1080, 70), darker(colour, 0.55))
        + mirrored(post, 540)
        + part(box(-4, 66, 1088, 84), "#2c5a5c", JOINERY, frieze + line("M0 76H1080M0 140H1080", BRIGHT_GOLD, 3))
    )


def jar(colour):
    return solid(
        "M-12-34H12V-26C40-18 36 30 20 44H-20C-36 30-40-18-12-26Z", colour, fill(box(-10, -4, 20, 26), IVORY, 0.85)
    ) + solid("M-14-32L-20-46Q0-52 20-46L14-32Z", CINNABAR)


def shelves(s, x, y, columns, rows, wares):
    """A case of 110-wide cubbyholes, each with one of `wares`."""
    s.add(part(box(x - 10, y - 10, columns * 110 + 10, rows * 130 + 10), ROSEWOOD, JOINERY))
    for row in range(rows):
        for column in range(columns):
            left, top = x + column * 110, y + row * 130
            s.add(fill(box(left, top, 100, 120), linear("#2c1a12", "#553420")))
            s.add(wares[(row * 3 + column * 2) % len(wares)], left + 50, top + 80, 0.84)


def hanging_lanterns(s, *xs):
    for x in xs:
        s.add(line("M0-30V0", INK, 1) + buildings.lantern(), x, 240, 3.2)


@scene("Backdrops/pill_room", moods.MORNING)
def pill_room(s):
    s.skyline(760, 300, 0.2)
    s.peak(640, 880, 220, 420, 0.15)
    s.bamboos(300, 420, 900, 520, 3)
    walls(s, "#efe4c6", "#c2a878", 1080, (540, 570, 230))
    wares = [jar(PALE_JADE), props.gourd(), jar("#7fa4cc"), props.herb(), jar("#d8c49a")]
    shelves(s, 70, 430, 2, 5, wares)
    shelves(s, 800, 430, 2, 5, wares[::-1])
    timbers(s, "#a8452f", 1120)
    s.terrace(540, 1330, 400, runes=BRIGHT_GOLD)
    s.add(
        glow(0, 20, 90, "#ffcf70", 0.7) + fine(place(props.flame(), 0, 34, 0.4, squash=0.7) + props.cauldron()),
        540,
        1110,
        4.8,
    )
    s.wisp(450, 860, 1.5, True, 0.8)
    s.wisp(650, 790, 1.1, opacity=0.7)
    s.motes(18, (330, 700, 750, 1200), PALE_GOLD)


@scene("Backdrops/forge", moods.EMBER)
def forge(s):
    walls(s, "#6c5a50", "#6a5a4c", 1120)
    bricks = "".join(f"M{-70 * (y // 46 % 2)} {y}H1080" for y in range(160, 1000, 46))
    s.add(line(bricks, INK, 2, 0.3) + place(line(bricks, INK, 44, 0.07, "3 137"), 0, 23))
    kiln = "M420 150V380C300 460 270 700 270 1140H810C810 700 780 460 660 380V150Z"
    mouth = "M380 1060V860A160 160 0 0 1 700 860V1060Z"
    fire = "".join(
        place(fine(props.flame()), x, y, size) for x, y, size in ((440, 990, 2.2), (640, 990, 2.3), (540, 940, 3.4))
    )
    s.add(
        part(kiln, "#8a6450", JOINERY, line(bricks, INK, 3, 0.3))
        + line(mouth, "#b8a488", 56)
        + line(mouth, INK, 56, 0.3, ".1 70")
        + fill(mouth, "#4a140c")
        + clipped(glow(540, 980, 260, "#ff9a30", 1) + fire, mouth)
        + glow(540, 1000, 560, "#ff9a40", 0.4)
    )
    s.add(props.demon_mask(BRONZE), 540, 550, 1.9)
    for x, blade in ((110, "broad"), (200, "sabre"), (880, "wavy"), (970, "straight")):
        s.add(fine(props.sword(blade, STEEL, knot=None)), x, 690, 2.8, 180)
    s.add(mirrored(part(box(62, 590, 190, 14) + box(62, 790, 190, 14), ROSEWOOD, JOINERY), 540))
    timbers(s, "#5a3a2c", 1160)
    s.add(glow(540, 1490, 280, INK, 0.5, 0.2))
    s.add(fine(props.smithing()), 540, 1300, 4.2)
    s.add(props.ore(), 170, 1380, 1.8)
    s.add(props.crystals("#e8804a"), 910, 1370, 1.6)
    s.motes(46, (200, 500, 880, 1400), "#ffb050", 3)


@scene("Backdrops/auction", moods.SUNSET)
def auction(s):
    walls(s, "#5a2c28", "#6f4430", 1080)
    for leaf in range(5):
        painting = place(fine(props.peaks()), 70, 400, 2.2) + place(
            cloud(), 70, 150 + leaf % 2 * 90, 1.1, flip=leaf % 2
        )
        s.add(
            part(box(0, 0, 140, 560, 10), "#e2bd68", JOINERY, painting + line(box(0, 0, 140, 560, 10), ROSEWOOD, 18)),
            190 + leaf * 140,
            480 + abs(leaf - 2) * 22,
        )
    folds = line(
        "".join(f"M{x} 150Q{x * .9} 560 {60 + x * .14} 760L{50 + x * .4} 1120" for x in range(70, 340, 44)), INK, 9, 0.2
    )
    s.add(
        mirrored(
            part("M40 140H360Q330 600 120 760Q190 940 200 1120H40Z", "#a52f2a", JOINERY, folds)
            + cord("M50 750Q90 780 126 756", BRIGHT_GOLD, 9)
            + place(tassel(BRIGHT_GOLD), 124, 760, 4),
            540,
        )
    )
    timbers(s, "#8a2c24", 1130)
    hanging_lanterns(s, 300, 780)
    s.terrace(540, 1240, 430, "#a8483a", BRIGHT_GOLD)
    s.add(fill(polygon([(480, 150), (600, 150), (800, 1260), (280, 1260)]), linear((PALE_GOLD, 0), (PALE_GOLD, 0.3))))
    s.add(landmarks.desk(Style()), 540, 1260, 3.6)
    s.add(glow(0, 0, 110, PALE_GOLD) + props.chest(opened=True), 540, 1060, 2)
    for x in (130, 400, 680, 950):
        s.add(landmarks.desk(Style(), "#3f241a"), x, 1800 - abs(x - 540) * 0.2, 2)
        s.add(landmarks.oil_lamp(), x, 1732 - abs(x - 540) * 0.2, 1.6)


@scene("Backdrops/story", moods.AMBER_LIGHT)
def story(s):
    s.sun(640, 470, 70, "#fff2c8")
    s.skyline(800, 300, 0.1)
    s.peak(400, 960, 220, 470, 0.1)
    s.tree(860, 900, 460, "#f6e0d0", turn=-24)
    walls(s, "#e6d6b0", "#a88458", 1200, (540, 600, 330))
    timbers(s, "#6b4630", 1240)
    s.add(glow(540, 1600, 480, INK, 0.4, 0.16))
    s.add(landmarks.desk(Style()), 540, 1600, 8)
    s.add(landmarks.oil_lamp(), 830, 1330, 4)
    s.add(place(props.scroll(), squash=0.5), 520, 1290, 3)
    s.add(glow(0, 0, 100, AMBER) + props.crystal(AMBER, 30, 44), 240, 1270, 1.4)
    s.drift(landmarks.page(), 9, (200, 500, 900, 1150), 1.7, 50)
    s.motes(24, (150, 400, 950, 1300), PALE_GOLD)


@scene("Backdrops/ring", moods.GHOSTLY)
def ring(s):
    s.stars(200, 1920)
    s.add(glow(540, 760, 620, JADE, 0.7))
    s.add(landmarks.sigil(470, PALE_JADE), 540, 760, opacity=0.3)
    s.add(fine(props.ring()), 540, 740, 4.4, 14)
    hoard = (
        (170, 420, props.gourd()),
        (900, 380, props.scroll()),
        (130, 1080, props.crystals(AZURE)),
        (940, 1040, props.cauldron()),
        (330, 1440, props.chest()),
        (780, 1480, orb(0, 14, 30, VIOLET)),
    )
    for x, y, treasure in hoard:
        s.island(x, y + 52, 92)
        s.add(glow(0, 0, 90, PALE_GOLD, 0.4) + treasure, x, y, 1.2)
    s.cloud_sea(1740, 2, 90, 100)

"""The last six regions, on the road to the keeper's desk."""
from pictures.regions_shared import region
from studio import buildings, figures, landmarks, moods
from studio.buildings import Style
from studio.paint import solid
from studio.palette import AMBER, ICE, INK, IVORY, PALE_GOLD, WHITE, darker
from studio.svg import box, brush, fill, glow, line, linear, place, spline, taper


@region(24, moods.STARRY)
def first_path(s):
    s.stars(220, 650)
    s.skyline(680, 240)
    s.ground(660, "#35546c")
    road = [(340, 1020), (600, 720), (470, 520), (700, 300), (620, 90)]
    s.add(
        line(taper(road, 220, 8, 24), PALE_GOLD, 40, 0.12)
        + fill(taper(road, 220, 8, 24), linear((WHITE, 0.9), (PALE_GOLD, 0.6), "#c9bc9c"))
    )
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
    s.peak(980, 1150, 300, 960, flat=0.66)
    s.add(buildings.pavilion(s.style()), 900, 194, 1.7)
    s.cloud_sea(800, 2)
    for step in reversed(range(8)):
        s.island(150 + step * 82 + step % 2 * 20, 770 - step * 74, 72 - step * 5)
    s.add(figures.traveller(), 314, 624, 1.7)


@region(26, moods.STARRY)
def ink_river(s):
    s.stars(200, 900)
    course = [(40, 1180), (640, 700), (380, 400), (760, 190), (1120, 80)]
    s.add(
        "".join(
            fill(taper(course, 560 - i * 50, 130 - i * 16, 30), tone, opacity)
            for i, (tone, opacity) in enumerate(
                ((ICE, 0.12), (ICE, 0.18), (WHITE, 0.3), ("#0a0c20", 0.75), ("#0a0c20", 0.7), ("#1c2450", 0.6))
            )
        )
    )
    for shift in range(-90, 91, 30):
        s.add(fill(brush([(x + shift * y / 600, y) for x, y in course], 3), ICE, 0.4))
    for x, y in spline(course, 6):
        s.motes(4, (x - 110, y - 50, x + 110, y + 50), "#cfe0ff", 3)
    paper_boat = (
        glow(0, -10, 70, PALE_GOLD, 0.5)
        + solid("M-20-6L0-40L20-6Z", IVORY, edge=0.8)
        + solid("M-48-20L0-4L48-20L26 12H-26Z", IVORY, line("M0-4V12", INK, 0.8, 0.4), 0.8)
    )
    for x, y, size in ((700, 215, 0.6), (430, 390, 0.9), (620, 620, 1.4), (400, 810, 2)):
        s.add(paper_boat, x, y, size, s.rng.uniform(-10, 10))


@region(27, moods.NIGHT)
def brush_forest(s):
    s.stars(150, 520)
    s.moon(540, 220, 80)
    s.skyline(680, 200)
    for y, size, haze, xs in (
        (680, 2.6, 0.55, range(40, 1080, 130)),
        (770, 4.4, 0.25, (210, 400, 700, 900)),
        (930, 7, 0, (80, 1000)),
    ):
        s.ground(y - 30, s.hazy("#24465a", haze), tufts=9)
        for x in xs:
            hair = solid(
                "M-5-66C-20-80-8-100 3-120C4-102 20-82 5-66Z",
                s.hazy("#d8d8cc", haze),
                fill(box(-20, -124, 40, 46), linear(INK, (INK, 1, 0.6), (INK, 0)))
                + line("M-2-66Q-8-84 0-104M3-66Q8-82 3-98", INK, 0.3),
                0.3,
            )
            shaft = solid(box(-4, -64, 8, 66), s.hazy("#8a6a44", haze), line("M-5-20H5M-5-42H5", INK, 0.7, 0.6), 0.3)
            s.add(
                shaft + hair + solid(box(-5.5, -68, 11, 7, 2), s.hazy("#b8903f", haze), edge=0.3),
                x,
                y,
                size * s.rng.uniform(0.9, 1.1),
                s.rng.uniform(-7, 7),
            )
    s.add(figures.traveller(), 540, 850, 1.8)
    s.motes(24, (0, 500, 1080, 880), PALE_GOLD)


@region(28, moods.STARRY)
def bookworm_stacks(s):
    s.stars(120, 700)
    s.add(glow(540, 620, 380, AMBER, 0.8))
    for inner, top, size, haze in ((450, 300, 0.45, 0.6), (350, 140, 0.7, 0.35), (210, -20, 1.1, 0)):
        for flip in (False, True):
            wall = fill(box(0, top, inner, 900), s.hazy("#2a1c1c", haze))
            for y in range(top, 900, int(100 * size)):
                for x in range(0, inner - int(20 * size), int(19 * size)):
                    tall, cover = s.rng.uniform(56, 82) * size, s.rng.choice(
                        ("#3d5f8c", "#8a3c34", "#b89a5c", "#3f6f60", "#d8ccb0")
                    )
                    wall += fill(box(x, y + 100 * size - tall, 16 * size, tall), s.hazy(darker(cover, 0.2), haze))
                wall += fill(box(0, y - 2, inner + 12 * size, 12 * size), s.hazy("#6b4630", haze))
            s.add(
                wall + fill(box(inner - 14 * size, top, 14 * size, 900), s.hazy("#553624", haze)),
                1080 * flip,
                flip=flip,
            )
    s.mist(890, 90, 0.8)
    s.drift(landmarks.page(), 26, (250, 40, 830, 820), 1.2)


@region(29, moods.FOG)
def blank_page(s):
    s.add(glow(540, 470, 760, "#fffdf4", 1))
    circle = [
        (540 + 330 * dx, 440 + 330 * dy)
        for dx, dy in (
            (-0.5, 0.86),
            (-0.95, 0.3),
            (-0.85, -0.52),
            (-0.2, -0.98),
            (0.58, -0.82),
            (1, -0.1),
            (0.78, 0.62),
            (0.3, 0.95),
        )
    ]
    s.add(fill(taper(circle, 34, 2, 16), INK, 0.12) + glow(540, 646, 260, INK, 0.16, 0.1))
    s.add(landmarks.desk(Style()), 540, 640, 3.6)
    s.add(landmarks.oil_lamp(), 650, 518, 2.4)
    s.add(place(landmarks.page(), turn=80), 500, 470, 1.6)

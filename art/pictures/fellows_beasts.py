"""The fellows that are beasts or living things of no human shape, each drawn singly on the whole card."""
import math

from studio import moods, props
from studio.figure.body import scales
from studio.figure.cel import blossom, cel, limb, points, silk, strokes, symmetric
from studio.figure.face import BLUSH, eye
from studio.figure.hair import SILVER, locks, tufts
from studio.figure.sitting import DIVINE, EARTH, HEAVEN, IMMORTAL, fellow, portrait
from studio.paint import cloud, cord, fine, flat, orb, tassel
from studio.palette import (
    BRIGHT_GOLD,
    CINNABAR,
    ICE,
    INK,
    IVORY,
    LEAF,
    PALE_GOLD,
    PALE_JADE,
    ROSE,
    VERMILION,
    WHITE,
    darker,
    lighter,
)
from studio.svg import box, fill, glow, line, mirrored, oval, place, spiral, spline

WHOLE_CARD = {"head": (0, 0), "scale": 1}
CREAM = "#fdf4e4"


def beast_eye(x, y, scale, iris, shape="wide", turn=0, flip=False):
    return place(eye(shape, iris) + fill(oval(-3, -4, 2.6) + oval(4, 4, 1.1), WHITE), x, y, scale, turn, flip)


def antler(text, colour, width=14):
    """Tines through lists of points that are parted by "|", outlined as one."""
    tines = [limb(part, width * (0.7 if index else 1), 3) for index, part in enumerate(text.split("|"))]
    return "".join(line(d, darker(colour, 0.7), 3) for d in tines) + "".join(fill(d, colour) for d in tines)


def fox(coat, tip, iris, mark):
    """A sitting cub about the middle of its face."""
    tail = "M40 270C170 300 236 190 206 80C196 40 170 10 176-30C130-6 100 40 108 100C112 160 90 190 40 200Z"
    brush_tip = fill("M90 90L124 66L132 104L156 70L176 108L188 72L230 100V-40H90Z", tip) + fill(
        strokes("150 130 150 200 100 250|184 130 176 210 130 260", 4), darker(coat, 0.3)
    )
    body = symmetric("M0 50C-40 50-70 70-76 130C-80 160-120 190-116 246C-112 290-60 290 0 290")
    bib = fill("M-58 60Q-64 120-40 150L-34 134Q-24 176 0 200Q24 176 34 134L40 150Q64 120 58 60Z", CREAM)
    paws = mirrored(
        cel(oval(-96, 280, 32, 17), darker(coat, 0.5), depth=4)
        + cel(
            "M-64 170Q-60 230-56 270C-72 302-8 306-12 274Q-10 230-16 196",
            coat,
            fill(box(-80, 250, 80, 60), darker(coat, 0.55)) + line("M-44 284v12M-30 284v12", INK, 1.5),
            6,
        )
    )
    ear = cel(
        "M-100-24C-134-80-136-150-120-190C-70-166-34-120-22-78Z",
        coat,
        fill("M-92-50C-112-84-116-126-110-156C-80-134-58-108-50-80Z", "#f4b8a8")
        + locks("-66-50 -84-80 -100-104|-60-56 -70-90 -84-120", CREAM, 18)
        + glow(-124, -190, 60, INK, 0.9),
    )
    skull = "M0-92C-60-92-100-60-108-10L-136 14L-116 20L-134 46L-104 46C-80 78-36 90 0 92C36 90 80 78 104 46L134 46L116 20L136 14L108-10C100-60 60-92 0-92Z"
    cheeks = mirrored(
        fill("M-140 10C-90 0-80 34-46 30Q-16 22 1 34V100H-140Z", CREAM)
        + fill(oval(-40, -42, 12, 7), CREAM)
        + glow(-70, 44, 24, BLUSH, 0.6, 0.6)
    )
    muzzle = (
        flat("M-11 32Q0 27 11 32Q6 44 0 44Q-6 44-11 32Z", "#402828")
        + flat("M-9 56Q0 76 9 56L0 51Z", "#f08888", 0.8)
        + line("M-22 50Q-10 62 0 48Q10 62 22 50M0 44V48", "#402828", 2.2)
    )
    face = (
        cel(skull, coat, cheeks)
        + mirrored(beast_eye(48, 2, 1.55, iris, turn=-6) + line("M70 52l44 8M68 60l36 16", INK, 1, 0.5))
        + muzzle
        + place(mark, 0, -52)
    )
    bell = (
        cord("M-62 86Q0 128 62 86", CINNABAR, 9)
        + orb(0, 126, 20, BRIGHT_GOLD)
        + line("M-18 122H18M0 132V144", darker(BRIGHT_GOLD, 0.6), 2.4)
    )
    return (
        cel(tail, coat, brush_tip, 16) + cel(body, coat, bib, 14) + paws + bell + place(mirrored(ear) + face, turn=-8)
    )


@fellow("chidou", moods.SUNSET, "#f8b068", head=(215, 265), scale=1.1)
def chidou(ground):
    ground.ground(1200)
    yam = cel(
        "M-44 0Q-20-26 20-20L26-8L18 0L28 10L20 20Q-20 24-44 0Z", "#a04860", fill(box(8, -30, 30, 60), "#f8c850"), 4
    )
    return fox("#e87838", "#ffe090", "#c87818", place(props.flame(), scale=0.3)) + place(yam, -128, 294, turn=-16)


@portrait("Art/PortraitBeast", moods.MORNING, PALE_JADE, head=(215, 265), scale=1.1)
def unknown_beast(_ground):
    return fox("#c4d0dc", "#88d0c0", "#3898a0", line(spiral(0, 0, 13), "#3898a0", 3))


@portrait("Art/PortraitSpirit", moods.STARRY, ICE, **WHOLE_CARD)
def unknown_spirit(_ground):
    wisp = "M240 520C220 470 270 450 240 410C110 400 96 270 160 190C166 220 176 226 186 230C176 160 220 100 280 70C262 130 310 160 324 210Q340 196 340 170C400 270 370 380 290 410C310 460 250 480 240 520Z"
    face = mirrored(beast_eye(286, 300, 1.5, "#3878d0") + glow(306, 336, 22, BLUSH, 0.5, 0.6), 244) + line(
        "M232 340Q244 352 256 340", INK, 2.4
    )
    return cel(wisp, "#b8e8f4", glow(240, 310, 120, WHITE), 14) + face + place(fine(props.cauldron()), 240, 570, 2.6)


@fellow("motuan", moods.PAPER_DAY, "#98b0d8", **WHOLE_CARD)
def motuan(_ground):
    ink = "#303650"
    stroke = fill(strokes("20 300 70 130 240 70 420 150 450 330", 46), ink, 0.22) + "".join(
        orb(x, y, r, ink) for x, y, r in ((70, 300, 15), (96, 236, 8), (420, 400, 12), (150, 130, 9))
    )
    stone = (
        cel("M40 500V560Q240 680 440 560V500Z", "#585460", place(cloud("#686470", "#b8a878"), 240, 592, 0.9))
        + cel(oval(240, 500, 200, 66), "#787484")
        + flat(oval(240, 502, 170, 48), "#1c2034")
    )
    drop = "M110 510C50 420 90 320 170 260C220 222 230 180 214 140C270 140 300 190 304 240C400 310 420 430 360 510Q240 556 110 510Z"
    gloss = fill(strokes("112 390 132 326 180 282", 16), WHITE, 0.6) + glow(240, 540, 150, "#5878c8", 0.7, 0.5)
    eyes = mirrored(flat(oval(186, 384, 33, 39), WHITE) + glow(150, 434, 26, BLUSH, 0.7, 0.6), 236) + "".join(
        orb(x, 386, 24, "#283878") + fill(oval(x, 386, 12), "#101020") + fill(oval(x - 9, 373, 8), WHITE)
        for x in (193, 291)
    )
    brush = place(fine(props.writing_brush()), 372, 340, 4.2, 196)
    hands = cel(oval(338, 456, 30, 22), ink, depth=4) + cel(oval(130, 484, 28, 20), ink, depth=4)
    return (
        stroke
        + stone
        + cel(drop, ink, gloss, 16)
        + eyes
        + flat("M220 436Q236 442 252 436Q250 462 236 462Q222 462 220 436Z", "#f08890")
        + brush
        + hands
    )


@fellow("fubei", moods.MARSH, "#90c8d8", EARTH, **WHOLE_CARD)
def fubei(ground):
    ground.water(1100)
    hide, shell = "#8ca888", "#3c6468"
    stele = cel(
        "M222 400V130C210 40 400 40 388 130V400Z",
        "#b0b4ac",
        line(box(246, 150, 118, 230, 4), "#686c68", 2.4)
        + place(cloud("#c4c8c0", "#686c68"), 304, 112, 1)
        + line("M388 200l-30 22 8 22-20 18", "#585c58", 1.6)
        + glow(230, 370, 70, LEAF),
        18,
    )
    hexagon = "M-40 0L-22-34H22L40 0L22 34H-22Z"
    plates = "".join(
        place(
            cel(hexagon, lighter(shell, 0.14), place(line(hexagon, PALE_JADE, 2, 0.6), scale=0.6), 5),
            170 + i * 66,
            392 + j * 72 + i % 2 * 36,
        )
        for i in range(5)
        for j in range(2)
    )
    legs = "".join(
        place(
            cel("M-34-50Q-52 10-46 50Q0 66 44 50Q40 0 34-50Z", hide, scales(hide, -40, 6))
            + "".join(flat(oval(t, 54, 9, 11), CREAM) for t in (-30, -6, 18)),
            x,
            y,
        )
        for x, y in ((110, 560), (420, 560), (270, 584))
    )
    back = cel("M100 510C110 320 450 290 476 510Q300 580 100 510Z", shell, plates, 20) + cord(
        "M104 510Q300 580 474 510", "#c0b078", 18
    )
    neck = cel(
        "M88 340C84 420 84 500 140 534C190 556 224 510 196 474C168 446 166 400 168 340Z",
        hide,
        line("M80 420q44 20 90-4M86 446q44 20 92-10M100 474q44 14 86-18", darker(hide), 1.6),
        14,
    )
    skull = cel(
        "M46 330C40 250 110 226 160 240C214 256 216 340 180 374C140 404 56 392 46 330Z",
        hide,
        glow(100, 380, 70, CREAM, 0.8, 0.5) + fill(oval(130, 256, 9, 5) + oval(156, 264, 6, 4), darker(hide, 0.2)),
    )
    face = (
        beast_eye(152, 310, 1.1, "#a87828", "sleepy")
        + beast_eye(76, 310, 0.85, "#a87828", "sleepy", flip=True)
        + line("M54 350Q80 358 100 366Q140 366 170 346M94 336v4M108 336v4", darker(hide, 0.7), 2.6)
    )
    hair = locks(
        "128 292 176 280 210 330 214 420|130 290 170 288 192 330 190 390|94 292 56 282 28 330 26 410|104 384 100 420 86 470|116 384 118 420 108 456",
        SILVER,
        20,
    )
    return (
        stele + legs + back + neck + skull + face + hair + silk("222 180 300 196 390 176 440 220 430 290", CINNABAR, 18)
    )


def _blade_wing():
    """Rises to the upper left from the origin."""
    body = ""
    for reach, tone in ((1, "#aebccc"), (0.72, "#eef2f6"), (0.44, WHITE)):
        blade = cel(
            "M-9 0L-17-180L0-250L13-176L8 0Z",
            tone,
            line("M0 0V-246", "#8898b0", 1.2) + (glow(0, -250, 70, "#202838", 1) if reach == 1 else ""),
            6,
            1.2,
        )
        body += "".join(place(blade, -i * 2, -i * 7, reach * (0.7 + i * 0.045), -104 + i * 10.5) for i in range(10))
    return body


@fellow("shuangling", moods.FROST, "#d8e8f8", HEAVEN, **WHOLE_CARD)
def shuangling(_ground):
    white, black = "#f8fafc", "#282c3c"
    legs = cord("M244 480L240 580L244 680M266 470L326 540L256 566l-14 22m14-22l-24 8", "#585460", 7)
    tail = locks("280 440 360 480 400 570|280 440 370 450 430 520|270 450 330 500 350 590", black, 44)
    trunk = cel(
        "M176 366L192 380L202 362L216 378L232 356C290 370 326 410 336 460C290 524 168 490 176 366Z",
        white,
        line("M210 420q10 18 22 4q10 18 22 4M226 450q10 18 22 4q10 18 22 4", "#98a4b8", 1.5),
        16,
    )
    neck = cel(
        limb("232 440 204 340 250 260 268 200 244 160", 62, 34),
        white,
        fill("M160 150H320V290L256 306L246 286L228 310L160 280Z", black),
        8,
    )
    skull = cel(
        "M196 160C200 116 270 110 282 160Q284 186 270 196Q230 190 196 174Z",
        white,
        fill("M190 150L226 156Q250 186 286 190V210H190Z", black) + fill(oval(234, 122, 34, 17), "#e03030"),
        4,
    )
    beak = cel("M204 152L96 188L208 176Z", "#e0c880", line("M100 187L208 165", darker(BRIGHT_GOLD), 1.2), 3)
    charm = (
        cord("M196 318Q222 340 248 326", VERMILION, 5)
        + place(tassel(VERMILION, 30), 218, 334, 1.8)
        + orb(218, 338, 9, PALE_JADE)
    )
    wings = place(_blade_wing(), 206, 400, 1.08) + place(_blade_wing(), 284, 400, 1.12, flip=True)
    return wings + legs + tail + neck + trunk + skull + beak + beast_eye(238, 154, 0.7, "#e0a828", "keen") + charm


@fellow("xianzhi", moods.FROST, "#b8e8c0", HEAVEN, **WHOLE_CARD)
def xianzhi(ground):
    ground.petals(40, (0, 0, 1080, 1500), ROSE)
    coat = "#fcf8f0"
    flowers = "".join(
        place(props.leaf(), x, y, 0.6, x * 5) + blossom(x, y, r, "#f490a8")
        for x, y, r in ((110, 150, 15), (70, 92, 12), (172, 92, 13), (140, 176, 10), (56, 168, 11), (118, 52, 10))
    )
    antlers = mirrored(
        antler(
            "196 250 160 190 100 140 66 60|164 196 176 140 168 70|110 150 70 164 34 150|96 134 116 90 116 36",
            "#c8a468",
            19,
        )
        + flowers,
        225,
    )
    spots = fill(
        "".join(oval(x, y, 9, 6) for x, y in ((340, 540), (384, 528), (426, 546), (364, 574), (410, 586), (452, 584))),
        "#d8c088",
    )
    trunk = cel(
        "M176 340C184 430 140 500 150 580Q156 640 176 690H530V530C430 480 350 510 312 470C290 430 284 380 280 330Z",
        coat,
        spots + line("M236 690Q230 640 244 610M310 690Q330 630 316 580", "#a898a8", 1.6),
        26,
    )
    ruff = locks("190 450 172 520 186 590|250 460 250 530 226 596|216 450 206 530 208 616", coat, 44)
    ear = cel(
        "M-52-40C-84-84-130-84-156-70C-140-24-96-8-56-16Z",
        coat,
        fill("M-66-32C-90-64-118-68-138-63C-122-36-94-24-66-32Z", "#f4c0c0"),
        5,
    )
    skull = symmetric("M0-76C-44-76-68-50-68-8C-68 30-40 56-30 90C-26 112-12 118 0 118")
    face = (
        mirrored(ear)
        + cel(skull, coat, mirrored(glow(44, 40, 22, BLUSH, 0.4) + line("M20 20Q16 56 20 80", "#c8b8c0", 1.4)))
        + mirrored(place(eye("soft", "#38a070", "#e89098") + fill(oval(-3, -3, 2.6), WHITE), 41, 4, 1.1, -14))
    )
    fungus = cord("M-30 106Q40 104 76 122", "#8c4828", 7) + place(
        cel(
            "M-40 6C-56-30-14-44 0-30C20-48 60-24 40 8Q20 26 0 12Q-22 26-40 6Z",
            "#d03c30",
            line(oval(0, -2, 30, 17) + oval(0, 0, 16, 8), "#f8b060", 2.4),
            5,
        ),
        102,
        122,
        1.1,
        60,
    )
    face += (
        glow(104, 122, 80, PALE_GOLD)
        + fungus
        + flat("M-14 86Q0 80 14 86Q10 100 0 101Q-10 100-14 86Z", "#68484c")
        + place(props.lotus(PALE_JADE), 0, -30, 0.4)
    )
    garland = cord("M172 440Q230 490 300 440", LEAF, 5) + "".join(
        blossom(x, y, 13, ROSE) for x, y in ((180, 448), (208, 462), (240, 466), (270, 458), (296, 442))
    )
    return antlers + trunk + ruff + garland + place(face, 225, 296, 1.05, 3)


@fellow("benting", moods.STORM, "#b890f8", IMMORTAL, **WHOLE_CARD)
def benting(ground):
    ground.lightning(120, 0, 1200, 10)
    ground.lightning(980, 0, 1100, 10)
    coat, spark = "#403c5c", "#d0b0ff"

    def bolts(d):
        return line(d, "#9058f8", 11, 0.5) + line(d, spark, 3.6)

    def leg(run, x, y, size):
        claws = "".join(
            flat(f"M{t - 5} 16Q{t - 4} 40 {t + 3} 48Q{t + 3} 30 {t + 6} 16Z", IVORY, 0.8) for t in (-28, -9, 10, 28)
        )
        paw = cel(oval(0, 0, 44, 32), coat, line("M-19 6V30M0 8V32M19 6V30", INK, 2)) + claws
        (top_x, top_y), *_ = points(run)
        shoulder = glow(top_x, top_y, 64 * size, coat, 1) * 4
        return (
            cel(
                limb(run, 96 * size, 56 * size),
                coat,
                bolts(f"M{x - 30} {y - 80}l30 12 8-14 40 16M{x - 20} {y - 120}l30 12 8-14 50 16"),
                14,
            )
            + shoulder
            + place(paw, x, y, size, 12)
        )

    tail = (
        cel(limb("390 250 440 190 420 110 350 90 330 50", 30, 16), coat, depth=6)
        + glow(328, 44, 50, spark)
        + place(props.bolt(spark), 328, 44, 0.7)
    )
    trunk = cel(
        "M150 330C200 210 320 190 390 220C460 250 450 350 400 390C350 420 330 480 230 490C150 480 130 400 150 330Z",
        coat,
        bolts("M320 210l14 44-18 6 22 50M366 216l10 44-16 8 20 46M412 240l2 36-14 8 12 36"),
        22,
    )
    skull = symmetric("M0-84C-50-86-88-62-96-14C-112 20-90 52-60 70C-44 104-24 116 0 116")
    ear = cel("M-88-30C-120-60-116-104-96-112C-66-108-50-90-42-72Z", coat, fill(oval(-88, -76, 13, 20), "#8060b0"), 5)
    jaws = (
        flat("M-38 58Q0 44 38 58Q34 104 0 106Q-34 104-38 58Z", "#701c38")
        + fill(oval(0, 92, 16, 11), "#e87890")
        + mirrored(flat("M-35 58L-27 88L-19 58Z M-24 99L-19 82L-13 103Z", WHITE, 0.6))
    )
    muzzle = mirrored(
        cel("M0 30C-20 14-54 30-48 54C-36 70-10 66 0 52Z", "#686084", depth=3)
        + line("M-38 44l-76-8M-38 52l-72 14", IVORY, 1.2, 0.8)
        + line("M-12-6Q-20 10-20 24", INK, 2)
    ) + flat("M-17 22Q0 16 17 22L0 42Z", "#b878a0")
    face = (
        mirrored(ear)
        + cel(skull, coat, mirrored(bolts("M-104 6l30 6-6 12 22 8M-54-74l14 20-10 6 16 14")), 12)
        + mirrored(glow(46, -10, 40, "#f8d040", 0.5) + beast_eye(46, -10, 1.35, "#f8c820", "keen", -18))
        + jaws
        + muzzle
    )
    face += glow(0, -110, 70, spark) + cel(
        "M-16-54Q-14-120 6-172Q10-110 16-54Q0-44-16-54Z",
        "#e8d8ff",
        line("M-16-72l32-10M-14-96l28-10M-10-120l22-8", "#9058f8", 2),
        5,
    )
    return (
        tail
        + leg("400 320 424 400 440 440", 440, 446, 0.66)
        + trunk
        + leg("170 400 104 450 78 500", 74, 510, 1)
        + leg("270 380 300 490 266 560", 262, 566, 1.15)
        + place(face, 200, 300, 1.15, -8)
    )


def _coil(run, width, colour):
    """A length of dragon: fins along its back, scales, and a plated belly."""
    spine = spline(points(run), 14)
    fins = skin = ""
    for index, ((x, y), (nx, ny)) in enumerate(zip(spine, spine[1:])):
        angle = math.degrees(math.atan2(ny - y, nx - x))
        if index % 3 == 0:
            fins += place(
                flat(f"M18 {-width * .44}Q0 {-width * .7} -26 {-width * .8}L-16 {-width * .44}Z", "#f8d070"),
                x,
                y,
                turn=angle,
            )
        if index % 2 == 0:
            row = "".join(
                f"M0 {width * (k / 6 - .5 + index % 4 / 24):.0f}q-16 {width / 12:.0f} 0 {width / 6:.0f}"
                for k in range(4)
            )
            belly = flat(box(-17, width * 0.22, 34, width * 0.4), "#f8dca0", 0.6)
            skin += place(line(row, "#f8a860", 1.5) + belly, x, y, turn=angle)
    return fins + cel(limb(run, width, width), colour, skin, 14)


@fellow("zhujiu", moods.NIGHT, "#f8b048", DIVINE, **WHOLE_CARD)
def zhujiu(ground):
    ground.stars(100, 900)
    red = "#c83028"
    coils = _coil("520 620 430 500 424 300 410 130 300 60 130 80 56 200 60 380 -30 470", 62, darker(red, 0.15)) + _coil(
        "540 520 400 610 230 620 120 560 130 460 240 360", 104, red
    )
    outer = "-30-30 -100-60 -128-112 -166-140|-40 0 -116-14 -160-54 -200-58|-40 20 -110 40 -160 16 -204 30|-30 40 -90 90 -140 92 -172 130|-10 70 -54 130 -90 150 -96 196"
    inner = "-40-20 -96-36 -124-74 -150-84|-40 10 -100 16 -130-6 -166 0|-40 40 -84 66 -120 60 -146 82|-20 80 -44 120 -40 160 -56 190"
    mane = mirrored(tufts(outer, "#e8b880", 70, CREAM) + tufts(inner, CREAM, 44, "#f8d8a0")) + tufts(
        "0 120 8 170 -8 200 4 240|0-50 -8-100 8-130 0-166", CREAM, 46, "#f8d8a0"
    )
    mane += mirrored(
        cel(
            "M-70-30L-136-50L-112-16L-138 4L-104 16L-116 46L-54 44Z",
            darker(red, 0.1),
            line("M-76-14L-126-42M-76 4H-128M-70 24L-108 40", "#f8c060", 2),
            4,
        )
    )
    horns = mirrored(
        antler("-30-64 -52-120 -66-170 -104-216|-54-124 -96-140 -122-176|-64-166 -46-194 -48-226", "#f4cc68", 24)
    )
    skull = symmetric("M0-80C-40-86-76-66-84-26C-104-4-84 26-56 40C-50 52-80 58-74 84C-50 104-22 88 0 102")
    ridges = line("M-22 10Q0 0 22 10M-24 26Q0 16 24 26M-26 42Q0 32 26 42", "#f8a860", 2.4) + scales(red, -84, 3)
    teeth = "".join(flat(f"M{x - 6} 156L{x} {140 - abs(x) * .4}L{x + 6} 156Z", WHITE, 0.6) for x in range(-36, 37, 12))
    jaw = cel(
        "M-66 60C-72 130-50 168 0 170C50 168 72 130 66 60Z",
        red,
        cel("M-54 70C-58 126-44 152 0 154C44 152 58 126 54 70Z", "#501420", teeth),
        5,
    )
    candle = (
        cel(box(-96, 102, 220, 20, 6), "#f8c850", line("M-70 100v24M-62 100v24M90 100v24", CINNABAR, 3), 3)
        + glow(138, 84, 90, "#ff9030", 0.9)
        + place(fine(props.flame("#f86020", WHITE)), 138, 78, 1)
    )
    snout = (
        mirrored(flat("M-64 88Q-64 124-48 146Q-48 116-42 92Z", WHITE, 0.7))
        + cel(skull, red, ridges, 10)
        + cel(
            symmetric("M0 46C-14 56-40 36-44 60C-42 76-14 68 0 84"),
            "#f0a848",
            mirrored(line(spiral(-28, 59, 8, 1.2), "#701c20", 2.6)),
            4,
        )
    )
    socket = "M-18 2Q-44-26-82-30Q-72 10-18 2Z"
    sun, moon = orb(-48, -13, 13, "#ffb020") + fill(oval(-48, -13, 3, 10), "#601810"), orb(
        -48, -13, 13, "#284888"
    ) + fill("M-46-25A12 12 0 1 0-37-7A10 10 0 0 1-46-25Z", WHITE)
    eyes = (
        cel(socket, "#fff4c0", sun, 0, 2.4)
        + place(cel(socket, "#e0f0ff", moon, 0, 2.4), flip=True)
        + mirrored(locks("-10-6 -44-32 -84-42 -116-80", "#fcf4e8", 19))
    )
    whiskers = mirrored(cel(limb("-44 70 -100 50 -150 90 -170 160 -210 170", 8, 1), "#f8d878", depth=1, edge=0.8))
    return coils + place(
        mane + horns + jaw + whiskers + candle + snout + eyes + orb(0, -52, 13, "#f8d060"), 236, 272, 1.06, -7
    )

"""The fellows of the three higher grades who have a human shape."""
from studio import moods, props
from studio.figure.body import Robe, arm, armour, band, long_sword, other, person, sleeve, torso
from studio.figure.cel import blossom, cel, folds, silk, strokes
from studio.figure.face import TAN, WARM, Face
from studio.figure.hair import BLACK, SILVER, Hair, bamboo_hat, beard, bun, dangle, locks, loop, phoenix_crown
from studio.figure.sitting import DIVINE, HEAVEN, IMMORTAL, fellow
from studio.paint import cord, fine, flat, orb, tassel
from studio.palette import (
    AMBER,
    BRIGHT_GOLD,
    CINNABAR,
    ICE,
    INK,
    IVORY,
    PALE_GOLD,
    PALE_JADE,
    STEEL,
    VERMILION,
    VIOLET,
    WHITE,
    WOOD,
    darker,
)
from studio.svg import box, fill, glow, line, mirrored, oval, place, polar, spiral, text

WRINKLES = line(
    "M-26-44Q0-52 26-44M-20-34Q0-40 20-34M-52 20l-6 5M52 20l6 5M-44 30q12 6 24 0M44 30q-12 6-24 0", "#a87058", 1.3
)


def leaf_of_paper():
    return cel(
        "M-16-22Q0-26 16-20Q12 0 18 22Q0 17-14 23Q-20 0-16-22Z",
        IVORY,
        line(box(-10, -15, 20, 30), BRIGHT_GOLD, 0.6),
        3,
        0.5,
    )


def folding_fan(colour):
    """Opens upwards from the origin."""
    d = "M0 0L-78-50A93 93 0 0 1 78-50Z"
    ribs = "".join("M0 0L{:.0f} {:.0f}".format(*polar(94, angle)) for angle in range(-48, 50, 12))
    return cel(
        d,
        colour,
        line(ribs, darker(colour), 1.2)
        + line(oval(0, 0, 89) + oval(0, 0, 36), BRIGHT_GOLD, 6)
        + blossom(0, -62, 14, PALE_GOLD),
    )


@fellow("peijinghong", moods.STORM, "#c0a0f8", HEAVEN, head=(250, 260), scale=1.14)
def peijinghong(ground):
    ground.lightning(930, 0, 1000)
    face = Face("oval", "phoenix", "stern", "firm", "#8860d0", lips="#d03848", turn=-0.7)
    robe = Robe("#503880", "#2c2448", CINNABAR)
    plumes = mirrored(
        fill(strokes("14-104 50-192 124-210 176-150 190-70", 17), "#e8b868")
        + line("M22-130C44-226 170-250 188-90", "#58301c", 9, 0.8, ".1 16")
    )
    spear = cord("M0 260V-190", "#483060", 10) + locks(
        "0-196 -20-160 -30-110|0-196 16-160 10-106|0-196 -4-150 -10-100", VERMILION, 22
    )
    spear += (
        glow(0, -260, 70, "#d8c0ff")
        + cel("M0-350L21-250L8-226L14-204H-14L-8-226L-21-250Z", "#e4ecf4", line("M0-340V-206", VIOLET, 2))
        + orb(0, -200, 12, BRIGHT_GOLD)
    )
    cape = cel(
        "M-90 124H90C170 130 200 220 250 260V420H-200C-190 280-170 160-90 124Z",
        "#6c40a8",
        folds("120 160 170 260 190 380|-130 180 -160 280 -170 380", VIOLET, 20),
    )
    clothes = (
        torso(robe)
        + other(arm("-96 166 -156 262 -104 304", robe.colour, STEEL))
        + arm("-96 166 -150 270 -166 204", robe.colour, STEEL, kind="hold", held=spear)
        + armour("#ccd6e0")
    )
    under = plumes + locks("0-110 70-110 104-10 120 90 170 150|0-110 50-90 80 20 84 150", BLACK, 50)
    diadem = (
        cel(
            "M-66-40L-78-92L-44-76L-30-112L0-140L30-112L44-76L78-92L66-40Q30-70 0-48Q-30-70-66-40Z",
            "#d4dce8",
            mirrored(line(spiral(30, -80, 12), "#78849c", 1.6)),
        )
        + orb(0, -88, 12, VIOLET)
        + orb(0, -142, 10, VERMILION)
    )
    return person(face, Hair(fringe="parted", sides=110), clothes, cape, under, diadem, tilt=3, build=0.96)


@fellow("jiaowei", moods.RAIN, "#c0e0b0", HEAVEN, head=(240, 200))
def jiaowei(ground):
    ground.bamboos(-80, 120, 1500, 1400, 3, 0.4)
    ground.bamboos(960, 1160, 1500, 1400, 3, 0.4)
    face = Face("keen", "sleepy", "level", iris="#688848", turn=0.7)
    robe = Robe("#f0f0e0", "#4c6c50", coat="#a4bc98", motif="waves", thread="#e8ecd0")
    strings = line("".join(f"M-200 {y * .7}L200 {y}" for y in range(-24, 25, 8)), PALE_GOLD, 1.2)
    char = glow(-200, 0, 110, "#100808", 1) + line("M-204-10l20 6 14-10M-200 16l24-4 16 10", "#f88030", 2.2)
    zither = cel(
        "M-200-26L90-42Q104-30 120-42H206V42H120Q104 30 90 42L-200 28Q-216 0-200-26Z",
        "#80462c",
        char + strings + line("M-130 30L150 34", IVORY, 4, 1, ".1 24"),
    ) + cord("M186-36V36", INK, 6)
    zither += "".join(place(tassel(PALE_JADE, 30), x, 42, 1.7) for x in (150, 168))
    clothes = torso(robe) + mirrored(sleeve(robe)) + place(zither, 0, 290, turn=-14)
    clothes += arm("-112 200 -156 274 -104 282", robe.coat, robe.trim, kind="rest", turn=20, width=58) + other(
        arm("-112 190 -160 236 -112 246", robe.coat, robe.trim, kind="rest", turn=14, width=58)
    )
    tresses = mirrored(locks("-64 40 -72 110 -66 170 -84 236", "#3c3028", 20, "#f07030"))
    worn = place(props.leaf(), -58, -60, 1.2, -60) + place(props.leaf(), -58, -60, 1, -20)
    return person(face, Hair("#3c3028", "combed", 120, 250, -24, 0.8), clothes, worn=worn, front=tresses, tilt=9)


@fellow("liaochen", moods.DESERT, "#f8c860", HEAVEN, head=(255, 205))
def liaochen(_ground):
    scars = fill("".join(oval(x, y, 2.4) for x in (-11, 0, 11) for y in (-66, -56)), "#b07050") + glow(
        -24, -56, 22, WHITE, 0.6, 0.6
    )
    face = Face(
        "square", "merry", "bushy", "laugh", skin="#f2c8a0", turn=-0.3, marks=scars + orb(0, -22, 3.4, VERMILION)
    )
    robe = Robe("#e8a030", "#a86020", thread="#f8dc98")
    patches = line(
        "".join(f"M{x} 100l-120 400" for x in range(0, 240, 44))
        + "".join(f"M-120 {y}l280 70" for y in range(110, 420, 50)),
        BRIGHT_GOLD,
        3,
    )
    stole = cel("M50 112L112 138L128 480H-112L-84 290Q20 240 50 112Z", "#b83828", patches, 16)
    beads = "".join(
        orb(polar(62, a)[0], 110 + polar(100, a)[1], 15, "#6c3c24")
        for a in (92, 268, 110, 250, 130, 230, 154, 206, 180)
    )
    rings = (
        mirrored("".join(cord(oval(x, y, 12), BRIGHT_GOLD, 3) for x, y in ((38, -196), (24, -180))))
        + cord("M0-186C-70-200-44-262 0-270C44-262 70-200 0-186V-290", BRIGHT_GOLD, 6)
        + orb(0, -292, 9, BRIGHT_GOLD)
    )
    staff = cord("M0 300V-186", "#6c3c24", 9) + rings
    clothes = (
        torso(robe, face.skin)
        + stole
        + other(sleeve(robe, "chest", "rest", face.skin))
        + place(sleeve(robe, "raised", skin=face.skin, held=staff), 16)
    )
    return person(face, Hair("#483830", ""), place(clothes, 0, -12), front=beads, tilt=-5, build=1.24)


@fellow("zhuhongyao", moods.EMBER, "#f88848", HEAVEN, head=(215, 250))
def zhuhongyao(ground):
    ground.motes(50, (0, 0, 1080, 1400), "#ffb050", 6)
    soot = glow(-38, 42, 17, "#383038", 0.6, 0.5) + line("M30 38l16-4M32 45l16-4", "#484048", 3, 0.5)
    face = Face("oval", "wide", "stern", "open", "#c85028", WARM, "#e05848", 0.6, soot)
    robe, red = Robe("#c8382c", "#40302c", "#e0a840"), "#6c2c24"
    gourd = (
        place(
            fine(props.gourd("#d88a38"))
            + place(flat(box(-10, -10, 20, 20), CINNABAR, 0.3), 12, 18, turn=45)
            + text(12, 18, "丹", 15, PALE_GOLD),
            128,
            150,
            3.3,
            10,
        )
        + glow(150, -40, 90, "#ffb050")
        + place(fine(props.flame()), 156, -38, 1.3, 12)
    )
    under = (
        locks("-10-110 -60-150 -90-140|0-110 30-166 60-170|0-110 60-130 92-104|-40-60 -86-50 -104-10", red, 16)
        + bun(-8, -118, 38, red)
        + cord("M-70-104L54-150", WOOD, 5)
    )
    pill = glow(0, -44, 50, PALE_GOLD) + orb(0, -44, 16, "#f8b030")
    apron = cel("M-46 200H46L72 420H-72Z", "#70503c", flat(box(-30, 290, 60, 50, 8), "#8c6848")) + mirrored(
        cord("M-44 202L-50 120", "#70503c", 7)
    )
    clothes = (
        torso(robe, WARM)
        + apron
        + other(arm("-92 160 -146 256 -100 300", robe.colour, WARM, WARM))
        + arm("-92 160 -136 250 -148 172", robe.colour, IVORY, WARM, "hold", held=pill)
    )
    return person(face, Hair(red, "wild", 90), clothes, gourd, under, tilt=-6, build=0.92)


@fellow("lanke", moods.PAPER_DAY, "#e0d098", HEAVEN, head=(240, 235))
def lanke(ground):
    ground.pine(80, 900, 800)
    face = Face("round", "merry", "bushy", skin=WARM, marks=WRINKLES)
    robe = Robe("#c8c8c0", "#505850", coat="#8c9494", motif="clouds", thread="#dcdcc8")
    dome = (
        cel("M-63-24C-80-140 80-140 63-24", WARM, glow(-20, -96, 30, WHITE, 0.7), 6, 1.3, "#e6b5a0")
        + fill(box(-58, -30, 112, 12), WARM)
        + line("M-26-58Q0-66 26-58M-22-46Q0-53 22-46", "#a87058", 1.3)
    )
    grid = line("".join(f"M{i}-80V80M-80 {i}H80" for i in range(-80, 81, 20)), "#70502c", 1.2)
    stones = "".join(
        orb(x * 20, y * 20, 8.5, (INK, IVORY)[i % 2])
        for i, (x, y) in enumerate(
            ((-2, -3), (-1, -3), (-1, -2), (0, -2), (2, -1), (2, -3), (1, 0), (3, 1), (0, 2), (-2, 0))
        )
    )
    board = place(cel(box(-92, -92, 184, 184, 5), "#e0b870", grid + stones, 6), 112, 250, turn=12)
    stone = glow(0, -66, 40, PALE_GOLD) + orb(-1, -66, 11, INK)
    clothes = torso(robe, WARM) + other(sleeve(robe)) + sleeve(robe, "raised", "seal", WARM, stone)
    worn = dome + mirrored(locks("10-10 44-18 72 10 80 70", SILVER, 17)) + beard(SILVER, 300, 46)
    return person(
        face,
        Hair(SILVER, ""),
        place(clothes, 0, -14) + board,
        under=mirrored(locks("50-50 80-10 86 60 104 110", SILVER, 36)),
        worn=worn,
        tilt=-3,
    )


@fellow("xieguzhou", moods.NIGHT, "#88b8f0", IMMORTAL, head=(240, 235))
def xieguzhou(ground):
    ground.waves(1250, 2, "#3868a8")
    face = Face("keen", "keen", "stern", "smirk", "#58a0d8", turn=0.8)
    robe = Robe("#e0e8f0", "#1c2440", coat="#2c4070", motif="waves", thread="#a8c8e8")
    sword = place(glow(0, -200, 36, ICE, 0.8, 5) + long_sword(STEEL, ICE), turn=36)
    flask = cord("M0 0V44", VERMILION, 3) + place(fine(props.gourd("#e0c088")), 0, 86, 1.15, -8)
    clothes = (
        torso(robe) + other(sleeve(robe, "chest", held=place(sword, flip=True))) + sleeve(robe, "raised", held=flask)
    )
    worn = (
        glow(0, -22, 70, "#283058", 0.3, 0.4)
        + place(bamboo_hat("#a89060"), 0, -2, turn=-6)
        + line("M16 60Q50 50 80 26", "#88b060", 2)
        + dangle(-132, -36, 44, ICE)
    )
    return person(face, Hair(SILVER, "parted", 110, 240, -90, 0.75), clothes, worn=worn, tilt=-4, build=1.04)


@fellow("jiumu", moods.STARRY, "#f0b840", IMMORTAL, head=(240, 220), scale=1.14)
def jiumu(_ground):
    bronze, hair = "#6c9078", "#302828"
    face = Face("square", "keen", "bushy", "firm", "#d09820", TAN)
    robe = Robe("#302830", "#a03024", motif="clouds")
    crown = (
        cel("M-58-62L-46-134H46L58-62Q0-80-58-62Z", "#302830", band("M-60-72Q0-90 60-72", CINNABAR, 14))
        + cord("M-86-104H86", BRIGHT_GOLD, 5)
        + orb(0, -106, 11, PALE_JADE)
    )
    crown += (
        cel("M-92-160H92L116-132H-116Z", "#302830")
        + band("M-114-132H114", CINNABAR, 9)
        + "".join(
            dangle(x, -124, 56 + (abs(x) > 70) * 60, (PALE_JADE, VERMILION)[x // 24 % 2]) for x in range(-108, 109, 24)
        )
    )
    mask = mirrored(
        line(spiral(50, -2, 19, 2) + "M8-22H30M6 26Q30 36 40 22M78-20V30", PALE_GOLD, 3) + orb(22, 0, 8, BRIGHT_GOLD)
    ) + line("M0-26V36", PALE_GOLD, 5)
    cauldron = (
        mirrored(cord("M-78-46V-78H-48V-46", bronze, 10) + cel("M-78 50H-48L-54 120H-74Z", bronze))
        + cel("M-96-40H96L86 58H-86Z", bronze, mask, 14)
        + cel(box(-106, -52, 212, 18, 3), "#b89848", depth=4)
    )
    clothes = torso(robe, TAN) + mirrored(sleeve(robe)) + armour("#a88c48", gem=PALE_JADE)
    front = (
        glow(0, 250, 120, PALE_GOLD)
        + place(cauldron, 0, 312)
        + mirrored(arm("-160 250 -178 310 -124 318", robe.colour, BRIGHT_GOLD, TAN, width=66))
    )
    return person(
        face, Hair(hair, "combed"), place(clothes, 0, -12), worn=beard(hair, 130, 54) + crown, front=front, build=1.32
    )


@fellow("yunwangshu", moods.STARRY, "#b0c8f8", IMMORTAL, head=(240, 275), scale=1.14)
def yunwangshu(ground):
    ground.stars(120, 1200)
    hair, moon = "#343c68", "M-104-150A160 160 0 1 0 150-66A136 136 0 1 1-104-150Z"
    face = Face(
        "oval", "soft", iris="#6890e0", lips="#e07890", turn=0.5, marks=place(fill(moon, "#88a8e8"), 0, -20, 0.05)
    )
    robe = Robe("#f8f8ff", "#8ca4dc", "#5868b0", "#e0e8fa", "clouds", "#c0b078")
    behind = place(line(moon, PALE_GOLD, 14, 0.3) + fill(moon, "#fdf3c8"), 0, -44) + mirrored(
        silk("-90 300 -190 250 -170 140 -120 80 -170 20 -200 60", "#c8d8fc", 34, 4)
    )
    under = mirrored(
        loop("M6-100C-4-210 74-220 56-140Q46-108 14-96", hair, 19) + loop("M50-70C110-120 120-30 66-30", hair, 14)
    ) + bun(0, -108, 26, hair)
    mirror = (
        glow(0, 0, 120, ICE)
        + cel(oval(0, 0, 64), "#d0d8e8", line(oval(0, 0, 57), "#6878a8", 4, 1, ".1 9"), 4)
        + orb(0, 0, 49, "#a8d0f8", glow(0, 0, 44, WHITE, 1))
        + place(tassel("#8ca4dc", 30), 0, 64, 1.8)
    )
    clothes = torso(robe) + place(mirror, 0, 232) + mirrored(place(sleeve(robe, "chest", "palm"), -14, 0))
    worn = place(phoenix_crown("#e4e8f4", "#78a8f0"), 0, -16, 0.78)
    return person(face, Hair(hair, "parted", 190, 340, 20), clothes, behind, under, worn, tilt=-5, build=0.9)


@fellow("jiangxiao", moods.EMBER, "#f86858", IMMORTAL, head=(240, 260), scale=1.14)
def jiangxiao(_ground):
    porcelain = "#fcf8f6"
    seams = line("M-14 62L-15 78M14 62L15 78", "#a89098", 1) + line(
        "M52 26L40 36L44 46L34 56M40 36L30 34", BRIGHT_GOLD, 1.6
    )
    face = Face(
        "oval",
        "phoenix",
        "arched",
        "firm",
        "#e03838",
        porcelain,
        "#d82038",
        -0.5,
        seams + place(props.lotus("#e03848"), 0, -16, 0.2),
    )
    robe = Robe("#c02434", "#301c2c", BRIGHT_GOLD, motif="blossoms", thread="#f4cc70")
    strings = line("M-140-240V130M-96-240V140M104-240V140M150-240V220M30-240V-100", PALE_GOLD, 1.6, 0.9)
    behind = (
        strings
        + silk("-150 220 -200 60 -160-70 -190-170", "#f04850", 46)
        + silk("100 330 200 230 160 90 200-40 150-130", "#f04850", 46)
    )
    collar = "".join(
        place(
            cel("M-24 0Q-34 44 0 66Q34 44 24 0Z", "#f4d890", line(spiral(0, 36, 12), CINNABAR, 2), 4),
            x,
            y,
            turn=-x * 0.8,
        )
        for x, y in ((-54, 116), (54, 116), (-28, 126), (28, 126), (0, 132))
    )
    clothes = (
        torso(robe, porcelain)
        + sleeve(robe, "raised", skin=porcelain, held=place(folding_fan("#f8e8d0"), 0, -8, 1.05, -6))
        + other(sleeve(robe))
        + collar
    )
    clothes += other(
        arm(
            "-116 210 -160 290 -110 300",
            robe.colour,
            IVORY,
            porcelain,
            held=place(folding_fan("#f8e8d0"), 0, 0, 1.15, 20),
        )
    )
    return person(
        face,
        Hair("#201828", "blunt", 110),
        clothes,
        behind,
        mirrored(bun(62, -56, 32, "#201828")),
        phoenix_crown(),
        tilt=11,
        build=0.9,
    )


@fellow("wuzi", moods.STARRY, "#f8d078", DIVINE, head=(240, 225))
def wuzi(ground):
    ground.stars(160, 1500)
    face = Face("oval", "calm", "arched", iris="#e89c18", marks=fill(strokes("0-30 0-20 0-9", 6), AMBER))
    robe = Robe("#fcf8ec", "#40343c", "#38302c", "#e8d4a0", thread="#fff4cc")
    pages = "".join(place(leaf_of_paper(), *polar(176, angle), 1.25, angle + 8) for angle in range(-112, 113, 32))
    mantle = mirrored(
        "".join(
            place(leaf_of_paper(), x, y, 1.5, turn)
            for x, y, turn in ((-146, 250, 14), (-134, 206, 18), (-122, 166, 32), (-88, 150, 56))
        )
    )
    leaves = "M0 12Q-50-22-104-8L-116 50Q-56 36 0 66Z"
    book = mirrored(
        place(cel(leaves, "#8c5c28"), 0, 6, 1.07)
        + cel(leaves, "#fffcf0", line("M-14 16Q-54-8-94 2L-102 38Q-56 30-14 48Z", BRIGHT_GOLD, 1), 3)
    )
    front = place(book, 0, 262) + glow(0, 228, 84, "#ffc850", 0.95) + text(0, 222, "名", 62, "#5c3410", PALE_GOLD, 6)
    clothes = (
        torso(robe)
        + mirrored(sleeve(robe) + arm("-130 260 -150 324 -104 330", robe.coat, robe.trim, kind="palm", width=60))
        + mantle
    )
    circlet = (
        cord("M-64-50Q0-84 64-50", BRIGHT_GOLD, 4)
        + place(fine(props.crystal(AMBER)), 0, -84, 0.46)
        + mirrored(dangle(68, -48, 90, AMBER))
    )
    return person(
        face, Hair("#f4f0ec", "parted", 230, 460, 0, 1.3), clothes, pages, worn=circlet, front=front, build=0.94
    )

"""The fellows of the two lower grades who have a human shape."""
from studio import moods, props
from studio.figure.body import Robe, arm, band, long_sword, other, person, sleeve, torso
from studio.figure.cel import blossom, cel, folds, silk
from studio.figure.face import TAN, WARM, Face
from studio.figure.hair import BLACK, BROWN, Hair, bun, coronet, dangle, locks, tufts
from studio.figure.sitting import EARTH, fellow
from studio.paint import cloud, cord, fine, flat, orb, tassel
from studio.palette import (
    AZURE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    IVORY,
    PALE_GOLD,
    ROSE,
    STEEL,
    STONE,
    VERMILION,
    WOOD,
    darker,
)
from studio.svg import around, box, fill, glow, line, mirrored, oval, place, polar, polygon, text


@fellow("shidun", moods.GOLDEN, "#e0b060", head=(225, 200))
def shidun(_ground):
    face = Face(
        "square",
        "soft",
        "bushy",
        skin=TAN,
        turn=0.4,
        marks=place(flat(box(-11, -4, 22, 8, 3), IVORY, 0.5), -38, 40, turn=-20),
    )
    robe = Robe("#c48a3c", "#7a4c28", "#5a4a3c", thread="#e2c48c")
    grooves = around(line("M10-34V-112M28-30V-108M46-40V-102", darker(STONE), 2.6), 8)
    stone = (
        cel(oval(16, 6, 124), darker(STONE, 0.25))
        + cel(oval(0, 0, 122), "#b0b0a4", grooves, 14)
        + cel(oval(0, 0, 28), "#8a8a80")
        + flat(box(-12, -12, 24, 24), "#3c3834")
    )
    clothes = torso(robe, TAN) + other(arm("-86 172 -126 280 -100 330", TAN, WOOD, TAN, width=64))
    front = place(stone, 84, 280) + arm("-122 170 -152 290 -72 280", TAN, WOOD, TAN, turn=-8, width=68)
    towel = band("M-64-38Q0-56 64-38", "#e8dcc0", 14, "#b0503c") + silk("-64-38 -90-34 -108 10", "#e8dcc0", 20, 1)
    return person(face, Hair(BROWN, "cropped"), clothes, worn=towel, front=front, build=1.25)


@fellow("xiaoman", moods.MORNING, "#a8d890", head=(240, 270), scale=1.3)
def xiaoman(_ground):
    face = Face("round", "wide", mouth="open", iris="#6a8a38", turn=-0.5)
    robe = Robe("#84b474", "#f2e8c4", "#d8904c", motif="blossoms", thread="#f8f0c0")
    weave = line("".join(f"M40 {y}h150M{y - 40} 90v240" for y in range(100, 320, 14)), darker("#c9a060"), 1.4)
    basket = "".join(place(fine(props.herb()), x, y, 1.4, turn) for x, y, turn in ((108, 60, 5), (140, 76, 26)))
    basket += cel("M50 104H166L150 320H60Z", "#c9a060", weave) + cord("M50 104H166", WOOD, 9)
    buns = mirrored(silk("70-70 100-40 96 0 116 40", VERMILION, 14) + bun(66, -82, 33, BROWN))
    clothes = (
        torso(robe)
        + mirrored(cord("M-66 124Q-56 200-74 262", WOOD, 8))
        + other(arm("-92 160 -122 260 -78 222", robe.colour, robe.trim, turn=-30))
    )
    clothes += arm("-92 160 -140 240 -150 160", robe.colour, robe.trim, kind="seal")
    return person(
        face, Hair(BROWN, "blunt", 70), clothes, basket, buns, blossom(52, -70, 13, "#f8dc70"), tilt=6, build=0.84
    )


@fellow("yanling", moods.SUNSET, "#f8d878", head=(240, 290), scale=1.25)
def yanling(ground):
    ground.drift(props.maple_leaf(), 12, (0, 100, 1080, 1400), 0.9)
    face = Face("round", "wink", mouth="laugh", iris="#c89020", turn=0.3)
    robe = Robe("#f4cc58", "#b8503a", motif="clouds", thread="#fff4d0")
    studs = "".join(orb(x, y, 5, BRIGHT_GOLD) for x in (-36, -12, 12, 36) for y in (-122, -102))
    bell = "M-98-26Q-72-60-66-112C-60-170 60-170 66-112Q72-60 98-26Q70-54 46-40Q24-62 0-44Q-24-62-46-40Q-70-54-98-26Z"
    hat = cord(oval(0, -168, 16), BRONZE, 8) + cel(
        bell, "#c09648", band("M-90-68Q0-90 90-68", "#5c9c88", 14) + studs, 16
    )
    streamer = silk("0-168 60-170 116-134 144-66", VERMILION, 9, 2) + place(
        fine(props.talisman(IVORY)), 150, -20, 1.2, -12
    )
    chime = cord("M0 30V-40", VERMILION, 6) + place(fine(props.coin()), 0, -56, 0.5)
    ringing = mirrored(line("M-112-110q-16 26-14 50M-132-124q-20 34-17 66", IVORY, 4, 0.9))
    clothes = torso(robe) + mirrored(sleeve(robe, "raised", held=chime))
    front = (
        cord("M-36 116Q0 200 36 116", BRIGHT_GOLD, 5)
        + orb(0, 170, 16, BRIGHT_GOLD)
        + place(fine(cloud()), -70, 296, 2.2)
        + place(fine(cloud()), 90, 304, 2, flip=True)
    )
    return person(
        face, Hair("#a8702c", "blunt", 60), clothes, ringing, streamer, worn=hat, front=front, tilt=-9, build=0.78
    )


@fellow("wenxiaolei", moods.STORM, "#b898f0", head=(240, 245))
def wenxiaolei(ground):
    ground.lightning(160, 0, 900)
    ground.lightning(940, 0, 800)
    face = Face("round", "wide", "stern", "laugh", "#8858d0", WARM, turn=-0.4, marks=place(props.bolt(), 44, 40, 0.18))
    spikes = "|".join(
        "{:.0f} {:.0f} ".format(*polar(40, a))
        + "{:.0f} {:.0f} ".format(*polar(100, a))
        + "{:.0f} {:.0f}".format(*polar(158 - abs(a) * 0.5, a + 10))
        for a in (-100, 90, -72, 62, -46, 36, -22, 8)
    )
    robe = Robe("#e8e0d0", "#7850b8")
    nails = line("M-66-22Q0 8 66-22M-66 50Q0 80 66 50", BRIGHT_GOLD, 6, 1, ".1 13")
    drum = cel("M-66-34Q-86 16-66 66Q0 96 66 66Q86 16 66-34Z", "#c8402e", nails, 16) + cel(
        oval(0, -34, 66, 24), "#f2e2bc", place(props.bolt("#8858d0"), 0, -34, 0.7, squash=0.5), 4
    )
    stick = cord("M-6 26L12-80", WOOD, 7) + orb(13, -84, 11, VERMILION) + silk("-6 26 -24 50 -12 90", VERMILION, 14, 2)
    clothes = torso(robe, WARM) + band("M70 126L-60 290", "#7850b8", 22)
    clothes += arm("-92 158 -160 206 -164 124", WARM, "#7850b8", WARM, "hold", held=stick, width=42) + other(
        arm("-92 158 -146 250 -160 190", WARM, "#7850b8", WARM, "hold", held=stick, width=42)
    )
    return person(
        face,
        Hair("#443a70", "wild"),
        clothes,
        under=tufts(spikes, "#443a70", 74, "#b898f0"),
        front=place(drum, 0, 280, 1.05, -8),
        tilt=5,
        build=0.84,
    )


@fellow("luqingya", moods.MORNING, "#b8d8f8", EARTH)
def luqingya(_ground):
    face = Face("keen", "keen", "stern", "firm", "#4870a8", turn=-0.6)
    robe = Robe("#f4f6f8", "#3c68a8", motif="waves", thread="#b8cce4")
    sword = long_sword(knot=AZURE)
    clothes = torso(robe) + other(sleeve(robe, "chest", "rest")) + sleeve(robe, "raised", held=sword)
    under = (
        silk("10-116 80-100 110-30 150 20 160 90", AZURE, 18)
        + silk("10-116 66-80 92 10 116 90", AZURE, 16)
        + bun(0, -118, 28, BLACK)
    )
    worn = coronet(STEEL, AZURE) + band("M-63-30Q0-46 63-30", "#3c68a8", 9, STEEL) + orb(-8, -38, 6, "#a8e0e0")
    return person(face, Hair(fringe="combed", sides=80), clothes, under=under, worn=worn, build=1.05)


@fellow("suwantang", moods.RAIN, "#f4c8d0", EARTH, head=(255, 275), scale=1.16)
def suwantang(ground):
    ground.rain(160)
    face = Face(
        "oval", "calm", "worried", iris="#607898", lips="#e07880", turn=-0.8, marks=fill(oval(40, 31, 1.3), BROWN)
    )
    robe = Robe("#fbf4ee", "#c87888", "#7898b0", "#f4c8cc", "blossoms", "#fdf0e8")
    ribs = "".join("M0 0L{:.0f} {:.0f}".format(*polar(190, a)) for a in range(0, 360, 12))
    flowers = line("M-170 30Q-120-60-40-130M-110-50L-150-90", WOOD, 4) + "".join(
        blossom(x, y, 16, "#e8687c")
        for x, y in ((-150, 0), (-116, -46), (-144, -88), (-80, -96), (-42, -132), (120, -110))
    )
    paper = polygon(polar(190, a) for a in range(0, 360, 12))
    umbrella = place(
        cel(paper, "#f8ecd0", flowers + line(ribs, "#a88050", 1.6) + line(paper, "#c87888", 16), 20),
        -66,
        -50,
        turn=-22,
        squash=0.86,
    )
    under = bun(66, 44, 38, BLACK) + cord("M50 60L124 10", BRIGHT_GOLD, 4) + dangle(122, 14, 44, "#a9dcec")
    clothes = torso(robe) + other(sleeve(robe)) + cord("M-20 300L-86-30", "#b08850", 7) + sleeve(robe, "chest")
    worn = blossom(76, 10, 17, ROSE) + blossom(88, 34, 11, IVORY) + locks("70 60 78 130 60 200 74 270", BLACK, 30)
    return person(face, Hair(fringe="swept", sides=120), clothes, umbrella, under, worn, tilt=-6, build=0.88)


@fellow("zhaoye", moods.NIGHT, "#f89040", EARTH, head=(275, 265), scale=1.16)
def zhaoye(ground):
    ground.motes(40, (0, 0, 1080, 1400), "#ffc070", 7)
    face = Face(
        "round",
        "wide",
        "arched",
        "smirk",
        "#e88820",
        lips="#f07858",
        turn=-0.6,
        marks=place(props.flame(), 0, -20, 0.16),
    )
    robe = Robe("#fce4b0", "#c03828", coat="#f08838", motif="clouds", thread=PALE_GOLD)
    fire = "-50 20 -96-30 -84-100 -104-150|50 20 104-20 104-90 140-130|-30-40 -60-110 -36-160 -50-196|30-40 76-100 70-150 100-186|0-50 4-120 34-170 22-216"
    pane = cel(
        "M-44-44H44L36 50H-36Z",
        "#ffdf90",
        glow(0, 4, 50, "#ffffff", 1) + place(props.flame(), 0, 8, 0.5),
        shade="#f8a850",
    )
    lantern = (
        glow(0, 0, 130, "#ffc060")
        + cord("M0-110V-60", BRIGHT_GOLD, 2)
        + pane
        + cord("M-44-44L-36 50H36L44-44M-22-44L-18 50M22-44L18 50", CINNABAR, 4)
    )
    lantern += (
        cel("M-62-58Q-30-48-14-72H14Q30-48 62-58L48-38H-48Z", CINNABAR, depth=4)
        + mirrored(dangle(56, -50, 60, VERMILION))
        + place(tassel(VERMILION, 30), 0, 52, 2)
    )
    clothes = (
        torso(robe) + other(sleeve(robe)) + cord("M10 290L-130-10Q-150-46-182-20", "#7a3020", 7) + sleeve(robe, "chest")
    )
    return person(
        face,
        Hair("#d8502c", "parted", 100),
        clothes,
        under=tufts(fire, "#d8502c", 84, "#ffe070"),
        front=place(lantern, -158, 80, 0.95),
        tilt=4,
        build=0.86,
    )


@fellow("yanlueying", moods.GHOSTLY, "#88d0b0", EARTH)
def yanlueying(ground):
    ground.moon(230, 260, 130)
    face = Face("oval", "phoenix", "stern", iris="#38a878", lips="#c05868", turn=0.8)
    robe = Robe("#2c5448", "#1c2830", "#8c3830", thread="#88b8a0")
    dagger = cel("M-7-26Q-18-90 8-150Q8-90 12-26Z", "#dce8ec", line("M2-28Q-6-90 7-140", darker(STEEL), 1), 5) + cord(
        "M-16-26H20M0-24V30", BRIGHT_GOLD, 6
    )
    tail = locks(
        "0-110 -60-156 -130-100 -150 0 -190 70|0-110 -60-140 -104-70 -110 40 -150 130|0-110 -70-164 -150-136 -196-60",
        "#222c34",
        34,
    )
    mask = cel(
        "M-60 30Q-20 42 14 28Q40 40 60 30C56 64 30 92 10 96C-20 92-54 66-60 30Z",
        "#24443c",
        folds("-40 48 0 60 44 50|-26 68 8 78 34 68", "#24443c"),
    )
    scarf = cel(
        "M-48 94Q0 116 48 94L62 130Q0 172-62 130Z",
        "#58a080",
        folds("-44 112 0 132 48 112|-40 132 0 146 40 134", "#58a080"),
    )
    clothes = (
        torso(robe) + scarf + other(arm("-92 160 -150 236 -164 160", robe.colour, "#5a4030", kind="hold", held=dagger))
    )
    clothes += arm("-92 160 -140 262 -50 252", robe.colour, "#5a4030", held=place(dagger, turn=40))
    behind = silk("-30 120 -110 90 -160 130 -220 90", "#58a080", 44, 2) + silk(
        "-30 130 -130 160 -170 230 -220 220", "#58a080", 36, 2
    )
    return person(
        face,
        Hair("#222c34", "swept", 90),
        clothes,
        behind,
        tail + cord("M-26-112L4-102", VERMILION, 14),
        mask,
        tilt=7,
        build=0.9,
    )


@fellow("lanaduo", moods.MIASMA, "#a8a0f0", EARTH, head=(240, 275), scale=1.16)
def lanaduo(ground):
    ground.motes(30, (0, 200, 1080, 1400), "#d8f890", 6)
    silver, green = "#dce4ec", "#58c070"
    face = Face("oval", "wink", mouth="open", iris="#7860c8", lips="#e86880", turn=-0.4)
    robe = Robe("#34408c", "#d84868", "#38a0a0", motif="waves", thread="#e8e0a0")
    horns = "M0-92C-90-88-140-140-112-214C-104-150-60-134 0-134C60-134 104-150 112-214C140-140 90-88 0-92Z"
    crown = cel(horns, silver, line("M-114-170Q-96-112 0-112Q96-112 114-170", "#78849c", 5, 1, ".1 11"))
    crown += cel(
        "M-72-44L-62-96Q0-114 62-96L72-44Q0-66-72-44Z",
        silver,
        "".join(blossom(x, -80 + x * x / 400, 11, "#c0cce0") for x in range(-52, 53, 26)),
    )
    crown += "".join(
        dangle(x, -54 + x * x / 520, 6 + abs(x) ** 4 // 400000, silver, silver) for x in range(-70, 71, 14)
    )
    torcs = "".join(
        cord(f"M-{40 + i * 7} 118C-{50 + i * 9} {176 + i * 24} {50 + i * 9} {176 + i * 24} {40 + i * 7} 118", silver, 6)
        for i in range(3)
    )
    coil = "M-120 260C-190 250-190 214-140 214C-110 206-130 180-166 176C-210 150-176 100-170 70Q-166 30-138 34"
    snake = (
        cord(coil, green, 15)
        + line(coil, "#1c6840", 5, 0.6, "1 10")
        + line("M-108 38h14l6-5m-6 5l6 5", VERMILION, 2)
        + cel("M-150 26Q-126 14-106 36Q-124 52-148 44Z", green, depth=3)
        + orb(-128, 30, 4, "#f8d030")
    )
    clothes = (
        torso(robe)
        + torcs
        + other(arm("-92 160 -150 250 -104 296", robe.colour, silver))
        + arm("-92 160 -150 250 -160 170", robe.colour, silver, kind="palm", turn=-50)
    )
    return person(face, Hair("#28284c", "blunt", 150, 240), clothes, worn=crown, front=snake, tilt=7, build=0.88)


@fellow("dusangeng", moods.GHOSTLY, "#90c8d0", EARTH, head=(250, 260))
def dusangeng(ground):
    ground.moon(880, 200, 90)
    skin, felt = "#dcdcc8", "#54483c"
    wear = mirrored(
        line("M18 30Q32 38 46 29M14 46Q22 54 22 66", "#7c8078", 1.4)
        + glow(32, 28, 18, "#606890", 0.4, 0.5)
        + locks("2 52 18 54 30 76", "#78787c", 9)
    )
    face = Face(
        "keen",
        "sleepy",
        "worried",
        "firm",
        "#587880",
        skin,
        turn=-0.6,
        marks=wear + locks("0 78 2 98 -4 120", "#78787c", 16),
    )
    robe = Robe("#8c7858", "#3c3830", coat="#7a5838", thread="#a89878")
    cap = cel(
        "M-66-50C-70-130-10-170 50-150Q96-130 100-86Q80-110 62-108L68-50Z",
        felt,
        flat(box(-30, -122, 28, 26), "#8c7858"),
    ) + cel("M-78-28L-74-66Q0-90 74-66L78-28Q0-54-78-28Z", "#8c8068")
    gong = cord("M-16 46L0 0L16 46", VERMILION, 3) + cel(
        oval(10, 104, 66),
        "#d8ac50",
        line(oval(10, 104, 52) + oval(10, 104, 28), darker(BRONZE), 1.6) + text(10, 104, "更", 38, CINNABAR),
        10,
    )
    mallet = cord("M-6 30L30-66", WOOD, 7) + orb(32, -72, 15, CINNABAR)
    clothes = (
        torso(robe, skin)
        + sleeve(robe, "raised", skin=skin, held=gong)
        + other(sleeve(robe, "chest", skin=skin, held=place(mallet, flip=True)))
    )
    wisps = "".join(
        glow(x, y, 44, "#90e8e0", 0.6) + place(fine(props.flame("#58b8d0", IVORY)), x, y, 0.45)
        for x, y in ((-150, -60), (150, 30))
    )
    mist = "".join(glow(x, 350, 130, "#d0e8e8", 0.9, 0.5) for x in (-130, 0, 130))
    return person(face, Hair("#78787c", "combed"), place(clothes, 0, -14), wisps, worn=cap, front=mist, tilt=-11)

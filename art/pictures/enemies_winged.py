"""Enemies that fly or crawl: birds, insects and their kin."""
import math

from bestiary.card import enemy
from bestiary.parts import (
    FIRE,
    MAW,
    TONGUE,
    beads,
    blaze,
    boulder,
    crest,
    eye,
    eyes,
    jaws,
    jointed,
    lightning,
    mane,
    motes,
    plate,
    pole,
    ripples,
    shadow,
    streamer,
    talon,
    wing,
)
from bestiary.shapes import chip, course, egg, facets, form, headings, patch, pelt, scales, spots, strokes
from studio import props
from studio.paint import orb, rays
from studio.palette import (
    AMBER,
    AZURE,
    BONE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    DEEP_JADE,
    GOLD,
    ICE,
    INK,
    IVORY,
    JADE,
    LEAF,
    PALE_GOLD,
    PALE_JADE,
    ROSE,
    VERMILION,
    VIOLET,
    WHITE,
    WOOD,
    darker,
)
from studio.svg import glow, line, mirrored, oval, place, spiral, text


@enemy(1, "moth")
def moth():
    green = "#5cb898"
    veins = strokes(
        DEEP_JADE,
        "8,126 44,76 90,44;8,126 54,100 98,84;8,128 50,120 90,122;8,140 44,166 70,196;8,140 26,180 40,214",
        1,
        0.6,
    )
    hind = "6,134! 56,132 82,166 66,202 50,222 60,266! 34,232 16,196"
    fore = "6,116! 36,66 92,34! 99,80 86,126 50,142 6,138!"
    yield mirrored(
        plate(
            "#90d0a8", hind, trim=JADE, marks=veins + chip(AMBER, egg(50, 172, 11)) + chip(DEEP_JADE, egg(50, 172, 6))
        )
        + plate(
            green,
            fore,
            trim="#e8e8b0",
            marks=glow(10, 126, 56, DEEP_JADE)
            + veins
            + chip(IVORY, egg(66, 90, 18, 19))
            + eye(66, 90, 16, AMBER, "round", white=DEEP_JADE),
        )
    )
    yield form(
        "#d8dcb0",
        "0,140,28 0,180,28 0,216,6",
        marks=strokes(JADE, ";".join(f"-16,{y} 0,{y + 5} 16,{y}" for y in range(162, 210, 10)), 3),
    )
    yield form(IVORY, "| 0,104 18,108~ 28,136~ 0,164!", marks=pelt(BONE)) + mirrored(
        jointed(WOOD, "12,136,4 28,150,3 12,164,2")
    )
    yield mirrored(
        crest("#e8c870", "8,84 16,58 36,34", 11, 3.5, 12, 20)
        + crest("#e8c870", "36,34 16,58 8,84", 11, 3.5, 12, -30)
        + pole(WOOD, "6,92 16,58 36,34", 1)
    )
    yield form("#eef0d0", "| 0,84 14,86~ 24,106! 14,122 0,126") + eyes(
        0, 105, 11, 9, "#8a4ab8", white="#483060"
    ) + motes("#d8f8b0", 22)


@enemy(2, "crow")
def crow():
    black, dusk = "#34304c", "#f07848"
    yield form("#4a3028", "-104,250,16 -30,236,12 40,242,10 104,222,5") + "".join(
        place(props.maple_leaf(), x, y, 0.5, x) for x, y in ((-74, 246), (78, 236), (56, 254))
    )
    yield place(wing(black, dusk), -14, 150, 0.92, -8, True) + place(wing(black, dusk), 20, 142, 1.02, -12) + crest(
        black, "34,186 24,200 8,204", 60, 16, 5, -14, dusk
    )
    yield jointed("#a08050", "-10,196,7 -14,228,4", "14,196,7 14,230,4") + talon(-14, 226, 0.7, "#a08050") + talon(
        14, 228, 0.7, "#a08050"
    )
    yield crest(black, "-8,82 14,80 26,104", 22, 10, 6, 30) + form(
        black,
        "-26,96 -8,76 16,80 28,104~ 38,170~ 12,208! -22,192~ -34,140~",
        marks=scales("#6860a0", 0.9) + patch(black, egg(0, 96, 40, 34), blur=4),
    )
    yield patch(MAW, "-12,102! -52,92! -40,108! -52,128!") + chip(TONGUE, "-20,108,5 -48,112,1") + form(
        "#d8a848", "-12,104! -34,116 -62,130! -36,128 -14,118!"
    ) + form("#e8bc58", "-16,86! -44,80 -74,88! -40,96 -10,106!")
    yield eye(2, 96, 11, "#f86030") + strokes(
        PALE_GOLD, "-68,98 -72,110 -68,122;-78,94 -84,112 -76,132;-88,90 -95,114 -86,140", 2.4
    )


@enemy(6, "boss", "#ffd070")
def roc():
    gold = "#dca030"
    yield place(rays(150, "#ffe090", 16), 0, 90) + patch("#e8502c", egg(0, 86, 72)) + glow(0, 86, 74, "#ffe8a0", 1)
    yield crest(gold, "24,190 0,204 -24,190", 74, 20, 7, to=CINNABAR) + mirrored(
        place(wing("#a86824", "#4a2418", gold), 22, 170, 1.1, 22)
        + place(wing(gold, CINNABAR, "#f0c858"), 24, 126, 1.25, -8)
    )
    yield form(gold, "| 0,96 30,110 38,156~ 24,204! 0,212", marks=scales("#7a4418", 1)) + mirrored(
        talon(30, 212, 1.3, "#5a4440", -14) + mane("#c88828", "36,176 26,182 14,184", 36, 14, 6, -1, PALE_GOLD)
    )
    yield crest("#f0d078", "28,116 0,132 -28,116", 34, 15, 9, to=IVORY) + crest(
        gold, "-26,104 -20,76 0,68 20,76 26,104", 36, 13, 13, to=CINNABAR
    )
    yield form(
        "#f4dc98",
        "| 0,64 20,70 30,92~ 26,120! 0,134",
        marks=mirrored(patch(CINNABAR, "4,102! 14,88 36,78! 28,98 16,106")),
    ) + eyes(0, 95, 15, 10, VERMILION, white=PALE_GOLD)
    yield mirrored(chip(gold, "2,96! 14,83 38,72! 22,88")) + chip(MAW, "| 0,108 15,111! 7,130 0,136") + form(
        "#4c4048", "| 0,94 7,99 14,110! 6,118 0,134!"
    ) + orb(0, 79, 4.5, VERMILION)


@enemy(7, "boss")
def fire_crane():
    blue = "#3888b0"
    yield mirrored(
        "".join(
            blaze(x, y, size, turn=turn)
            for x, y, size, turn in ((60, 90, 84, 10), (70, 130, 66, 50), (60, 170, 60, 100), (36, 190, 66, 140))
        )
    )
    yield mirrored(place(wing("#e8582c", "#ffd858", blue), 14, 156, 1.2, 2)) + boulder(
        "#3c2828", "-56,286 -36,258 30,254 60,286"
    )
    yield jointed("#e0a050", "2,190,11 6,222,6 0,254,5") + talon(0, 250, 0.9, "#e0a050") + form(
        blue,
        "| 0,132 24,144 28,176~ 0,210!",
        marks=scales("#103858", 0.8) + mirrored(strokes(VERMILION, "20,150 10,170 4,196", 5)),
    )
    yield blaze(12, 74, 56, turn=48) + form(
        blue, "0,156,30 18,124,18 20,96,16 6,76,22", marks=strokes(VERMILION, "2,160 20,126 24,90", 6) + pelt(blue)
    )
    yield form(BONE, "-14,82,8 -60,104,0") + form(
        blue, "-20,74 -6,60 14,60 24,76 12,92 -12,88", marks=patch("#e03828", "-22,72! -4,56 20,58 30,70! 4,68")
    ) + form(IVORY, "-16,76,12 -44,82,7 -74,92,0")
    yield eye(2, 76, 10, "#ffc030", white=PALE_GOLD) + blaze(-58, 106, 24, turn=-40) + motes(FIRE, 24)


@enemy(9, "hawk")
def hawk():
    violet = "#7850b8"
    yield form(
        "#f0d858", facets("30,124 64,132 58,146 84,152 78,166 100,206 60,174 66,164 40,158 44,150 26,148")
    ) + place(wing(darker(violet, 0.2), "#281848"), -8, 112, 1.1, 22, True)
    yield talon(14, 200, 1, BRIGHT_GOLD, 20) + talon(44, 186, 1, BRIGHT_GOLD, 10) + form(
        BONE, "16,160,26 16,198,10", "36,146,24 44,184,10", marks=spots(violet, 0.8)
    )
    yield form(
        violet,
        "-30,112 10,96 52,112! 48,146 14,176 -24,166",
        marks=patch(BONE, "-40,140 0,146 50,136 20,190 -30,180") + scales("#3c2868", 0.7),
    ) + place(wing(violet, "#e8dcff", "#9878d0"), 14, 122, 1.2, -22)
    head = crest(violet, "0,-20 18,-12 24,6", 22, 10, 5, 40) + form(
        violet,
        "-24,-8 -8,-23 14,-20 26,0~ 12,26! -8,24 -24,10",
        marks=patch(IVORY, "-30,6 -6,4 22,8 10,30 -20,30") + patch("#281848", "-6,-4,14 -2,20,2"),
    )
    head += form(
        BRIGHT_GOLD, "-18,-9! -34,-6 -42,6 -38,19! -33,9 -14,10!", marks=patch("#383048", egg(-42, 10, 11, 18))
    ) + eye(-5, -4, 11, "#f8d030")
    yield place(head, -28, 138, 1.16, -16) + lightning(
        "-90,250 -60,214 -72,208 -50,184;60,270 72,236 60,230 84,196", width=1.5
    )


@enemy(5, "mantis")
def mantis():
    green = "#68b848"
    yield shadow() + jointed(darker(green, 0.2), "0,180,7 -40,196,5 -58,256,2", "10,186,7 66,178,5 88,252,2") + form(
        "#a8cc68", "8,180,20 42,208,36 76,232,6", marks=strokes(JADE, "20,214 30,204 36,190;36,226 46,216 52,202")
    )
    yield form(
        JADE, "4,166! 48,176 90,226! 40,206", marks=strokes(PALE_JADE, "8,170 46,188 86,222;14,172 50,182 80,210")
    ) + jointed(green, "0,186,8 -18,214,5 -20,262,2", "8,188,8 36,222,5 40,262,2", "0,104,12 0,130,24 4,186,14")
    scythe = form("#d8f0c0", "68,58! 84,66 96,100 90,146! 82,104 68,80", marks=strokes(WHITE, "80,68 92,100 90,140", 3))
    yield mirrored(
        scythe
        + crest(IVORY, "46,146 54,110 62,78", 11, 5, 7)
        + jointed(green, "10,126,10 46,154,11")
        + form(green, "48,154,11 60,110,21 70,64,11")
    )
    head = mirrored(strokes(PALE_JADE, "4,-16 12,-44 34,-62", 2.2, 1) + chip(AMBER, "8,22,6 10,30,4 2,36,0")) + form(
        green, "| 0,-18 26,-18 30,-4 14,16 7,28 0,29", marks=strokes(DEEP_JADE, "-8,12 0,8 8,12;-6,20 0,18 6,20")
    )
    yield place(
        head
        + mirrored(form("#f0c840", "10,-4! 22,-18 36,-22 38,-6 26,6", marks=patch(MAW, "24,-14,1 24,-6,5 24,2,1")))
        + beads(VERMILION, "-4,-9 0,-13 4,-9", 1.8, 3),
        0,
        88,
        1.1,
        -10,
    )


@enemy(5, "beetle")
def beetle():
    shell = "#7040a8"
    gloss = mirrored(
        strokes(WHITE, "30,104 54,122 64,156", 6, 0.5) + strokes("#58e0c8", "50,110 74,146 70,190", 5, 0.6)
    )
    yield shadow() + mirrored(
        jointed(
            "#483060", "50,150,12 88,130,9 98,186,3", "50,180,13 84,188,10 90,240,4", "30,200,14 58,216,11 50,258,5"
        )
        + crest("#483060", "62,218 58,236 54,252", 9, 6, 4)
    )
    yield mirrored(form(shell, "0,88! 44,94 74,136 70,190 0,210!", marks=gloss)) + mirrored(
        form("#583088", "36,150,20 52,118,11 44,94,0")
    )
    yield plate(
        "#8850c0", "| 0,122 36,130 56,160 46,196 0,204", marks=mirrored(line(spiral(32, 156, 11), BRIGHT_GOLD, 1.6))
    )
    yield mirrored(form(BRONZE, "16,204,10 20,220,7 5,232,0")) + form(
        "#483060", "| 0,160 26,166 35,188 20,210 0,216"
    ) + eyes(0, 187, 20, 10.5, "#78e050", white="#e8ffc0")
    yield form(
        "#9058c8",
        "0,190,18 0,150,21 0,104,13 0,76,16",
        "0,78,15 -18,58,11 -22,32,0",
        "0,78,15 18,58,11 22,32,0",
        "-14,62,8 -36,52,0",
        "14,62,8 36,52,0",
        marks=strokes(WHITE, "-4,176 -4,130 -3,80", 3, 0.7) + glow(0, 30, 44, BRIGHT_GOLD, 1),
    )


@enemy(5, "boss", "#d070b0")
def centipede():
    leg = jointed("#e8a838", "16,0,6 36,-6,4 50,8,0")
    segment = mirrored(leg) + plate(
        "#b82838", "| 0,-12 20,-11 27,4! 14,12 0,14", trim="#481828", marks=strokes("#ffb0a0", "-14,-4 0,-7 12,-4", 3)
    )
    points = course("84,270 20,258 -46,236 -44,196 20,186 50,150 30,112 0,92", 4)
    for (x, y), (dx, dy) in zip(points, headings(points)):
        yield place(segment, x, y, 1.15 - abs(y - 130) / 420, math.degrees(math.atan2(dx, -dy)))
    yield mirrored(
        strokes("#f0b848", "10,58 30,24 64,14 90,40", 5, 1)
        + form("#481828", "26,104,15 48,124,12 38,148,7 14,156,0", to=AMBER)
    )
    yield crest("#e8a838", "-34,104 -32,66 0,50 32,66 34,104", 30, 10, 11) + plate(
        "#901c30", "| 0,44 30,52 44,84 32,120 0,132", marks=""
    )
    paint = mirrored(
        patch("#d83048", "4,90! 16,78 34,70! 24,90 14,94", blur=1) + strokes("#d83048", "15,92 16,102 14,116", 2)
    ) + line("M-6 54l4 12-5 7 3 6", INK, 0.7)
    yield form("#f6eee4", "| 0,56 20,60 29,82 22,110 8,126 0,128", marks=paint) + eyes(
        0, 87, 13, 9, "#b8f048", "sly", slit=True, white="#281020"
    )
    yield chip("#c01838", "| 0,111 4,110 11,107! 5,116 0,117") + mirrored(patch(INK, egg(11, 71, 4, 2.4))) + strokes(
        INK, "-3,101 0,103 3,101"
    ) + orb(0, 50, 5, "#90e048") + motes("#b8f048", 20)


@enemy(6, "scorpion", "#fff8e0")
def scorpion():
    gold = "#c88828"
    yield shadow() + mirrored(
        jointed("#906028", "30,180,8 72,158,6 98,200,1", "30,192,8 76,192,6 94,244,1", "26,204,8 56,220,6 66,260,1")
    )
    yield "".join(
        form(gold, egg(x, y, 19 - i * 0.7), marks=strokes(MAW, f"{x - 12},{y + 6} {x},{y + 11} {x + 12},{y + 6}", 2))
        for i, (x, y) in enumerate(course("14,148 50,116 58,68 24,38", 3))
    )
    yield form("#a83028", "12,40,22 -8,50,28 -20,70,9 -10,94,0") + place(props.droplet("#88d840"), -9, 106, 0.16)
    yield "".join(plate(gold, egg(4 - i * 2, 150 + i * 13, 32 + i * 4, 20), trim="#f0d070", marks="") for i in range(3))
    yield mirrored(chip(MAW, "10,208,9 12,222,6 3,230,0")) + form(
        "#e0a838", "| 0,166 28,172 36,194 20,214 0,218"
    ) + eyes(0, 193, 15, 10, VERMILION, white="#401818") + beads(VERMILION, "-10,179 0,175 10,179", 2.4, 3)
    claw = form("#b87020", "52,140,14 44,120,10 52,100,0") + form(
        "#e0a838", "68,176,16 70,146,38 80,118,20 66,88,0", marks=glow(68, 90, 34, CINNABAR, 1)
    )
    arm = jointed(gold, "32,204,12 60,206,13 68,178,13") + claw
    yield place(arm, flip=True) + place(arm, -10, 26, 1, -4)


@enemy(3, "crab")
def crab():
    slate = "#6888a0"
    yield ripples(246, "#284848") + mirrored(
        jointed(
            darker(slate, 0.15),
            "50,180,12 88,176,9 100,222,1",
            "46,194,12 76,206,9 82,252,1",
            "32,202,12 54,222,9 52,260,1",
        )
    )
    yield crest(slate, "-62,170 -40,138 10,130 56,140 72,172", 17, 13, 13) + form(
        slate,
        "-64,168 -36,136 44,136 74,168 50,208 4,218 -40,208",
        marks=patch("#d0ccb0", "-70,180! 4,188 80,180! 60,230 -50,230")
        + strokes(INK, "-24,192 -26,204 -22,216;32,192 34,204 30,216;-16,176 4,168 24,176", 2.4)
        + patch(LEAF, egg(50, 146, 18, 9), blur=2),
    )
    yield place(
        mirrored(form(slate, "16,146,9 20,122,8") + form(slate, egg(21, 116, 13, 12))) + eyes(0, 117, 21, 11, AMBER),
        14,
        0,
    )
    yield jointed(slate, "64,176,12 84,150,10") + form(
        slate, "84,148,18 90,126,11 84,110,0", "80,144,10 72,130,7 74,116,0", marks=glow(82, 108, 26, VERMILION, 1)
    )
    yield jointed(slate, "-52,184,18 -76,160,20") + form(
        slate, "-44,104,24 -20,76,19 -22,36,0", marks=glow(-20, 40, 44, VERMILION, 1)
    ) + crest(BONE, "-50,46 -58,66 -54,92", 11, 8, 5)
    yield form(
        slate,
        "-64,160 -92,130 -92,76 -68,38 -38,22! -56,54 -54,88! -30,104 -32,140",
        marks=glow(-44, 26, 56, VERMILION, 1) + beads(BONE, "-80,96 -78,120 -64,140", 3.4, 5),
    ) + beads(ICE, "0,182 10,186 18,180", 3, 3)


@enemy(10, "silkworm")
def silkworm():
    silk = "#c4e8f4"
    yield glow(0, 170, 110, ICE) + place(props.lotus("#dcecf8"), 0, 196, 2.4)
    for index, (x, y) in enumerate(course("62,196 30,214 -14,206 -28,170 -12,130", 2)):
        yield form(
            silk,
            egg(x, y, 17 + index * 1.7),
            marks=glow(x, y + 6, 20, "#58c8f0", 0.7) + patch(AZURE, egg(x - 12, y + 4, 2.4)),
        )
    yield chip(AZURE, "10,150,8 22,154,3", "4,168,8 16,174,3", "4,186,7 14,192,3") + mirrored(
        pole(ICE, "12,80 20,58 32,52", 2.4) + place(props.snowflake(), 34, 50, 0.22)
    )
    yield form("#e4f6fc", egg(0, 108, 40, 35), marks=mirrored(glow(26, 120, 12, ROSE))) + eyes(
        0, 107, 17, 11, "#3878d0", "round"
    ) + strokes(INK, "-7,122 -3,126 0,123 3,126 7,122") + place(props.snowflake(), 0, 86, 0.15)
    petal = form(
        WHITE,
        "0,0! -20,-22 -16,-46 0,-62! 16,-46 20,-22",
        to="#90c8d0",
        marks=strokes(AZURE, "0,-4 0,-26 0,-50", 1, 0.5),
    )
    yield "".join(
        place(petal, turn * 0.3, 268, 1.05 - (abs(turn) < 30) * 0.25, turn) for turn in (-78, 78, -48, 48, -18, 18)
    ) + strokes(WHITE, "0,126 50,140 86,104 72,60", 1.4) + motes(WHITE)


@enemy(12, "bookworm")
def bookworm():
    silver = "#a8b4c8"
    yield shadow() + "".join(
        form(
            colour,
            facets(f"{x - 66},{y} {x + 62},{y} {x + 62},{y + 17} {x - 66},{y + 17}"),
            marks=patch(IVORY, facets(f"{x - 56},{y + 4} 99,{y + 4} 99,{y + 13} {x - 56},{y + 13}")),
        )
        for colour, x, y in (("#3d5f8c", 4, 250), (CINNABAR, -6, 233))
    )
    yield strokes("#586078", "68,190 76,160 70,120;68,190 88,166 96,130;68,190 86,186 100,172", 3, 1) + mirrored(
        jointed("#7880a0", "20,160,6 52,168,4 58,192,1", "16,184,6 40,198,4 42,222,1")
    )
    yield "".join(
        form(silver, egg(x, y, 8 + i * 2.2, 9 + i * 1.2), marks=scales(WHITE, 0.4))
        for i, (x, y) in enumerate(course("68,194 46,220 10,214 -4,176 0,132", 3))
    )
    yield mirrored(strokes("#586078", "22,84 54,50 84,52 94,90", 3, 1)) + form("#c8d0e0", egg(0, 106, 36, 31)) + eyes(
        0, 103, 16, 10, VIOLET, "sly"
    ) + mirrored(line(oval(16, 103, 13), GOLD, 1.8) + strokes(WHITE, "6,90 20,85 40,98", 5, 1))
    yield mirrored(streamer("#303850", "20,70 44,80 50,108 60,126", 7)) + form(
        "#303850", facets("| 0,44 20,46 28,84 0,80")
    ) + chip(PALE_JADE, facets("-6,64 6,64 6,75 -6,75")) + jaws(0, 121, 26, 12)
    writing = line("M-26 146v50M-14 146v62M-2 146v40M10 146v56M22 148v46", INK, 3, 0.8, "4 5 1 5")
    yield form(
        IVORY,
        "-32,134! -18,132! -12,138! -4,130! 6,137! 14,130! 32,136! 28,170 34,208! -34,214! -36,170",
        marks=writing,
    ) + pole(CINNABAR, "-40,215 40,208", 7) + mirrored(jointed("#7880a0", "34,138,6 50,146,5 28,156,4"))
    yield text(-68, 132, "之", 18, INK) + text(64, 100, "乎", 14, INK) + text(-76, 170, "也", 13, INK)

"""Enemies with fur, hide and hooves."""
from bestiary.card import domain_boss, enemy
from bestiary.dress import pauldrons
from bestiary.parts import (
    FIRE,
    GHOST_FIRE,
    MAW,
    TONGUE,
    blaze,
    boulder,
    claws,
    cloud_bank,
    crest,
    curls,
    embers,
    eye,
    eyes,
    hand,
    jaws,
    jointed,
    lightning,
    mane,
    motes,
    nose,
    plate,
    pole,
    shadow,
    streamer,
)
from bestiary.shapes import bricks, brocade, chip, course, egg, facets, form, patch, pelt, spots, strokes
from studio import buildings, props
from studio.paint import orb
from studio.palette import (
    AMBER,
    BONE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    GOLD,
    ICE,
    INK,
    IVORY,
    LEAF,
    PALE_GOLD,
    STEEL,
    STONE,
    VERMILION,
    WHITE,
    darker,
    lighter,
)
from studio.svg import glow, line, mirrored, place


@enemy(1, "fox")
def fox():
    red, sock = "#d9572b", "#3a2226"
    yield shadow() + blaze(30, 70, 66, turn=-28)
    tip = patch("#ffe6a8", "0,20! 100,20! 96,84~ 50,98~ 10,84!")
    yield form(red, "56,200! 44,160 44,120~ 24,48! 62,60 88,92~ 96,140~ 82,190!", marks=pelt(red, 10) + tip)
    yield form(darker(red, 0.25), "-6,190,22 4,224,12 -6,246,9 -16,248,10", to=sock)
    body = (
        "-30,150,52 0,186,52 52,186,48",
        "54,192,44 50,218,24 72,230,11 66,252,10",
        "-32,180,30 -36,222,14 -60,250,10 -70,252,11",
    )
    yield form(
        red,
        *body,
        marks=pelt(red, -40) + patch(sock, egg(0, 262, 130, 34), blur=4) + strokes(darker(red), "44,174 32,194 38,218"),
    )
    yield form(IVORY, "-56,130! -4,130~ -10,172~ -32,198~ -56,166~", marks=pelt(BONE))
    ear = form(
        red,
        "8,-22! 20,-46 38,-62! 42,-36 32,-10!",
        marks=patch(sock, egg(38, -60, 16)) + patch(BONE, "17,-20! 33,-46! 33,-18~"),
    )
    cheeks = mirrored(patch(IVORY, "0,36! 7,20 14,9 30,4 54,0! 40,40!")) + pelt(red)
    head = mirrored(ear) + form(red, "| 0,-29 20,-25 33,-10~ 46,10~ 20,26! 8,37 0,40", marks=cheeks)
    head += eyes(0, 1, 17, 10, "#f5c030", slit=True) + nose(0, 29, 6) + patch("#ffe6a8", "| 0,-24! 4,-14 0,-7!")
    yield place(head + mirrored(strokes(INK, "0,35 8,34 16,25;12,27 30,28 46,34", 1)), -26, 114, 1.04, -9)
    yield claws(-70, 254, 0.6, 30) + motes(FIRE, 8)


@enemy(1, "boar")
def boar():
    hide = "#74706e"
    yield shadow() + crest("#3c4048", "-64,120 -30,76 30,74 84,130", 46, 17, 15, 12, STEEL)
    yield form(darker(hide, 0.25), "70,180,34 76,222,20 72,244,16", "-48,190,32 -54,224,20 -54,246,17", to=INK)
    yield form(
        hide,
        "-60,130 -26,76 34,76 82,120 92,170 74,208~ 10,220~ -52,196!",
        "30,180,46 28,226,24 26,250,20",
        marks=pelt(hide, -20),
    )
    yield chip("#2c282c", "14,246! 38,246! 40,262! 28,262! 26,254! 24,262! 10,262!")
    ear = form(hide, "26,-34! 44,-56 66,-58! 60,-34 42,-18!", marks=patch("#b07c78", "36,-30! 58,-50! 50,-30"))
    brow = mirrored(
        strokes(INK, "6,-8 20,-18 38,-22", 5) + strokes(INK, "0,6 10,7 17,13;0,14 12,15 20,22;28,8 34,20 32,34")
    )
    head = mirrored(ear) + form(
        lighter(hide, 0.1), "| 0,-48 30,-40 46,-16~ 54,24~ 30,56! 0,66", marks=pelt(hide) + brow
    )
    head += eyes(0, -7, 24, 9, VERMILION) + jaws(0, 48, 44, 14) + form("#c08c84", "| 0,20 16,24 23,40 14,49 0,48")
    head += mirrored(patch(MAW, egg(9, 37, 4, 6)) + form(IVORY, "24,52,13 44,42,12 54,18,7 50,-6,0"))
    yield place(head + crest("#3c4048", "-14,-34 0,-36 14,-34", 28, 11, 5, to=STEEL), -20, 136, 1.08, 5)
    yield strokes(WHITE, "-42,184 -62,200 -86,198;-40,190 -54,212 -74,216", 5, 0.55)


@enemy(1, "boss", "#cfeef0")
def wolf_king():
    fur, ruff = "#687890", "#c0d0e0"
    yield glow(0, 90, 110, WHITE, 0.6) + patch("#f8e8b0", egg(0, 84, 78), opacity=0.9)
    yield strokes(WHITE, "-100,150 -84,80 -40,22;30,10 80,34 100,90;-100,196 -80,216 -40,226", 3, 0.6)
    yield mane(fur, "74,150 84,176 76,206", 40, 20, 7, -1, ruff) + boulder(
        "#465650", "-106,256 -76,240 -20,246 40,232 106,244 106,290 -106,290"
    )
    yield form(darker(fur, 0.25), "0,160,76 56,186,54", "62,190,46 62,216,24 82,228,15 78,242,18", marks=pelt(fur, -30))
    for leg, x in (("-28,160,40 -48,204,24 -58,238,18 -66,246,22", -68), ("16,164,46 20,210,26 14,246,19 8,253,24", 6)):
        yield form(fur, leg, marks=pelt(fur) + glow(x, 256, 44, ruff, 1)) + claws(
            x, 254 + (x > 0) * 7, 1.2, 14, "#384050"
        )
    yield mane(fur, "4,58 34,80 46,120 38,156", 58, 22, 13, -1, ruff)
    yield form(ruff, "-40,96! 20,70 44,104~ 34,156~ -14,196~ -52,150~", marks=pelt(fur))
    yield mane(ruff, "34,140 -6,166 -44,136", 44, 18, 11) + mane(ruff, "26,84 26,116 -6,132 -38,110", 40, 17, 13, -1)
    head = form(darker(fur, 0.3), "0,-22! 14,-46 26,-58! 28,-20!") + patch(MAW, "-54,2! 0,-4! 0,22! -44,28! -34,14")
    head += (
        chip(TONGUE, "-8,16,8 -34,22,6")
        + crest(IVORY, "-45,27 -30,24 -16,20", 10, 5, 4)
        + crest(IVORY, "-14,5 -34,5 -52,3", 12, 6, 5)
    )
    mask = (
        patch(ruff, "-62,-2! -24,-4 0,0 40,-4! 40,50! -60,50!", blur=1.5)
        + pelt(fur, -80)
        + patch(darker(fur), "-50,-13,6 -20,-18,10 14,-24,18", blur=3)
    )
    head += form(
        fur,
        "-60,-10 -30,-16 -14,-27 10,-28 32,-14~ 38,14~ 14,36~ -16,36 -44,35 -50,28! -26,24 -6,11! -28,6 -54,4",
        marks=mask,
    )
    head += form(fur, "12,-22! 30,-44 50,-54! 46,-24 32,-6!", marks=patch("#383448", "24,-18! 44,-44! 36,-16"))
    head += nose(-57, -8, 7) + eye(-8, -12, 10, "#f0c040") + strokes("#b04848", "-2,-28 -7,-14 -6,4", 2.4)
    head += strokes(INK, "-38,-13 -32,-9 -30,-3;-30,-15 -24,-10 -23,-4;-22,-14 -10,-21 8,-24", 1.8)
    yield place(head, -8, 84, 1.14, 22) + motes(WHITE)


@enemy(2, "ape")
def ape():
    fur = "#6a5440"
    yield shadow() + mirrored(form(darker(fur, 0.2), "18,190,36 34,218,26 24,244,18 34,250,14"))
    yield form(
        fur,
        "| 0,62 36,70 64,96~ 52,170~ 30,218! 0,224",
        marks=pelt(fur) + patch("#c0a880", egg(0, 180, 24, 40), blur=4),
    )
    arm = form(fur, "40,90! 68,88 86,112~ 96,170~ 88,206! 52,206~ 52,150~", marks=pelt(fur))
    arm += boulder(STONE, "52,172 78,162 98,176 94,204 54,204") + boulder(
        "#8a8c88",
        "40,212 60,194 92,198 102,228 92,258 46,258",
        strokes(INK, "56,234 55,246 58,258;70,236 70,246 71,258;84,234 85,246 83,258", 2),
    )
    yield mirrored(arm + patch(LEAF, "60,168,5 76,165,7 88,171,3"))
    head = mane("#b89050", "-20,40 -34,0 -20,-28 20,-28 34,0 20,40", 26, 14, 21, to=PALE_GOLD) + form(
        "#d8b878", "| 0,-42! 22,-34~ 38,-4~ 30,36~ 0,66!", marks=pelt("#d8b878")
    )
    ridges = mirrored(
        form(
            "#4a88d0",
            "5,-4 24,-4 26,10 16,26 6,24",
            marks=strokes("#1c3468", "10,0 11,12 9,22;16,0 17,10 13,22;22,0 22,8 18,20"),
        )
    )
    head += form("#3a3038", "| 0,-22! 14,-29 29,-20 28,6 22,38 0,50") + ridges + jaws(0, 31, 38, 18)
    head += (
        form("#d8382c", "| 0,-16 4,-12 5,12 12,22 8,28 0,28")
        + mirrored(patch(INK, egg(5, 23, 2.4, 1.6)))
        + eyes(0, -13, 15, 8.5, "#f8b030")
    )
    yield place(head, 0, 106, 1.1, -5)


@enemy(6, "camel", "#c87848")
def camel():
    yield shadow() + jointed(darker(BONE, 0.3), "4,190,11 10,222,8 4,250,6", "62,190,12 56,222,8 62,248,6")
    yield form("#4a3428", "-24,170 6,136 60,136 86,172 60,208 0,210")
    yield "".join(form(BONE, f"{x},150,7 {x + 7},182,7 {x},208,2") for x in range(4, 66, 12))
    yield jointed(BONE, "-12,176,18 -20,220,10 -16,254,7 -26,258,10", "76,170,20 84,220,10 78,254,7 70,258,10")
    yield plate(CINNABAR, "-8,150! 10,124 36,130 62,122 84,150! 76,176! 4,178!", marks=brocade(PALE_GOLD))
    yield form(
        "#c89c64",
        facets("20,134 24,80 18,80 18,66 70,66 70,80 64,80 68,134"),
        marks=bricks("#6a4428", 1) + patch(INK, "37,120! 38,100 44,94 50,100 51,120!"),
    )
    yield place(buildings.pavilion(buildings.Style(roof="#a8744a")), 44, 68, 0.7)
    for x, y in course("-16,174 -42,168 -54,142 -44,112 -34,96", 2):
        yield form(BONE, f"{x - 12},{y - 4} {x},{y - 8} {x + 12},{y - 5} {x + 10},{y + 7} {x - 10},{y + 7}")
    skull = form(BONE, "-40,20,7 -14,24,9 14,12,13") + crest(IVORY, "-14,12 -28,13 -40,11", 8, 6, 5)
    skull += form(BONE, "14,-14,9 28,-28,2") + form(
        BONE,
        "-46,0 -32,-10 -14,-13 0,-23 20,-16 24,4 8,14 -16,12 -42,13",
        marks=strokes(INK, "4,-22 8,-14 14,-12;-40,0 -34,-4 -28,-2", 2),
    )
    skull += (
        patch("#2a1c1c", "-10,-6 4,-12 11,-3 2,6 -7,3") + glow(0, -3, 14, GHOST_FIRE) + patch(WHITE, egg(0, -3, 2.6))
    )
    yield place(skull, -34, 86, 1.15, -6) + pole(CINNABAR, "-60,128 -46,134 -34,132") + place(
        orb(0, 0, 8, BRIGHT_GOLD), -60, 140
    )


@enemy(7, "hound")
def hound():
    coat = "#34303c"
    yield shadow() + form(coat, "60,176,14 80,146,9 72,112,3", "78,150,9 92,132,6 92,110,2") + blaze(
        72, 118, 34
    ) + blaze(92, 116, 28)
    yield form(
        coat,
        "0,170,64 56,186,44",
        "60,190,40 62,220,20 80,230,12 76,250,12",
        marks=strokes(FIRE, "36,166 44,180 38,198;50,168 58,182 52,196;64,176 70,190 66,204", 2.6),
    )
    yield "".join(
        blaze(-16 + x, y, size, turn=turn)
        for x, y, size, turn in (
            (0, 96, 88, 6),
            (-24, 112, 72, -36),
            (24, 112, 84, 44),
            (-26, 142, 56, -74),
            (28, 144, 64, 76),
        )
    )
    chest = pelt(coat) + patch(FIRE, "-16,216! -30,170 -16,150 -2,170", blur=4, opacity=0.8)
    yield form(
        coat,
        "-16,140,60 -16,180,62",
        "-38,180,28 -54,214,17 -58,246,13 -64,250,17",
        "8,184,28 18,220,17 12,252,14 10,255,18",
        marks=chest,
    )
    yield claws(-65, 256, 1, 10) + claws(10, 261)
    ear = form(coat, "12,-26! 24,-48 38,-62! 40,-36 32,-12!", marks=patch(FIRE, "22,-26! 34,-46! 33,-22"))
    head = mirrored(ear) + form(
        "#443c4c",
        "| 0,-31 22,-27 33,-10~ 36,16~ 20,44! 0,54",
        marks=pelt(coat) + mirrored(strokes(FIRE, "3,-10 8,-22 20,-22", 3)),
    )
    head += (
        jaws(0, 25, 38, 24)
        + form("#5a5060", "| 0,-2 9,2 20,18 14,25 0,22!", marks=strokes(INK, "-8,5 0,2 8,5;-10,9 0,6 10,9"))
        + nose(0, 14, 8, "#181418")
    )
    yield place(head + embers(0, -5, 18, 9, "#ffb030"), -16, 112, 1.08, 6) + motes(FIRE)


@enemy(7, "rat")
def rat():
    fur, pink = "#f2ece4", "#eca0a0"
    yield shadow() + form(pink, "40,236,9 78,226,7 88,186,5 70,158,4 78,134,1") + blaze(78, 138, 30)
    yield form(fur, egg(0, 198, 58, 54), marks=pelt(BONE)) + mirrored(form(pink, "22,250,11 42,254,9"))
    yield glow(0, 180, 90, "#ffd070", 0.5) + plate(
        "#e8602c", "| 0,128 40,134 60,170 72,222! 40,216 16,180 0,160!", marks=brocade(PALE_GOLD)
    )
    ear = form(fur, egg(38, -34, 24, 26), marks=patch(pink, egg(39, -33, 16, 18), blur=1))
    head = mirrored(ear) + form(
        fur, "| 0,-34 28,-26 42,0~ 40,20! 16,34 0,39", marks=pelt(BONE) + mirrored(glow(28, 16, 12, pink))
    )
    head += (
        eyes(0, 2, 19, 10.5, "#b82838", "round")
        + chip(WHITE, facets("-4,27 4,27 4,36 -4,36"))
        + nose(0, 20, 5, "#e07880")
    )
    yield place(
        head + mirrored(strokes(INK, "0,24 5,28 12,24;16,20 40,16 62,18;16,24 38,26 58,34", 0.9)), 0, 112, 1.08, -7
    )
    yield blaze(0, 196, 40, "#ffb040") + hand(-24, 196, 9, pink, 70) + hand(24, 196, 9, pink, -70, True) + motes(
        "#ffd070"
    )


@enemy(9, "rhino")
def rhino():
    hide = "#66809c"
    yield shadow() + form(darker(hide, 0.25), "72,190,34 76,244,28", "-34,190,34 -38,246,29")
    yield plate(hide, "30,96 72,104 96,146 92,200! 40,210!", trim="#4a5c78", marks=spots("#4a5c78", 1))
    yield form(hide, "30,190,42 30,248,33") + "".join(
        chip(BONE, egg(x, y, 5, 5)) for x, y in ((19, 258), (30, 261), (41, 258), (-46, 255), (-35, 257))
    )
    yield plate(hide, "-34,110 4,78 46,92 62,150 54,208! 0,214 -40,190", trim="#8ca4bc", marks=spots("#4a5c78", 1))
    yield lightning("30,106 42,128 32,134 48,164 38,168 44,192", width=1.2)
    yield form(hide, "-26,104,12 -34,86,15 -34,70,1") + form(
        hide, "8,110,12 22,92,17 30,74,1", marks=patch("#3a3858", "14,102,4 25,86,6")
    )
    folds = strokes(
        INK,
        "-84,192 -58,196 -36,184;-76,174 -70,170 -66,176;12,128 18,152 4,176;-28,152 -16,156 -4,150;-28,124 -14,122 2,114",
        2,
    )
    yield form(lighter(hide, 0.12), "-86,170 -62,142 -40,106 -6,100 24,124 24,166 -8,192 -52,208 -82,198", marks=folds)
    yield form(BONE, "-42,130,16 -46,112,9 -42,98,0") + glow(-66, 80, 44, "#d8c0ff") + form(
        BONE, "-64,156,27 -76,116,17 -62,58,0", marks=strokes(BRONZE, "-82,140 -70,143 -56,138;-84,126 -74,128 -62,124")
    )
    yield eye(-14, 138, 11, "#f0d050") + lightning(
        "-62,58 -50,44 -54,34 -34,18;-62,58 -80,50 -78,38 -92,28;-62,60 -42,66 -34,56 -16,58", width=1.4
    )


@enemy(9, "boss")
def thunder_ox():
    hide, white, rune = "#34589c", "#b8c8e8", "#a8e8ff"
    yield lightning(
        "-70,-4 -56,30 -78,44 -60,80 -90,120;-56,30 -36,40;60,-4 78,34 58,48 88,90;8,0 -4,20 10,26 0,50", width=2.4
    )
    yield cloud_bank("#8878b8", 256, 84) + glow(14, 256, 70, "#e0d0ff", 0.9, 0.3) + form(
        hide, "80,130,10 94,100,6 84,74,4"
    ) + blaze(84, 80, 34, "#78b8f8", -14, WHITE)
    runes = line("M46 112h24v24h-16v-14h8M40 156h26v18h-16v-9", rune, 2.2, 0.9)
    sinews = strokes(INK, "8,156 4,184 16,208;70,180 54,196 44,214", 2, 0.5)
    yield form(
        hide,
        "-50,110 -14,62 34,58 70,96 92,140 78,184~ 20,198~ -40,176~",
        "34,176,64 38,210,34 20,228,24 16,246,25",
        marks=pelt(hide, -20) + runes + sinews,
    )
    yield place(
        form("#2a2838", "| 0,0 14,-1! 23,22! 4,23! 0,12!") + mane(white, "13,-8 0,-6 -13,-8", 17, 9, 6), 16, 244
    )
    yield mane(white, "-46,80 -10,58 30,58 60,86", 40, 18, 15) + mane(white, "10,140 -22,170 -50,146", 44, 17, 9)
    ear = form(hide, "32,-26! 52,-40 72,-38! 58,-18 36,-10!", marks=patch("#28305c", "42,-23,5 63,-34,3"))
    brow = mirrored(patch("#141838", "4,-4! 20,-18 44,-24! 36,-2 18,2", blur=1.5) + strokes(INK, "10,0 12,12 18,24"))
    head = (
        mirrored(ear)
        + form("#4470b8", "| 0,-46 28,-42 42,-18~ 36,14! 26,40 24,68 0,78", marks=pelt(hide) + brow)
        + jaws(0, 46, 44, 28)
    )
    head += form("#7890b8", "| 0,20 20,22 29,36 22,47 0,44") + mirrored(
        patch(INK, "7,36 18,27 22,32 14,38") + mane(white, "8,-12 22,-20 36,-24", 17, 8, 5)
    )
    head += embers(0, -6, 23, 10, "#ffe870") + lightning("2,-44 -5,-33 5,-32 -2,-20", "#ffe870", 1.4)
    yield place(head, -24, 108, 0.98, 10) + lightning(
        "16,266 -14,258 -24,268 -60,260;20,266 50,258 58,268 92,258", width=1.4
    )


@enemy(10, "leopard")
def leopard():
    fur, spot = "#d4d8dc", "#38404e"
    yield shadow() + form(fur, "66,166,16 86,130,17 76,84,19 46,62,20 28,72,16", marks=spots(spot, 1.5))
    yield form(darker(fur, 0.2), "4,190,28 22,222,18 12,244,18", marks=spots(spot, 1.2))
    yield form(
        fur,
        "-22,160,68 20,168,56 60,174,50",
        "64,180,42 62,212,24 80,226,15 74,246,17",
        "-32,180,36 -44,218,23 -58,248,20 -64,252,24",
        marks=pelt(fur) + spots(spot) + strokes(spot, "52,160 42,184 50,208;-10,164 -12,190 -26,210"),
    )
    yield claws(-66, 259, 1.1, 10)
    marks = spots(spot, 0.9) + patch(WHITE, egg(0, 22, 26, 22), egg(-18, 0, 12, 9), egg(18, 0, 12, 9), blur=2)
    head = mirrored(form(fur, egg(30, -28, 12, 13), marks=patch(spot, egg(30, -26, 6, 8)))) + form(
        fur, "| 0,-34 26,-29 39,-8~ 42,18! 22,36 0,46", marks=marks
    )
    head += (
        jaws(0, 25, 28, 15)
        + mirrored(form(WHITE, "0,14 12,11 19,20 12,27 0,23!", edge=0.7) + strokes(spot, "8,0 7,7 9,12", 2))
        + nose(0, 13, 7, "#b87880")
    )
    head += eyes(0, -3, 18, 10, "#50c0e8") + mirrored(
        chip(ICE, "15,18,2.6 60,10,0", "15,21,2.6 62,26,0", "14,24,2.6 50,40,0")
    )
    yield place(head, -28, 126, 1.14, -6) + motes(WHITE)


@enemy(10, "bear")
def bear():
    fur = "#eceae2"
    yield shadow() + form(
        fur,
        "| 0,80 46,96 60,150~ 64,206~ 56,246! 62,260! 18,260! 14,232~ 0,228",
        marks=pelt("#b0bcc8") + patch("#b8d0e0", egg(0, 190, 30, 40), blur=6),
    )
    arm = (
        form(fur, "44,124,48 72,156,42 62,190,36", marks=pelt("#b0bcc8"))
        + claws(52, 200, 1.6, 36, "#3c4858")
        + claws(40, 258, 1.3, 0, "#3c4858")
    )
    ice = "".join(
        place(props.crystal(ICE, 14, 40), x, y, size, turn)
        for x, y, size, turn in ((52, 78, 0.8, 12), (76, 92, 0.75, 42))
    )
    yield mirrored(arm + ice + boulder("#88c8e4", "36,104 62,92 92,116 94,144 60,134"))
    yield boulder("#88c8e4", "-28,146 0,138 28,146 22,178 0,194 -22,178")
    head = mirrored(form(fur, egg(29, -30, 11), marks=patch("#687888", egg(29, -29, 5)))) + form(
        fur, "| 0,-36 26,-30 38,-8~ 42,22~ 20,46! 0,54", marks=pelt("#b0bcc8")
    )
    head += (
        jaws(0, 23, 34, 25)
        + form(IVORY, "| 0,-4 10,0 19,16 13,24 0,21!", edge=0.7)
        + nose(0, 10, 9)
        + eyes(0, -8, 18, 7.5, "#3890d0")
    )
    yield place(head + mirrored(strokes("#586878", "6,-10 16,-17 30,-19", 3.4)), 0, 88, 1.08, 5) + motes(WHITE)


@enemy(12, "lion")
def jade_lion():
    jade, locks = "#dcebdc", "#86bca4"
    cracks = line("M-40 170l10 12-4 12 10 10M34 176l-8 14 8 10-4 20M50 216l10 8-2 12", BRIGHT_GOLD, 1.8)
    yield form("#b8bcb4", facets("-84,254 84,254 90,284 -90,284"), marks=brocade(GOLD)) + curls(
        locks, "66,210 82,180 72,150", 15, 4
    )
    yield form(jade, "| 0,120 40,140 48,196 70,216 68,254! 0,254", marks=cracks)
    yield orb(-40, 236, 23, BRIGHT_GOLD, brocade(CINNABAR, 1)) + form(
        jade, "-30,160,34 -48,188,25 -40,212,27", marks=cracks
    ) + form(jade, "28,162,34 30,212,24 30,246,29", marks=cracks)
    yield claws(-40, 221, 1.2, 0, BRIGHT_GOLD) + claws(30, 254, 1.2, 0, BRIGHT_GOLD) + pole(
        CINNABAR, "-38,152 0,172 38,152", 7
    ) + orb(0, 180, 10, BRIGHT_GOLD)
    yield curls(locks, "-34,146 -58,104 -42,58 0,42 42,58 58,104 34,146", 15, 15) + curls(
        lighter(locks), "-40,116 -36,72 0,56 36,72 40,116", 11, 11
    )
    head = form(jade, "| 0,-34 28,-30 40,-6 42,22 26,46 0,52", marks=line("M8-36l-4 10 6 6", BRIGHT_GOLD, 1.6)) + jaws(
        0, 23, 50, 21
    )
    head += (
        mirrored(form(jade, "0,8 14,6 29,15 20,25 0,21!"))
        + nose(0, 8, 11, locks)
        + eyes(0, -6, 20, 11, AMBER)
        + mirrored(curls(BRIGHT_GOLD, "10,-16 20,-21 32,-22", 5.5, 3))
    )
    yield place(head, 0, 100, 1, -5)


@domain_boss("moon_palace", "#c8e0ff")
def frost_hare():
    fur, jade = "#f0f0f4", "#68c0a0"
    yield shadow() + patch("#f8f0d0", egg(0, 96, 88), opacity=0.5) + mirrored(
        streamer("#d03848", "30,136 66,112 90,140 76,186 96,226", 11)
    ) + form("#ccd4e8", "| 0,120 42,136 58,180~ 74,226! 62,254 0,258", marks=pelt("#b0b8d0")) + mirrored(
        form(fur, "44,250,22 76,254,18")
    )
    yield place(pauldrons("#3c5098", STEEL), 0, 22) + mane(fur, "28,128 0,142 -28,128", 34, 15, 9)
    yield form(fur, "-16,78,16 -34,42,29 -58,8,3", marks=patch("#d890a8", "-20,70,4 -34,42,14 -52,16,1")) + form(
        fur, "16,78,16 30,36,27 56,20,22 82,42,2", marks=patch("#d890a8", "18,70,4 30,40,12 44,28,2")
    )
    head = form(
        fur,
        "| 0,-38 24,-30 36,-6~ 46,20~ 20,38! 0,42",
        marks=pelt("#b0b8d0") + mirrored(strokes("#d03848", "10,2 24,-12 40,-18;22,10 30,10 38,6", 4)),
    )
    head += (
        jaws(0, 23, 32, 16)
        + chip(WHITE, facets("-5,23 0,23 0,34 -5,33"), facets("0,23 5,23 5,33 0,34"))
        + nose(0, 16, 5, "#d87890")
        + eyes(0, -2, 19, 11, "#e82038", white="#ffd0d0")
    )
    yield place(
        head
        + patch(BRIGHT_GOLD, "2,-30! -7,-22 2,-13! -2,-22")
        + mirrored(strokes(INK, "12,20 36,18 60,22;12,23 34,28 54,38", 0.8)),
        0,
        102,
        1.08,
    )
    yield form(jade, "-76,104,30 -48,152,13 -16,206,13 0,232,22", marks=brocade(WHITE, 1)) + form(
        fur, "-52,172,22 -46,156,22"
    ) + form(fur, "48,172,26 16,196,21 -20,194,21", marks=pelt("#b0b8d0"))
    yield place(props.bowl("#6880a8"), 2, 222, 1.1) + glow(0, 226, 40, ICE, 0.8, 0.4) + motes(ICE, 20)

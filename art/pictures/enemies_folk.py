"""Enemies with human faces."""
from bestiary.card import domain_boss, enemy
from bestiary.dress import cape, robe, sleeve
from bestiary.parts import (
    GHOST_FIRE,
    MAW,
    amber_crust,
    beads,
    boulder,
    cloud_bank,
    crest,
    fist,
    hand,
    jointed,
    motes,
    plate,
    pole,
    shadow,
    streamer,
)
from bestiary.shapes import bricks, brocade, chip, egg, facets, form, patch, pelt, scales, strokes
from studio import landmarks, props
from studio.figure.face import FAIR, TAN, WARM, Face
from studio.figure.hair import BLACK, SILVER, Hair, back_hair, bun, dangle, head, locks, loop, phoenix_crown
from studio.paint import cord, orb, sparkle
from studio.palette import (
    AMBER,
    AZURE,
    BONE,
    BRIGHT_GOLD,
    BRONZE,
    DEEP_JADE,
    GOLD,
    ICE,
    INK,
    IRON,
    IVORY,
    JADE,
    LEAF,
    PALE_GOLD,
    PALE_JADE,
    ROSE,
    STEEL,
    VERMILION,
    VIOLET,
    WHITE,
    WOOD,
)
from studio.svg import around, faded, glow, line, mirrored, oval, place


def on_neck(body, tilt=0, size=0.42):
    """Sets something drawn to the measure of a face on the shoulders of `bestiary.dress`."""
    return place(place(body, 0, -80), 0, 114, size, tilt)


def bare_arm(skin, along):
    return form(skin, along, edge=0.8)


@enemy(1, "mushroom")
def mushroom_child():
    yield shadow(256, 60) + mirrored(form(WARM, "14,222,18 17,250,15 24,252,12")) + form(
        IVORY, "| 0,146 24,152 38,196 46,228~ 0,238!", marks=pelt(BONE)
    ) + plate(LEAF, "| 0,164 14,164! 28,196! 0,222!", trim=PALE_GOLD, marks="")
    yield form(
        "#e8d0a8",
        egg(0, 100, 84, 24),
        marks=strokes(WOOD, ";".join(f"0,90 {x * .6},104 {x},122" for x in range(-110, 111, 14)), 1),
    )
    yield place(
        head(Face("round", "wide", "worried", "open", "#58983c", turn=-0.4), Hair("#8a5a38", "blunt")), 0, 122, 0.54
    )
    yield form(
        "#d84838",
        "-90,102! -72,56 -10,28 62,48 90,98! 46,90 0,86 -46,92",
        marks=patch(
            IVORY,
            egg(-44, 66, 14, 11),
            egg(8, 48, 16, 10),
            egg(54, 72, 12, 10),
            egg(4, 76, 8, 5),
            egg(-74, 88, 6),
            egg(-28, 38, 8, 5),
        ),
    )
    yield bare_arm(WARM, "24,170,14 44,188,12 58,180,11") + bare_arm(WARM, "-24,170,14 -46,184,12 -54,176,11") + hand(
        -54, 176, 8, WARM, -34, True
    ) + place(props.leaf(LEAF, 62, 18), 42, 186, 1, 68) + glow(72, 158, 26, WHITE) + place(
        props.droplet(ICE), 72, 156, 0.36
    )
    yield "".join(
        place(form(IVORY, "0,0,9 0,-18,7") + form(VERMILION, "| 0,-32 12,-27 18,-15! 0,-14"), x, 258, size, x / 7)
        for x, size in ((-72, 1.1), (-52, 0.7), (70, 0.9))
    )


@enemy(2, "bandit", zoom=1.1)
def bandit():
    vest, red = "#485060", "#c83028"
    sabre = (
        form(STEEL, "-5,-12! -6,-70 -16,-112! 8,-100 16,-70 7,-12!", marks=strokes(WHITE, "4,-14 12,-68 4,-98", 4))
        + "".join(cord(oval(-8, y, 4), BRIGHT_GOLD, 1.4) for y in (-34, -48, -62, -76))
        + pole(MAW, "0,-10 0,18", 6)
        + form(BRONZE, egg(0, -11, 14, 4))
    )
    yield shadow() + form("#685040", "-12,180,30 -44,208,29 -44,228,18", "12,180,30 38,212,28 52,230,17") + form(
        BONE, "-44,228,15 -44,252,11", "52,230,15 64,252,11", marks=bricks(WOOD, 0.8)
    ) + form(INK, "-42,254,11 -60,257,8", "62,254,11 78,257,8")
    yield form(TAN, "0,104,18 0,130,24") + form(
        vest, "| 0,118 14,114 32,122 26,166 36,196~ 0,198!", marks=patch(TAN, "-14,112! 14,112! 2,166!") + brocade(INK)
    ) + form(red, "-22,170,12 22,170,12") + streamer(red, "14,172 22,190 16,204 26,218")
    yield bare_arm(TAN, "30,126,18 54,150,14 34,168,11") + fist(32, 168, 8, TAN) + bare_arm(
        TAN, "-30,126,18 -52,154,14 -66,136,11"
    ) + place(sabre, -66, 132, 1, -4) + fist(-66, 132, 9, TAN)
    scar = line("M22-4L42 44M28 30l12-6M32 38l12-6", "#a04838", 2.4)
    scarf = form(
        red,
        "-70,-10! -66,-70 0,-106 66,-70 70,-10! 0,-34",
        marks=brocade(IVORY, 3) + strokes(MAW, "-66,-30 0,-54 68,-36;-50,-60 10,-76 66,-44", 4),
        edge=2,
    )
    yield streamer(red, "26,66 50,50 66,60 90,44", 12) + streamer(red, "26,68 48,76 64,74 82,88", 10) + on_neck(
        head(Face("keen", "keen", "bushy", "smirk", skin=TAN, turn=-0.7, marks=scar), Hair(fringe="wild"))
        + scarf
        + mirrored(locks("2 52 18 52 34 66", BLACK, 6)),
        6,
    )


@enemy(5, "flower")
def flower_spirit():
    vine = "#58a050"
    petal = form(
        "#f088a8",
        "0,0! -22,-30 -20,-62 -5,-72! 0,-66! 5,-72! 20,-62 22,-30",
        to=IVORY,
        marks=strokes("#c03868", "0,-20 0,-40 0,-60;-4,-24 -10,-40 -12,-56;4,-24 10,-40 12,-56", 1, 0.5),
    )
    yield shadow() + form(vine, "0,130,16 8,176,20 -6,216,16 0,256,26") + mirrored(
        "".join(place(props.leaf(JADE, 66, 20), 0, y, 1, turn) for y, turn in ((254, 74), (244, 42)))
        + place(props.leaf(vine, 40, 13), 2, 166, 1, 140)
    )
    yield mirrored(
        form(vine, "4,170,10 38,194,8 72,184,6 82,158,4 70,150,3 66,162,1")
        + place(props.leaf(vine, 22, 8), 48, 194, 1, 130)
    ) + place(props.lotus(), -76, 146, 0.36) + glow(72, 140, 20, PALE_GOLD, 1)
    yield place(
        around(petal, 7, 26)
        + place(around(petal, 7), scale=0.8)
        + around(line("M0 0V-42", BRIGHT_GOLD, 1) + orb(0, -44, 2.4, BRIGHT_GOLD), 18),
        0,
        96,
        1.04,
    )
    yield place(
        head(Face("round", "soft", mouth="smile", iris="#48a058", lips="#e05070", turn=0.3), Hair("#d85888", "blunt")),
        0,
        100,
        0.44,
        8,
    ) + motes("#f8e890", 18)


@enemy(5, "witch", zoom=1.16)
def gu_witch():
    indigo, silver = "#303c88", "#d8e0e8"
    hair = Hair(fringe="blunt", sides=130, loose=240)
    bands = line("M-70 222H70M-70 240H70", VERMILION, 6) + line("M-70 231H70", silver, 4, 1, ".1 7")
    yield shadow() + on_neck(back_hair(hair)) + robe(indigo, VERMILION, JADE, bands) + sleeve(
        indigo, VERMILION, -60, 150, drop=34
    ) + sleeve(indigo, VERMILION, 56, 160, drop=30) + hand(-62, 152, 9, FAIR, -30) + place(
        landmarks.bell(silver), -76, 156, 0.18
    )
    yield plate(silver, "| 0,126 20,116! 24,134 0,150", trim=WHITE) + beads(
        silver, "-22,144 0,157 22,144", 2.6, 7
    ) + faded(streamer("#88e070", "68,132 80,112 66,92 84,66 74,40", 16), 0.75) + place(
        props.vase("#684038"), 68, 144, 0.42
    ) + hand(
        56, 166, 9, FAIR, 80
    )
    horns = plate(silver, "| 0,52 26,44 44,14! 48,46 28,66 0,70", trim=WHITE, marks=brocade(IRON, 0.8)) + crest(
        silver, "-14,56 0,52 14,56", 26, 6, 5
    )
    yield on_neck(head(Face("oval", "phoenix", mouth="smirk", iris="#78c848", lips="#902858", turn=0.4), hair)) + place(
        horns + form(silver, "| 0,56 28,60! 31,72! 0,68") + beads(silver, "-29,74 0,70 29,74", 2, 13), 0, -2
    ) + motes("#88e070")


@enemy(6, "dancer", "#d89868")
def mural_dancer():
    teal = "#389888"
    yield cord(oval(-4, 82, 46), teal, 6) + streamer(
        teal, "-84,250 -60,200 -88,140 -64,56 0,20 70,44 88,110 66,150 92,200", 12
    ) + streamer(IVORY, "-30,130 -60,170 -44,216 -76,266", 9)
    yield form(WARM, "62,226,9 82,212,8 92,198,4") + form(
        "#c85038",
        "0,168,40 -8,204,54 26,234,38 68,228,12",
        marks=strokes(MAW, "-14,176 -20,214 20,244;4,180 4,212 50,230", 2, 0.6)
        + brocade(PALE_GOLD)
        + patch("#e8d0a0", facets("-30,200 -16,194 -8,208 -22,218"), facets("20,222 36,220 32,236")),
    )
    yield form(WARM, "0,104,13 0,122,14", "| 0,116 24,122 20,146 16,170! 0,172") + plate(
        teal, "| 0,134 21,130! 19,156! 0,160", marks=""
    ) + form(BRIGHT_GOLD, "-20,170,7 0,175,9 18,168,7") + beads(BRIGHT_GOLD, "-12,119 0,129 12,119", 2, 7)
    lute = form(
        "#b87838",
        "-6,-52! 6,-52! 10,-18 25,12 18,32 -18,32 -25,12 -10,-18",
        marks=line("M-3-52V22M0-52V22M3-52V22", IVORY, 0.5) + line("M-10 22H10M-6-40H6M-7-30H7M-9-20H9", INK, 1.8),
    ) + pole(INK, "-10,-58 10,-56;0,-52 0,-64")
    yield bare_arm(WARM, "22,125,11 48,150,9 60,130,7") + place(lute, 14, 164, 0.95, 52) + hand(
        60, 132, 7, WARM, -30
    ) + bare_arm(WARM, "-22,125,11 -40,158,9 -10,168,7") + hand(-10, 168, 7, WARM, 90)
    yield on_neck(
        bun(0, -116, 34, BLACK)
        + bun(0, -156, 20, BLACK)
        + head(
            Face(
                "oval", "calm", iris=teal, skin=WARM, lips="#d04838", turn=0.7, marks=patch(VERMILION, egg(0, -14, 4))
            ),
            Hair(fringe="combed", sides=70),
        )
        + place(props.lotus(BRIGHT_GOLD), 0, -96, 0.8)
        + mirrored(dangle(66, 36, 26, teal)),
        -10,
        0.4,
    )


@enemy(8, "granny", zoom=1.08)
def soup_granny():
    coat, skin = "#685878", "#e8ccb0"
    wrinkles = mirrored(
        strokes(
            "#906050", "12,40 24,52 26,68;16,30 32,34 48,28;0,-28 16,-29 32,-24;0,-38 14,-39 26,-35;52,12 56,10 60,6", 2
        )
    )
    yield shadow() + form(
        coat,
        "-30,120 10,86 52,104 66,170 70,254! -48,254! -44,180",
        marks=brocade(BONE) + chip(WOOD, facets("36,200 56,198 58,218 38,220")),
    ) + plate("#384860", "-36,124! 12,84 56,102 68,152! 30,150 0,170!", trim=BONE, marks="")
    yield pole(WOOD, "56,190 72,84", 4) + place(props.bowl(WOOD), 72, 66, 0.42) + form(
        coat, "46,146,26 62,176,24"
    ) + fist(60, 164, 9, skin)
    yield place(
        bun(20, -104, 32, SILVER)
        + pole(WOOD, "-36,-124 80,-104", 6)
        + head(
            Face("round", "sleepy", "worried", "smirk", skin=skin, turn=-0.6, marks=wrinkles), Hair(SILVER, "combed")
        )
        + pole(DEEP_JADE, "-64,-24 -6,-54 64,-26", 14)
        + orb(-8, -54, 9, PALE_JADE),
        -8,
        112,
        0.5,
        -8,
    )
    yield form(coat, "-30,160,24 -50,190,22") + place(props.bowl("#d8e4e0"), -58, 168, 0.66) + patch(
        "#98e8b0", egg(-58, 172, 25, 4)
    ) + hand(-40, 200, 9, skin, -70) + strokes(
        "#c8f8e0", "-68,168 -78,146 -66,124 -78,96;-54,168 -60,150 -52,134", 5, 0.7
    ) + place(
        props.cauldron(IRON, False), 0, 240, 0.75
    ) + glow(
        0, 226, 34, GHOST_FIRE, 0.7, 0.4
    )


@enemy(9, "cloud")
def rain_child():
    yield strokes(
        ICE, ";".join(f"{x},{228 + x % 9} {x - 2},250 {x - 5},{268 + x % 13}" for x in range(-40, 80, 15)), 1.8
    ) + streamer(PALE_JADE, "-40,160 -66,100 -30,40 40,44 70,100 56,150 88,170", 10) + cloud_bank("#e8e4f8", 204, 54)
    yield form(
        FAIR,
        "0,130,18 2,160,46 6,182,46",
        "-4,190,22 -26,204,17 -22,226,12 -32,230,9",
        "16,190,22 38,202,17 32,224,12 42,230,9",
    ) + form(
        "#4870b8", "2,186,44 2,188,44", "-4,190,27 -26,204,22 -24,214,19", "16,190,27 38,202,22 35,212,19"
    ) + plate(
        VERMILION, "| 0,138 20,136! 28,184! 0,190", marks=brocade(PALE_GOLD, 1)
    )
    yield form(
        "#88d0f0", "-72,172,10 -84,204,10 -84,276,16", marks=strokes(WHITE, "-76,180 -85,214 -84,270", 3)
    ) + place(props.vase("#58a8a0", brocade(WHITE)), -48, 156, 0.7, -122) + bare_arm(
        FAIR, "22,146,14 8,168,12 -28,160,11"
    ) + bare_arm(
        FAIR, "-18,144,13 -40,136,10"
    )
    yield place(
        mirrored(bun(52, -86, 26, "#384878") + orb(42, -66, 8, VERMILION))
        + head(Face("round", "wide", mouth="laugh", iris=AZURE, turn=-0.6), Hair("#384878", "cropped")),
        2,
        100,
        0.52,
        -8,
    )


@enemy(10, "maiden", zoom=1.2)
def snow_maiden():
    white, blue = "#e8f0f8", "#6898d0"
    flakes = brocade(blue, 2)
    yield cape("#98b8e0") + form(white, "| 0,26! 28,44~ 46,96~ 36,134! 0,130", marks=pelt(ICE)) + patch(
        "#384878", egg(0, 88, 33, 42)
    ) + robe(white, blue, "#4868b0", flakes) + sleeve(white, blue, 72, 160, flakes, 84) + sleeve(
        white, blue, -30, 142, flakes, 96
    )
    yield on_neck(
        head(
            Face("oval", "phoenix", mouth="open", iris="#48b0e8", skin="#f4f0f8", lips="#7890d8", turn=-0.8),
            Hair("#c0d4f0", "parted", 220),
        ),
        -4,
    ) + place(props.snowflake(), 0, 48, 0.2) + hand(-28, 138, 9, "#f4f0f8", -66) + hand(73, 162, 8, "#f4f0f8", 110)
    yield glow(-70, 114, 40, WHITE, 0.7, 0.6) + strokes(
        WHITE, "-10,108 -50,108 -84,90 -80,66;-10,110 -56,120 -98,114", 2.6
    ) + "".join(
        place(props.snowflake(), x, y, size) for x, y, size in ((-76, 104, 0.26), (-84, 62, 0.16), (-88, 138, 0.14))
    ) + glow(
        0, 266, 120, WHITE, 0.9, 0.25
    ) + motes(
        WHITE
    )


@enemy(11, "mermaid", zoom=1.12)
def mermaid():
    teal = "#28a0a0"
    hair = Hair("#284878", "swept", 170, 290, -50)
    fin = form(
        "#88e0d8",
        "0,0! -26,-18 -34,-54! -12,-40 0,-24! 12,-42 30,-56! 24,-18",
        marks=strokes(teal, "0,0 -16,-22 -28,-46;0,0 14,-22 26,-48"),
    )
    yield on_neck(back_hair(hair)) + boulder("#384860", "-76,290 -60,226 10,222 44,290") + place(
        fin, 72, 192, 0.95, -4
    ) + form(teal, "0,168,34 -20,200,48 6,236,36 54,234,20 72,190,7", marks=scales("#b8f8e8", 0.8))
    yield form(FAIR, "0,104,13 0,122,14", "| 0,116 24,122 20,146 16,170! 0,178!") + plate(
        "#d8c0e8", "| 0,134 21,129! 18,166! 0,174", trim=IVORY
    ) + beads(IVORY, "-19,168 0,178 17,170", 2.6, 8)
    yield bare_arm(FAIR, "-22,125,11 -38,156,9 -60,148,7") + hand(-60, 148, 8, FAIR, -70) + bare_arm(
        FAIR, "22,125,11 38,156,9 56,142,7"
    ) + hand(56, 142, 8, FAIR, 60, True) + glow(-72, 134, 24, WHITE) + orb(-72, 134, 8, IVORY) + beads(
        IVORY, "-80,158 -84,186 -82,226", 3.2, 5
    )
    yield on_neck(
        mirrored(place(fin, 56, 24, 1, 70))
        + head(Face("oval", "soft", "worried", iris=teal, lips="#e07888", turn=-0.5), hair)
        + beads(IVORY, "-58,-52 0,-80 58,-52", 7, 9)
        + orb(-42, 42, 5, IVORY),
        -8,
    )


@enemy(12, "attendant", "#f0c8b8", zoom=1.05)
def dew_attendant():
    pink = "#f0b0b0"
    yield streamer(PALE_JADE, "-78,256 -88,190 -56,150 -74,84 -40,40 40,40 76,90 58,150 90,200 76,250", 11) + robe(
        pink, IVORY, JADE, brocade(WHITE) + glow(0, 270, 90, "#d9862b", 1, 0.9)
    )
    yield amber_crust("-52,236 0,246 52,232") + sleeve(IVORY, pink, 20, 160, drop=50) + sleeve(
        IVORY, pink, -54, 142, drop=64
    ) + hand(20, 160, 8, FAIR, -70) + hand(-55, 144, 8, FAIR, -60)
    yield glow(-68, 110, 34, WHITE) + place(props.bowl(BRIGHT_GOLD), -68, 120, 0.5, squash=0.7) + place(
        props.droplet("#78d0f0"), -68, 106, 0.26
    )
    yield on_neck(
        mirrored(loop("M8-90C-4-196 96-190 58-116Q46-96 20-86", BLACK, 19))
        + head(Face("oval", "calm", iris=AMBER, lips="#e06068", turn=-0.5), Hair(sides=110))
        + mirrored(dangle(72, -64, 60, AMBER))
        + place(props.lotus(BRIGHT_GOLD), 0, -98, 0.6),
        5,
    ) + sparkle(30, 238, 7)


@domain_boss("lotus", "#a8f0d8", zoom=1.18)
def carp_lady():
    red = "#e04828"
    koi = patch(
        red,
        "-60,130 -20,150 -30,190 -70,200",
        "10,186 50,170 60,220 20,232",
        "30,116 70,130 50,156",
        "-30,220 0,236 -20,264",
    ) + scales(GOLD, 0.8)
    hair = Hair("#401c28", "swept", 140, 250, 30)
    yield form(
        "#f8a078",
        "40,244! 56,200 90,170! 84,214 102,256! 70,244",
        to=IVORY,
        marks=strokes(red, "44,242 66,208 88,176;44,242 70,228 86,214;44,242 74,240 98,252"),
    )
    yield place(
        form(
            "#389060",
            "-96,14! -60,-18 0,-34 60,-18 96,14! 64,10 34,22 0,14 -34,22 -64,10",
            marks=mirrored(strokes(PALE_JADE, "0,-32 14,-6 18,20;0,-32 40,-10 58,12")),
        ),
        -4,
        42,
        1,
        -10,
    ) + on_neck(back_hair(hair))
    yield robe(IVORY, red, GOLD, koi, "| 0,150 26,152 34,200 50,256! 26,250! 0,266!") + sleeve(
        IVORY, red, 68, 160, koi, 60
    ) + pole(JADE, "-40,56 -30,180", 3) + sleeve(IVORY, red, -34, 156, koi, 76) + fist(-32, 152, 7, FAIR) + hand(
        70, 160, 9, FAIR, 60
    )
    yield on_neck(
        mirrored(place(props.wing("#f88858"), -56, 20, 1.5, 14))
        + head(Face("oval", "phoenix", mouth="smirk", iris=AMBER, lips="#d02828", turn=0.5), hair)
        + phoenix_crown(),
        5,
    ) + "".join(place(props.lotus(), x, y, size) for x, y, size in ((-68, 256, 0.8), (58, 270, 0.6))) + motes(
        ICE, 16, 2
    )


@domain_boss("cocoon", "#c888f0", zoom=1.05)
def spider_queen():
    violet, dark, skin = "#7038a8", "#302048", "#e8d8f0"
    hair = Hair(SILVER, "parted", 190, 230, fullness=1.2)
    yield mirrored(
        jointed(
            dark,
            "20,170,12 62,86,9 52,14,1",
            "24,180,12 92,110,9 88,44,1",
            "30,196,13 88,172,10 98,246,1",
            "24,210,13 62,212,10 66,272,1",
        )
        + orb(62, 86, 5, ROSE)
        + orb(92, 110, 5, ROSE)
        + orb(88, 172, 5, ROSE)
    )
    yield form(
        dark, egg(0, 204, 54, 50), marks=mirrored(strokes("#e048a0", "20,180 42,196 40,226;0,250 18,240 28,222", 5))
    ) + on_neck(back_hair(hair)) + robe(violet, dark, "#e048a0", brocade(ROSE), "| 0,150 26,152 40,204! 20,200! 0,236!")
    yield sleeve(violet, dark, -56, 142, drop=44) + sleeve(violet, dark, 54, 156, drop=36) + hand(
        -58, 142, 10, skin, -20
    ) + hand(56, 156, 10, skin, 40, True) + pole(WOOD, "70,110 70,170", 2) + form(
        WHITE, "70,120,3 70,138,17 70,156,3", marks=bricks(VIOLET, 0.5)
    ) + strokes(
        WHITE, "-66,120 0,176 68,138;-60,120 0,160 68,134", 1.2
    )
    yield crest(dark, "-24,64 0,48 24,64", 32, 10, 7, to="#e048a0") + on_neck(
        head(
            Face(
                "keen",
                "phoenix",
                "stern",
                "smirk",
                "#e82858",
                skin,
                "#701868",
                marks=mirrored(orb(9, -22, 4, "#e82858") + orb(22, -30, 3, "#e82858")),
            ),
            hair,
        )
    )

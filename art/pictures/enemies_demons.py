"""Ghosts, demons and the soldiers of heaven and the underworld."""
from bestiary.card import domain_boss, enemy
from bestiary.dress import armour, brute, cape, ogre_face, pauldrons, robe, sleeve, trident, wisp
from bestiary.parts import (
    GHOST_FIRE,
    MAW,
    amber_crust,
    beads,
    blaze,
    boulder,
    cloud_bank,
    crest,
    embers,
    eyes,
    fist,
    hand,
    jointed,
    lightning,
    mane,
    motes,
    plate,
    pole,
    ripples,
    shadow,
    streamer,
    surf,
    wing,
)
from bestiary.shapes import brocade, chip, course, egg, facets, form, patch, pelt, spots, strokes
from studio import landmarks, props
from studio.paint import cord, fine, orb, rays, sparkle, tassel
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
    IRON,
    IVORY,
    JADE,
    LEAF,
    PALE_GOLD,
    PALE_JADE,
    ROSE,
    STEEL,
    STONE,
    VERMILION,
    VIOLET,
    WHITE,
    WOOD,
    darker,
    lighter,
)
from studio.svg import box, glow, line, mirrored, oval, place, polar


@enemy(3, "drowned", zoom=1.12)
def drowned():
    skin, straw, hair = "#a8c4b8", "#8c7c48", "#182428"
    yield pole("#a8a068", "-56,266 -70,40", 3) + crest(IVORY, "-70,62 -71,40 -60,20", 16, 5, 9, 50) + form(
        "#384848", "0,170,50 0,250,36"
    )
    for y, reach in ((184, 42), (152, 38), (122, 26)):
        yield crest(straw, f"{reach},{y - 8} 0,{y + 6} {-reach},{y - 8}", 54, 11, 15, to=lighter(straw, 0.2))
    yield ripples(254, "#284848") + form(skin, "-36,150,10 -52,166,8 -62,148,7") + fist(-63, 144, 8, skin) + form(
        skin, "36,146,10 58,150,8 68,166,6"
    ) + hand(68, 166, 13, skin, 170)
    yield form(hair, "| 0,56 28,66 34,110 32,160! 20,136! 0,130") + form(
        skin, "| 0,66 22,74 25,100 14,124 0,131", marks=mirrored(glow(12, 98, 14, DEEP_JADE, 0.9))
    ) + eyes(0, 98, 12, 9.5, "#d8e060", "round") + chip(hair, "-7,119 0,114 7,119 0,121")
    yield chip(
        hair, "2,66,18 -12,92,17 -14,124,9 -10,168,0", "6,66,14 22,84,9 26,120,6 22,150,0", "2,70,8 3,90,4 1,108,0"
    ) + place(
        form(
            "#487848",
            "-60,8! -30,-10 0,-22! 30,-10 62,8! 30,10 0,16 -30,9",
            marks=strokes(PALE_JADE, "0,-20 -20,-4 -40,10;0,-20 0,0 -2,14;0,-20 22,-4 40,10"),
        )
        + pole(JADE, "0,-20 2,-30 10,-34"),
        2,
        62,
        1,
        8,
    )
    yield "".join(place(props.droplet(ICE), x, y, 0.1) for x, y in ((60, 92), (-10, 176), (70, 212), (-52, 76)))


@enemy(4, "armor")
def tomb_guard():
    rust, trim = "#8c5c40", "#708878"
    yield shadow() + pole(WOOD, "72,262 72,50") + form(STEEL, "72,56,5 72,42,14 72,10,0") + armour(
        rust, "#384038", trim
    ) + form(rust, "50,140,20 62,170,18 72,156,16") + fist(72, 152, 11, trim) + pauldrons(rust, trim)
    yield streamer(CINNABAR, "0,44 14,26 34,34 48,58", 12) + plate(
        rust, "| 0,66 28,68 40,114! 0,118", trim=trim
    ) + form("#101c1c", "| 0,76 21,78! 19,108 0,116", marks=glow(0, 112, 26, "#58e890")) + embers(
        0, 92, 10, 7.5, "#70f0a0"
    )
    yield plate(rust, "| 0,38! 6,50 24,58 34,82! 10,78! 0,90!", trim=trim, marks=spots(INK, 0.7)) + plate(
        "#605850", "-92,132! -54,118 -14,132! -14,246! -54,264! -92,246!", trim=rust, marks=spots(rust, 1.4)
    ) + place(props.demon_mask(trim), -53, 184, 0.72) + beads(BRONZE, "-82,140 -54,130 -24,140", 2.6, 5) + beads(
        BRONZE, "-82,240 -54,252 -24,240", 2.6, 5
    )


@enemy(4, "smith", zoom=1.06)
def ghost_smith():
    skin, coat = "#b4dcd4", "#588890"
    yield glow(0, 140, 110, GHOST_FIRE, 0.5) + wisp(coat) + form(
        coat, "-34,124 0,98 40,106 48,150 30,186 -28,186"
    ) + form("#685040", "-22,140! 22,140! 32,204! 4,210 -28,202!", marks=brocade(INK))
    yield place(props.hammer(), 62, 72, 1.2, -18) + form(coat, "36,126,26 68,142,22") + form(
        skin, "68,142,14 74,112,10"
    ) + fist(74, 108, 10, skin) + form(coat, "-28,134,24 -50,168,20") + form(skin, "-50,170,12 -62,190,9 -52,196,10")
    yield boulder(STONE, "-86,182 -40,176 -34,192 -82,198") + place(props.sword(knot=None), -50, 172, 0.62, 76) + glow(
        -30, 168, 20, AMBER, 1
    ) + sparkle(-30, 168, 9)
    head = (
        form(IVORY, egg(0, -38, 10, 9))
        + mirrored(crest(IVORY, "22,-18 27,-4 26,10", 16, 9, 4, 30))
        + form(
            skin,
            "| 0,-32 22,-25 27,2 18,26 0,32",
            marks=strokes(JADE, "-14,-20 0,-23 14,-20;-12,-15 0,-17 12,-15;8,8 14,10 21,6;-8,8 -14,10 -21,6"),
        )
    )
    head += (
        eyes(0, 0, 12, 7, JADE, "calm")
        + form(IVORY, "| 0,18 22,12~ 16,42~ 0,66!", marks=pelt(JADE))
        + mirrored(chip(WHITE, "4,-8,4 16,-9,7 30,2,0", "1,17,5 12,19,7 24,32,0"))
        + form(skin, egg(0, 10, 6, 5.5), edge=0.6)
        + strokes(INK, "-5,26 0,28 5,26", 2)
    )
    yield place(head, -10, 98, 1.1, -10)


@enemy(4, "boss", "#78c8b8")
def headless_general():
    iron = "#404850"
    yield "".join(
        place(place(props.sword(knot=None, fitting=BRONZE), 0, -76, 0.72), 0, 130, 1, turn)
        for turn in (-78, 78, -58, 58, -38, 38, -18, 18)
    ) + shadow()
    suit = (
        cape("#802028")
        + armour(iron, "#601c24", GOLD)
        + mirrored(plate(iron, "52,140,22 50,170,20 14,168,17", trim=GOLD))
        + pauldrons(iron, GOLD)
        + plate("#181820", "| 0,102 22,98! 24,114 0,124", trim=GOLD, marks="")
    )
    yield place(suit, 0, -22, 1.12) + blaze(-16, 106, 52, "#208878", -30, GHOST_FIRE) + blaze(
        16, 106, 52, "#208878", 30, GHOST_FIRE
    ) + blaze(0, 110, 96, "#30c0a0", core="#d8fff0") + mirrored(patch("#0c3030", "3,78! 21,64! 15,79", blur=0.6))
    yield place(fine(props.sword("broad", fitting=GOLD, gem=GHOST_FIRE, knot=None)), 0, 196, 1.2, 180) + mirrored(
        fist(9, 162, 11, IRON)
    ) + motes(GHOST_FIRE)


@enemy(8, "paper")
def paper_effigy():
    paper, green, pink = "#f4f0e4", "#48987c", "#c84868"

    def cut(colour, text, marks=""):
        return form(colour, facets(text), marks=marks, edge=0.7)

    pleats = "".join(
        patch(INK, facets(f"{x * .4},160 {x * .4 + 4},160 {x + 10},240 {x},240"), opacity=0.2)
        for x in range(-60, 60, 20)
    )
    figure = (
        cut(paper, "-22,214 -6,214 -12,250 -26,250")
        + cut(paper, "8,214 24,214 38,244 24,250")
        + cut(INK, "-28,248 -10,248 -10,260 -44,260 -48,250")
        + cut(INK, "22,248 38,242 58,242 54,252 28,260")
    )
    figure += cut(
        green,
        "-20,120 -48,142 -70,130 -80,186 -70,180 -66,194 -56,184 -48,194 -22,158",
        brocade(IVORY) + line("M-68 128L-78 190", paper, 8),
    )
    figure += cut(
        green,
        "20,120 46,124 62,102 86,150 76,150 76,162 64,158 60,170 22,156",
        brocade(IVORY) + line("M60 100L85 152", paper, 8),
    )
    figure += cut(pink, "| 0,160 22,160 54,222 42,216 34,230 22,220 12,234 0,224", brocade(IVORY) + pleats) + cut(
        pink, "| 0,116 24,120 22,166 0,166", brocade(IVORY) + line("M-26 162H26", "#283040", 9)
    )
    figure += cut(
        "#f0d060",
        "| 0,114 18,112 40,120 28,128 28,140 14,136 0,152",
        line("M-26 122l10 4 16 14 16-14 10-4", pink, 2, 1, "3 4"),
    )
    figure += (
        cut(
            STEEL,
            "64,94 62,50 50,8 74,26 80,54 75,94",
            patch(WHITE, facets("70,96 72,52 50,8 90,20 90,96"), opacity=0.6)
            + patch(CINNABAR, "54,14,12 66,34,9 66,52,2"),
        )
        + cut(AMBER, "56,92 84,92 84,98 56,98")
        + cut(paper, "62,100 78,98 80,112 64,114")
    )
    figure += cut(paper, "-70,140 -90,132 -80,130 -92,120 -80,122 -84,110 -74,120 -68,114 -66,132")
    head = form(
        paper,
        "| 0,-36 24,-30 31,0 22,28 0,38!",
        marks=patch(INK, facets("0,-40 40,-40 40,40 0,40"), opacity=0.1) + mirrored(patch("#e84058", egg(19, 14, 8))),
    )
    head += mirrored(
        patch(INK, "4,2! 13,-6 26,-5! 16,4")
        + glow(14, -1, 6, VERMILION, 1)
        + patch(WHITE, egg(14, -1, 1.3))
        + strokes(INK, "5,-10 14,-15 25,-13", 1.4)
    )
    head += (
        strokes(MAW, "-16,19 0,25 16,19", 1.6)
        + chip("#c82038", "| 0,22 3,20 6,24! 0,29")
        + cut("#282430", "| 0,-58 16,-54 22,-34 34,-26 32,-10 14,-22 0,-18")
        + place(props.talisman(), 0, -34, 0.42, 3)
    )
    yield shadow(258, 50) + place(figure + place(head, 2, 84, 1.04, 14), -12, 4, 1, -3)
    yield "".join(
        place(props.coin(IVORY), x, y, 0.2, x, squash=0.7) for x, y in ((-76, 60), (76, 200), (-70, 224), (-56, 28))
    )


@enemy(8, "oxhead")
def oxhead():
    hide = "#785040"
    yield shadow() + place(trident(), -76) + brute(hide, "#405868") + form(
        hide, "-40,128,30 -60,162,23 -76,146,17"
    ) + fist(-76, 142, 13, hide) + form(hide, "40,128,30 68,156,24 60,186,17")
    yield "".join(
        cord(oval(x, y, 4.4, 5.4), STEEL, 1.8) for x, y in course("-34,116 0,152 58,188 80,216 70,250", 5)
    ) + fist(58, 190, 13, hide)
    head = mirrored(
        form(BONE, "18,-24,16 48,-30,13 58,-52,8 46,-72,0") + form(hide, "24,-12,10 42,-8,15 56,-2,1")
    ) + form(
        hide, "| 0,-34 24,-30 31,-6 24,22 0,40", marks=pelt(hide) + mirrored(strokes(INK, "4,-6 14,-15 30,-18", 4))
    )
    head += (
        crest("#382828", "14,-32 0,-30 -14,-32", 18, 10, 5)
        + form(
            "#c09888",
            "| 0,12 18,14 26,30 16,43 0,45",
            marks=mirrored(patch(INK, egg(10, 24, 4, 5))) + strokes(INK, "-18,37 0,34 18,37", 2),
        )
        + eyes(0, -4, 16, 8.5, VERMILION)
        + cord(oval(0, 38, 9, 11), BRIGHT_GOLD, 2.4)
    )
    yield place(head, 0, 90, 1.05, 4)


@enemy(8, "boss", "#e07860")
def judge():
    red, black, skin = "#b02428", "#201c28", "#78889c"
    gown = (
        robe(red, black, DEEP_JADE, brocade(BRIGHT_GOLD))
        + sleeve(red, black, -52, 150, brocade(BRIGHT_GOLD), 62)
        + sleeve(red, black, 54, 136, brocade(BRIGHT_GOLD), 70)
    )
    yield place(landmarks.sigil(88, "#ffb090"), 0, 92) + place(gown, 0, -12, 1.3, squash=0.84) + beads(
        PALE_JADE, "-36,170 0,182 36,170", 4.5, 8
    )
    yield place(props.writing_brush("#382828", "#e02828"), 74, 104, 1.75, 184) + fist(72, 134, 12, skin) + place(
        props.book("#283848"), -64, 144, 0.72, -12
    ) + fist(-66, 176, 10, skin, 90)
    head = (
        mane(black, "30,-4 26,28 0,40 -26,28 -30,-4", 32, 14, 15, to=IRON)
        + form(black, "| 0,30 22,30~ 14,66~ 0,86!", marks=pelt(IRON))
        + ogre_face(skin, AMBER, black)
        + mirrored(chip(black, "2,16,4 16,16,7 34,30,0"))
    )
    head += (
        mirrored(plate(black, "22,-38! 48,-50 72,-50 72,-34 48,-34", marks=""))
        + form(black, "| 0,-72 16,-68 21,-48! 30,-42 32,-22! 0,-26", marks=line("M-32-27Q0-34 32-27", BRIGHT_GOLD, 3))
        + orb(0, -42, 6, PALE_JADE)
    )
    yield place(head, 0, 86, 0.98) + blaze(-80, 254, 44, GHOST_FIRE, core=WHITE) + blaze(
        82, 250, 36, GHOST_FIRE, core=WHITE
    )


@enemy(9, "drummer")
def thunder_imp():
    skin = "#58a098"
    drum = form(CINNABAR, egg(2, 2, 16)) + form(BONE, egg(0, 0, 13), marks=place(props.swirl("#483878", 3), scale=0.24))
    yield cord(oval(0, 120, 80), GOLD, 3) + "".join(
        place(drum, x, 120 + y) for x, y in (polar(80, a) for a in range(-120, 121, 40))
    )
    imp = (
        mirrored(place(wing("#483878", VIOLET), 20, 140, 0.7, 30))
        + brute(skin, AMBER)
        + mirrored(
            form(skin, "38,126,24 64,140,18 66,110,13")
            + pole(WOOD, "70,124 56,76", 4)
            + orb(55, 72, 8, VERMILION)
            + fist(66, 106, 11, skin)
        )
    )
    head = (
        crest(VERMILION, "-28,0 -22,-24 0,-30 22,-24 28,0", 32, 14, 11, to=AMBER)
        + form(skin, "| 0,-32 24,-26 32,0 22,26 0,34")
        + eyes(0, -5, 15, 10.5, "#f8d030")
        + mirrored(strokes(MAW, "3,-8 14,-17 30,-20", 5, 1))
    )
    head += (
        chip(MAW, "| 0,12 18,13! 9,32 0,38")
        + form(BRIGHT_GOLD, "| 0,0 8,5 19,14! 7,20 0,34!")
        + lightning("1,-29 -3,-21 3,-20 0,-12", "#ffe870", 1)
    )
    yield place(imp + place(head, 0, 90, 1.15, 8), 0, 24, 0.86) + cloud_bank("#8878b0", 254, 54) + lightning(
        "-78,60 -92,40 -82,34 -94,10;76,60 90,44 82,34 96,16", width=1.3
    )


@enemy(11, "yaksha")
def yaksha():
    skin = "#4880c0"
    harpoon = pole(BONE, "0,60 0,270") + form(STEEL, facets("0,8 14,48 5,42 12,66 3,60 3,74 -3,74 -3,42 -12,48"))
    yield brute(skin, "#48a090") + form(skin, "-40,128,26 -70,150,20 -74,178,14") + hand(
        -74, 178, 13, skin, 190
    ) + form(skin, "40,126,26 70,140,21 72,108,15") + place(harpoon, 58, -2, 1, -7) + fist(72, 104, 12, skin) + beads(
        IVORY, "-26,116 0,140 26,116", 3.6, 9
    )
    fin = form(
        "#68d8c8",
        "26,-10! 58,-32! 50,-14! 64,-8! 50,2! 56,16! 26,14!",
        marks=strokes(DEEP_JADE, "28,-4 42,-16 56,-30;28,2 44,-4 62,-8;28,8 42,10 54,15"),
    )
    yield place(
        mane("#d03828", "-28,-8 -18,-28 0,-32 18,-28 28,-8", 50, 17, 13, to="#f8a048")
        + mirrored(fin)
        + ogre_face(skin, "#f8d838", "#e04828")
        + form(BONE, "0,-28,11 0,-40,7 3,-54,0"),
        -4,
        90,
        1,
        -8,
    )
    yield surf(262, "#3878b0")


@enemy(12, "lancer", "#88a8d0")
def nameless_soldier():
    white = "#e8e8e4"
    yield line(oval(0, 78, 48), PALE_GOLD, 12, 0.4) + line(
        oval(0, 78, 48), BRIGHT_GOLD, 5, 1, "120 16 30 10 8 22 70 26"
    ) + streamer("#6898c8", "-40,130 -72,100 -88,150 -66,196 -90,240", 12) + armour(white, "#5880b0")
    yield pole(CINNABAR, "52,270 72,44") + form(STEEL, "72,50,6 73,34,11 76,4,0", "72,58,4 90,60,4") + form(
        STEEL, "84,34! 98,50 97,70 80,84! 89,68 90,50"
    ) + form(white, "50,140,19 60,170,17 62,150,14") + fist(62, 148, 10, BRIGHT_GOLD) + form(
        white, "-50,140,19 -60,168,17 -38,178,14"
    ) + fist(
        -36, 178, 10, BRIGHT_GOLD
    ) + pauldrons(
        white
    )
    yield streamer(VERMILION, "0,46 -10,24 -34,26 -50,52", 14) + plate(white, "| 0,62 26,66 34,112! 0,114") + form(
        "#f8ecc8",
        "| 0,66 20,72 21,98 10,114 0,117",
        marks=glow(0, 92, 20, WHITE, 1) + line("M6 74l-4 14 6 8-5 12", GOLD, 1),
    )
    yield mirrored(place(props.wing(BRIGHT_GOLD), -22, 74, 0.7, 20)) + plate(
        white, "| 0,40! 7,50 22,58 28,80! 10,74! 0,82!", marks=""
    ) + orb(0, 64, 4.5, AZURE) + cloud_bank(WHITE, 262)


@enemy(12, "boss", "#ffd878")
def door_god():
    gold, skin, black = "#d8a838", "#c04838", "#201c28"
    flag = pole(GOLD, "0,0 0,-128", 2) + plate(
        JADE, "0,-124! 36,-100! 0,-76!", trim=VERMILION, marks=brocade(PALE_GOLD, 1)
    )
    mace = (
        pole("#483030", "0,30 0,-30", 5)
        + form(
            gold,
            egg(0, -46, 19, 22),
            "0,-60,10 0,-80,0",
            marks=strokes(WOOD, "-6,-66 -12,-46 -6,-26;6,-66 12,-46 6,-26;0,-68 0,-46 0,-24", 1.8),
        )
        + fist(0, 0, 12, skin)
    )
    yield place(rays(150), 0, 90) + mirrored(place(flag, 8, 130, 1, 16) + place(flag, 10, 140, 0.95, 38))
    yield place(
        cape(DEEP_JADE)
        + armour(gold, CINNABAR, PALE_GOLD)
        + mirrored(form(CINNABAR, "48,140,24 58,176,24") + plate(gold, "58,178,18 66,166,17"))
        + pauldrons(gold, PALE_GOLD),
        0,
        -16,
        1.16,
        squash=0.95,
    ) + mirrored(place(mace, 76, 166, 1, 4))
    head = (
        plate(gold, "| 0,-30 32,-26 42,28! 0,30")
        + form(black, "| 0,20 28,10~ 20,48~ 0,72!", marks=pelt(IRON))
        + ogre_face(skin, BRIGHT_GOLD, black)
        + mirrored(chip(black, "2,16,4 16,15,6 34,6,0") + place(props.wing(PALE_GOLD), -26, -22, 0.8, 24))
    )
    yield place(
        head
        + plate(gold, "| 0,-66! 8,-52 26,-42 34,-20! 12,-27! 0,-20!", trim=PALE_GOLD)
        + orb(0, -38, 6, VERMILION)
        + blaze(0, -60, 24),
        0,
        84,
        0.9,
    )
    yield amber_crust("-96,196 -50,214 0,232 50,214 96,186") + sparkle(-44, 194, 9) + sparkle(52, 234, 7)


@domain_boss("bamboo", "#c8f0b8", zoom=1.16)
def bamboo_lord():
    cane, green = "#c0d888", "#1c4840"
    yield mirrored(
        jointed(JADE, "44,280,8 52,210,8 62,150,7 74,96,6 88,50,5")
        + "".join(
            place(props.leaf(LEAF, 40, 6), x, y, 1, turn)
            for x, y in ((62, 150), (74, 96), (54, 206))
            for turn in (30, 70, 110)
        )
    ) + mirrored(
        jointed(cane, "12,200,13 16,234,11 16,266,11")
        + strokes(WOOD, "16,262 34,268 52,266;16,262 22,272 20,280", 4, 1)
    )
    yield robe(
        green, BONE, GOLD, brocade(PALE_JADE), "| 0,150 26,152 36,190 58,236! 36,222! 30,244! 14,226! 0,246!"
    ) + sleeve(green, BONE, 62, 146, drop=66) + sleeve(green, BONE, -22, 156, drop=56) + mirrored(
        mane(IVORY, "16,76 26,88 22,104", 56, 13, 6)
    )
    yield form(
        cane,
        "| 0,62 22,64! 21,100 16,118! 0,121",
        marks=strokes(DEEP_JADE, "-22,108 0,112 22,108;-2,98 0,102 3,100;-10,70 -11,90 -9,106", 1.6)
        + glow(0, 70, 36, DEEP_JADE, 0.9),
    ) + mirrored(patch(DEEP_JADE, "3,95! 22,82! 19,94 10,97")) + embers(0, 91, 11, 7, "#e8f070")
    yield pole("#584028", "-24,108 90,134", 5) + line("M-24 108L90 134", BRIGHT_GOLD, 2, 1, ".1 11") + place(
        tassel(VERMILION), 84, 134, 1.5
    ) + hand(64, 146, 10, cane, -10) + hand(-18, 152, 12, cane, 40)
    yield crest(LEAF, "84,70 0,68 -84,70", 17, 9, 21) + form(
        "#789848",
        "-92,72! -40,52 0,24! 40,52 92,72! 0,74",
        marks=mirrored(strokes(DEEP_JADE, "0,26 8,50 12,74;0,26 22,54 36,74;0,26 36,56 62,74")),
    ) + place(props.leaf(LEAF, 26, 6), 0, 28, 1, 40) + strokes(
        WHITE, "-84,100 -88,120 -92,140;80,180 76,200 72,220;-70,190 -74,210 -78,230", 1
    )


@domain_boss("night_fair", "#68b8d8")
def faceless_keeper():
    silk, skin = "#583878", "#f0dcc4"
    yield pole(WOOD, "-98,34 98,34;-72,34 -72,120;72,34 72,120", 2.4) + "".join(
        place(props.demon_mask(colour), x, y, 0.4, x / 9)
        for colour, x, y in (
            (CINNABAR, -72, 54),
            (IVORY, 72, 54),
            (JADE, -76, 100),
            (AMBER, 76, 100),
            (AZURE, -36, 30),
            (ROSE, 36, 30),
        )
    )
    yield shadow() + plate(
        silk,
        "| 0,110 40,120 70,170 80,226 60,260! 0,264",
        marks=brocade(BRIGHT_GOLD, 2) + line("M0 120V264", BRIGHT_GOLD, 5),
    ) + mirrored(plate(darker(silk, 0.2), "36,120! 68,138 92,184 76,216! 50,182!", marks=brocade(BRIGHT_GOLD, 2)))
    abacus = (
        form("#281c1c", facets("-52,-22 52,-22 52,22 -52,22"))
        + cord(box(-52, -22, 104, 44) + "M-52-8H52", WOOD, 3.4)
        + "".join(
            orb(x, y + (y > 0) * (x % 3) * 2, 3.8, BRIGHT_GOLD) for x in range(-42, 43, 14) for y in (-15, 1, 7, 13)
        )
    )
    yield place(abacus, 0, 190, 1, -8) + hand(-62, 196, 12, skin, 70) + hand(60, 176, 12, skin, -80, True) + form(
        skin, egg(0, 120, 32, 18)
    ) + mirrored(form(skin, "34,88,10 37,108,11"))
    yield form(skin, "| 0,56 26,64 34,92 36,112 20,126 0,128", marks=glow(-8, 88, 24, WHITE, 0.7)) + form(
        "#201c28", "| 0,42 22,48 32,74! 0,70", marks=line("M-32 70Q0 62 32 70", CINNABAR, 7)
    ) + orb(0, 40, 5, VERMILION) + orb(0, 66, 4.5, PALE_JADE) + blaze(-84, 256, 40, "#48a8f8", core=WHITE) + place(
        props.ingot(), 70, 254, 0.5
    )


@domain_boss("orrery", "#9098f0", zoom=1.12)
def star_official():
    night = "#283070"
    stars = place(landmarks.dipper(), -48, 196, 0.9) + brocade(PALE_GOLD, 2)
    yield "".join(
        place(
            cord(oval(0, 0, 94, tall), GOLD, 4) + line(oval(0, 0, 94, tall), PALE_GOLD, 2, 1, ".1 7"), 0, 128, turn=turn
        )
        for tall, turn in ((94, 0), (40, 56), (40, -56))
    )
    yield robe(night, BRIGHT_GOLD, CINNABAR, stars) + mirrored(
        sleeve(night, BRIGHT_GOLD, 66, 146, stars, 72) + hand(68, 146, 10, IVORY, 40)
    ) + glow(-78, 106, 30, AMBER) + orb(-78, 106, 12, "#f89838") + glow(78, 106, 30, ICE) + orb(78, 106, 12, "#dce8f8")
    yield plate(IVORY, "| 0,112 22,108 50,112! 38,132! 20,132! 0,150!", marks="") + form(
        "#181830", "| 0,56 26,64 32,116! 0,110"
    ) + form(
        BRIGHT_GOLD,
        "| 0,60 22,64 25,92 14,114 0,122!",
        marks=patch(IVORY, facets("0,50 40,50 40,130 0,130"))
        + mirrored(patch(night, "3,90! 24,76! 21,92 10,95") + strokes(night, "14,94 14,102 12,112", 1.6))
        + strokes(night, "-6,109 0,108 6,109", 2),
    ) + embers(
        0, 88, 12, 7, ICE
    )
    yield plate(
        night, facets("| 0,20 14,26 18,48 28,68 0,66"), marks=line("M-6 24V64M6 24V64", BRIGHT_GOLD, 1.4)
    ) + pole(BRIGHT_GOLD, "-46,50 46,50", 2.6) + mirrored(beads(IVORY, "44,54 44,92", 2.2, 7)) + sparkle(
        0, 54, 13
    ) + pole(
        GOLD, "-92,160 -50,196 40,190 94,140", 4
    ) + motes(
        ICE, 22
    )

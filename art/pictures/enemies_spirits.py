"""Things that have come alive: roots, stones, tools, smoke."""
import random

from bestiary.card import domain_boss, enemy
from bestiary.dress import ogre_face, robe, sleeve
from bestiary.parts import (
    FIRE,
    GHOST_FIRE,
    MAW,
    TONGUE,
    beads,
    blaze,
    boulder,
    crest,
    curls,
    embers,
    eye,
    eyes,
    hand,
    mane,
    motes,
    plate,
    pole,
    ripples,
    shadow,
    streamer,
)
from bestiary.shapes import bricks, brocade, chip, course, egg, facets, form, patch, pelt, scales, spots, strokes
from studio import flora, landmarks, props
from studio.paint import cord, fine, orb, rays, sparkle, tassel
from studio.palette import (
    AMBER,
    AZURE,
    BONE,
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    GOLD,
    ICE,
    INK,
    IRON,
    IVORY,
    JADE,
    LEAF,
    PALE_GOLD,
    STEEL,
    STONE,
    VERMILION,
    WHITE,
    WOOD,
    darker,
    lighter,
    mix,
)
from studio.svg import faded, fill, glow, line, mirrored, oval, place, spiral


@enemy(2, "ginseng")
def ginseng():
    root = "#e8c890"
    yield shadow() + curls("#f0dcc0", "56,248 72,244 90,232", 9, 3) + strokes(
        "#a88048",
        "-52,246 -70,246 -80,256;74,200 88,196 96,206;-72,118 -80,104 -76,92;70,160 84,170 82,184;-20,210 -8,228 -14,242",
        2,
        1,
    )
    yield "".join(place(props.leaf(LEAF, 52, 15), 4, 74, 1, turn) for turn in (-76, 84, -38, 46)) + pole(
        LEAF, "2,80 4,56 12,34", 2.4
    ) + beads("#d82828", "2,36 6,24 18,24 22,36 12,35", 5.5, 7)
    rings = strokes(
        "#906838",
        "-22,84 0,80 22,85;-18,91 0,88 18,92;4,176 18,176 30,168;-44,206 -34,206 -26,214;30,204 36,208 36,218;44,136 48,140 46,148",
        1.4,
    )
    yield form(
        root,
        "0,104,66 0,150,64 4,184,46",
        "-6,184,32 -40,204,22 -36,234,12 -56,247,4",
        "12,186,30 36,216,20 60,210,11 76,198,3",
        "-24,150,20 -58,148,13 -72,118,4",
        "26,142,20 56,138,13 72,162,4",
        marks=rings,
    )
    yield form(IVORY, "-28,122! 0,126 28,122~ 26,160! 34,196! 4,178~ -24,150", marks=pelt(STONE)) + chip(
        MAW, egg(-2, 137, 6, 7)
    ) + eyes(-2, 107, 14, 8.5, WOOD, "round")
    yield place(mirrored(chip(WHITE, "5,94,5 20,92,8 36,108,0", "2,126,6 16,128,9 32,144,0")), -2) + form(
        "#e89878", egg(-2, 119, 7, 6)
    ) + place(props.droplet(ICE), 42, 92, 0.16)


@enemy(2, "boss")
def stone_giant():
    stone, moss = "#88847c", "#5c8848"

    def mossy(along):
        return mane(moss, along, 11, 9, 11, to="#a8c868") + pole(moss, along, 4)

    yield shadow() + place(flora.pine(random.Random(4), JADE, INK, False), 58, 72, 0.66)
    yield mirrored(
        boulder(darker(stone, 0.3), "12,192 40,184 58,210 48,236 20,232")
        + boulder(darker(stone, 0.15), "20,228 50,226 68,252 62,266 14,266 12,246")
    )
    yield boulder(darker(stone, 0.25), "-30,166 32,164 38,196 4,218 -36,198") + boulder(
        stone, "-58,88 -24,60 22,58 60,84 60,142 30,186 -28,188 -58,146"
    )
    yield boulder(darker(stone, 0.2), "60,110 92,112 100,160 84,176 66,164") + boulder(
        stone, "36,76 58,60 88,68 103,98 90,126 62,130 44,112"
    )
    yield boulder(darker(stone, 0.2), "-58,124 -88,118 -103,150 -92,182 -68,172") + boulder(
        stone, "-36,94 -52,66 -66,74 -82,60 -102,104 -88,136 -54,138"
    )
    for x, y in ((76, 190), (-72, 208)):
        knuckles = "".join(
            boulder(lighter(stone, 0.1), f"{k - 8},12 {k + 6},10 {k + 8},30 {k},38 {k - 8},32") for k in (-16, 0, 16)
        )
        yield place(boulder(stone, "-26,-14 -8,-32 18,-28 28,-4 24,22 -24,22") + knuckles, x, y, turn=x / 9)
    yield mossy("92,76 62,68 42,80") + mossy("-44,88 -66,80 -92,88") + mossy("50,232 34,232 20,232")
    veins = "M0 156L-20 146-28 154-46 142M0 156L22 146 30 154 48 144M0 156L-10 178-4 188-12 204M0 156L18 174 28 176"
    yield line(veins, INK, 5, 0.7) + line(veins, "#ffc050", 2) + glow(0, 156, 56, "#ffb030", 0.9) + place(
        props.crystal("#f8a828", 26, 40), 0, 156, 0.56
    )
    head = boulder(lighter(stone, 0.1), "-30,-26 -22,-50 -10,-38 4,-56 16,-38 26,-44 33,-22 28,20 -28,20") + mossy(
        "28,-30 0,-36 -26,-32"
    )
    head += (
        patch("#201818", facets("-26,-14 0,-6 26,-14 22,4 -22,4"), facets("-22,9 22,9 20,28 -20,28"))
        + glow(0, 20, 20, AMBER, 1)
        + embers(0, -3, 13, 8, "#ffb830")
    )
    head += mirrored(boulder(stone, "0,-14 32,-28 35,-16 2,-5")) + boulder(
        stone, "-33,10 -22,6 -15,22 -6,17 0,23 6,17 15,22 22,6 33,10 26,38 0,44 -26,38"
    )
    yield place(head, -3, 90, 1.06, -6) + motes(AMBER)


@enemy(4, "blade")
def flying_sword():
    yield strokes("#c8f0e8", "-96,230 -30,140 10,40;-60,266 30,180 80,90;-90,170 -60,130 -40,76", 4, 0.6)
    rust = patch("#905030", egg(14, 60, 12, 20), egg(-16, 116, 10, 14), opacity=0.7, blur=2)
    steel = form(
        "#c0ccd4",
        facets("-22,10 22,10 22,50 12,58 22,64 20,104 14,108 20,114 18,144 0,178 -18,144 -20,92 -9,84 -21,76"),
        marks=patch(IRON, facets("0,0 30,0 30,180 0,180"), opacity=0.45)
        + rust
        + line("M0 30v10h-6v10h12v10h-6v12M-6 82h12l-12 14h12M0 102v28", "#48e0c0", 2),
    )
    hilt = (
        streamer(CINNABAR, "0,-72 -24,-74 -44,-52 -66,-52 -78,-22", 10)
        + streamer(VERMILION, "0,-72 -20,-60 -34,-34 -58,-20", 8)
        + form("#48302c", "0,-64,14 0,-16,16", marks=scales(BONE, 0.6))
        + cord(oval(0, -72, 9), BRONZE, 5)
    )
    guard = plate(BRONZE, "| 0,-28! 20,-18 40,-18 56,-36! 56,-4 36,14 20,18 0,34!", marks=brocade(INK, 1))
    yield place(steel + hilt + guard + eye(0, 0, 24, "#e03828", slit=True, turn=-6), 14, 100, 1, 22) + motes(GHOST_FIRE)


@enemy(4, "banner")
def soul_banner():
    cloth = "#e8e2d0"
    yield pole("#48342c", "-6,270 0,140 0,26", 5) + mirrored(streamer(cloth, "62,54 76,92 66,130 86,170 78,206", 10))
    folds = strokes("#787068", "-38,60 -42,130 -32,200;36,60 42,130 40,196;-12,170 -4,204 -6,232", 3, 0.5) + line(
        "M-16 64h32M0 58v22M-12 72l12 8 12-8M-14 184h28l-24 12h24l-18 14", CINNABAR, 2.6
    )
    yield form(
        cloth,
        "-50,50! 50,50! 46,110 58,170 56,230! 42,204! 36,256! 20,220! 6,246! -4,222! -24,258! -28,208! -46,232! -44,170 -54,110",
        to="#90a89c",
        marks=folds + glow(0, 116, 44, "#486860", 0.5),
    )
    yield mirrored(
        patch("#182428", "6,100! 20,92 36,108! 30,120 14,116")
        + strokes("#182428", "22,116 24,130 22,148", 3)
        + glow(19, 107, 14, GHOST_FIRE, 1)
        + patch(WHITE, egg(19, 107, 3))
    ) + patch("#182428", "| 0,128 10,134 13,160 6,172! 0,166")
    yield form("#384850", "| 0,22! 20,38 50,44 68,36! 60,56! 0,54", marks=brocade(BRIGHT_GOLD, 1)) + mirrored(
        place(landmarks.bell(), 62, 68, 0.2)
    ) + blaze(-72, 240, 36, GHOST_FIRE, core=WHITE) + blaze(80, 128, 26, GHOST_FIRE, core=WHITE)


@enemy(6, "whirl", "#fff8e0")
def sand_wraith():
    sand = "#b87c3c"
    yield shadow(258, 50) + patch(
        darker(sand, 0.3), "10,256,6 -14,214,40 8,166,74 0,130,96 -2,104,100", opacity=0.85, blur=4
    )
    for index, (x, y) in enumerate(course("10,254 -14,214 8,166 0,116 -4,50", 7)):
        r, sway = 8 + index * 2.7, index * 7 % 5 * 3 - 6
        gust = f"{sway - r},-9 {-r * .6},4 {r * .1},9 {r * .7},3 {r + sway},-10"
        tint = mix(sand, "#fff0c0", index * 3 % 5 / 5)
        yield place(place(strokes(darker(sand), gust, 7, 0.5), 0, 1.5) + strokes(tint, gust, 7, 0.95), x, y, turn=-9)
    for arm in ("-40,150,14 -70,166,12 -84,144,7", "40,140,14 70,160,12 84,140,7"):
        yield form("#d8a860", arm, marks=pelt(sand, 70), edge=0.6)
    yield hand(-84, 144, 12, "#d8a860", -6, True) + hand(84, 140, 12, "#d8a860", 6)
    yield place(
        fill(oval(0, 0, 80), darker(sand, 0.3)) + line(spiral(0, 0, 82, 4), "#f0d090", 6), -5, 42, turn=-9, squash=0.16
    )
    yield patch("#301828", "| 0,88 48,78! 38,114 0,120", blur=3) + eyes(
        0, 100, 20, 15, "#38c8c0", "sly", white=PALE_GOLD
    )
    veil = "-42,114! 0,113 42,112! 38,146 24,170 30,196! -4,176 -30,150"
    yield streamer("#b83868", "42,114 66,96 80,108 98,84", 12) + faded(
        form(
            "#b83868",
            veil,
            to="#e888a0",
            marks=brocade(PALE_GOLD, 1)
            + strokes(MAW, "-22,118 -14,150 10,178;16,118 18,148 22,180;-2,118 2,146 14,172", 2, 0.5),
        ),
        0.85,
    )
    yield beads(BRIGHT_GOLD, "-42,115 0,118 42,113", 2.4, 13) + beads(BRIGHT_GOLD, "-36,70 0,80 36,66", 1.8, 13) + orb(
        0, 82, 5, "#38c8c0"
    ) + motes(WOOD, 40, 1)


@enemy(7, "kiln")
def kiln():
    brick = "#a86848"
    yield shadow() + blaze(22, 50, 52, turn=10) + form(
        darker(brick, 0.2), facets("6,90 10,52 6,52 6,44 38,44 38,52 34,52 40,96"), marks=bricks(INK, 1)
    )
    yield mirrored(
        boulder("#685048", "18,212 52,208 54,240 66,260 18,260")
        + boulder("#685048", "56,130 80,128 96,168 72,178")
        + boulder("#786058", "68,176 90,166 102,192 90,212 68,204")
    )
    yield form(
        brick,
        "| 0,68 40,82 64,130 72,216! 0,228",
        marks=bricks("#48241c", 2)
        + glow(0, 180, 70, "#ffa030", 0.7)
        + line("M-50 100l12 12-4 10M56 140l-8 12 6 10", "#ffc050", 2),
    )
    yield plate(
        "#481410",
        "| 0,142 30,150 44,176 44,208! 0,212",
        trim="#584848",
        marks=blaze(-20, 214, 50) + blaze(22, 214, 52) + blaze(0, 216, 68),
    ) + crest(BONE, "34,156 0,144 -34,156", 15, 11, 6)
    yield mirrored(
        patch("#281010", "6,120! 42,102! 40,124 22,130") + boulder("#685048", "4,110 42,90 48,102 6,121")
    ) + embers(0, 119, 25, 12, "#ffc040") + motes(FIRE)


@enemy(7, "smoke")
def smoke():
    grey = "#8c8494"
    yield place(props.cauldron(IRON, False), -4, 252, 0.5) + curls(
        darker(grey, 0.2), "-44,120 -46,72 0,50 46,66 50,116", 19, 9
    ) + form(grey, "10,56,30 34,30,16 22,14,8 6,20,0")
    yield form(
        grey,
        "0,110,76 14,160,56 36,196,32 6,216,18 -4,242,6",
        "-20,146,24 -54,172,15 -68,152,9",
        "30,144,24 66,158,15 74,134,9",
        marks=strokes(BONE, "-6,150 14,180 28,198 6,212;26,140 40,176 44,198", 2.4, 0.5) + glow(0, 236, 50, FIRE),
    )
    yield "".join(
        chip(
            lighter(grey),
            f"-68,152,6 {-70 + d},130,4 {-64 + d * 1.4},106,0",
            f"74,134,6 {74 + d},112,4 {66 + d * 1.4},90,0",
        )
        for d in (-14, -3, 8)
    )
    grin = form(
        "#301820",
        "-27,112! 0,122 29,108! 18,132 -2,138 -18,130",
        marks=glow(0, 138, 22, FIRE, 1) + crest(IVORY, "26,111 0,121 -24,114", 8, 6, 8),
    )
    yield form("#c0b8c0", "| 0,62 28,70 38,100 26,134 0,152!") + eyes(
        0, 98, 17, 12, "#f88828", "sly", white="#402028"
    ) + grin + strokes(INK, "-32,84 -20,82 -6,92;6,88 20,76 32,78;-3,110 0,113 4,110", 2.2) + motes(FIRE)


@enemy(8, "lantern")
def lantern():
    paper = "#e8c080"
    yield pole("#48342c", "104,14 40,14 -2,28", 4) + pole(INK, "0,28 2,48", 1.5) + glow(0, 120, 110, "#58b0f0", 0.6)
    ribs = strokes("#905828", ";".join(f"-66,{y} 0,{y + 9} 66,{y}" for y in range(-60, 66, 11)), 1.2, 0.6)
    lamp = (
        place(tassel(CINNABAR), 0, 70, 2.6)
        + form("#302830", facets("-28,-76 28,-76 28,76 -28,76"))
        + form(
            paper,
            "| 0,-64 40,-58 62,-10 58,36 36,64 0,68",
            marks=glow(0, 0, 60, IVORY) + ribs + patch(CINNABAR, egg(0, -72, 70, 22), egg(0, 76, 70, 20), opacity=0.85),
        )
    )
    lamp += form(
        "#142040",
        facets("-54,4 -38,18 -28,8 -14,22 0,10 14,22 28,8 38,16 56,0 42,40 30,34 18,50 0,42 -18,50 -30,36 -42,42"),
        marks=blaze(0, 56, 60, "#48a8f8", core=WHITE),
    )
    lamp += (
        form(
            TONGUE,
            "0,40,22 -14,66,26 -40,88,21 -34,118,14 -54,130,2",
            marks=strokes(MAW, "0,42 -16,68 -38,88 -36,112", 1.6),
        )
        + eye(-20, -22, 22, "#3898e8", "round", flip=True)
        + eye(30, -16, 12, "#3898e8", "sly")
    )
    yield place(lamp, 4, 120, 1, -7) + "".join(
        blaze(x, y, 40, "#48a8f8", core=WHITE) for x, y in ((-78, 84), (78, 226))
    )


@domain_boss("maple", "#ffc070", zoom=1.14)
def leaf_sweeper():
    blue = "#586878"
    rng = random.Random(2)

    def leaves(along):
        return "".join(
            place(
                props.maple_leaf(rng.choice((VERMILION, AMBER, CINNABAR))),
                x + rng.uniform(-5, 5),
                y + rng.uniform(-5, 5),
                rng.uniform(0.3, 0.5),
                rng.uniform(0, 360),
            )
            for x, y in course(along, 4)
        )

    yield place(landmarks.sigil(80, PALE_GOLD), 0, 96) + leaves("-90,200 -40,262 40,260 92,210") + robe(
        blue, BONE, CINNABAR, brocade(BONE), "| 0,150 26,152 42,200 66,244! 44,236! 32,256! 14,240! 0,256!"
    )
    yield sleeve(blue, BONE, -72, 128, drop=70) + sleeve(blue, BONE, 62, 156, drop=60) + pole(
        WOOD, "84,40 54,212", 4
    ) + form(
        "#c8a058",
        "48,204! 62,206! 80,268~ 16,258!",
        marks=strokes(WOOD, "52,210 40,236 30,260;55,210 52,240 48,264;58,210 64,240 66,266"),
    ) + leaves(
        "66,150 66,158"
    )
    yield leaves("-22,112 -36,84 -20,58 20,58 36,84 22,112") + form(
        "#301818", egg(0, 90, 25, 29), marks=glow(0, 110, 26, FIRE)
    ) + embers(0, 90, 12, 9, "#ffc040") + leaves("-14,116 0,130 14,116") + form(
        "#283038", "| 0,28! 16,36! 20,56 32,70! 0,66"
    ) + orb(
        0, 54, 6, IVORY
    ) + pole(
        BRIGHT_GOLD, "-30,46 32,42", 2.4
    ) + leaves(
        "-76,124 -84,84 -66,44"
    )


@domain_boss("forge", "#80c0e8")
def sword_embryo():
    iron = "#485058"
    yield "".join(
        place(place(fine(props.sword(metal=ICE, knot=None)), 0, -62, 0.6), 0, 104, 1, turn)
        for turn in range(-72, 73, 24)
    ) + ripples(256, AZURE)
    yield mirrored(boulder(iron, "6,180 32,176 44,216 34,262 16,222")) + boulder(
        iron, "-22,156 22,156 28,184 0,202 -28,184"
    ) + boulder(iron, "-46,108 0,100 46,108 32,150 0,172 -32,150")
    blade = form(
        STEEL,
        facets("54,160 76,150 96,210 92,268 66,218"),
        marks=glow(64, 156, 54, "#ff7020", 1) + line("M66 158L82 214 92 266", WHITE, 1.2),
    )
    seams = "M0 108V128L-14 140-10 156M0 128L18 136 28 126M0 172V190M22 190l8 24-4 20M-22 190l-8 24"
    yield mirrored(
        blade + boulder(iron, "46,122 66,120 78,156 54,166") + boulder(IRON, "30,104 56,94 86,74 74,116 48,132")
    ) + line(seams, FIRE, 6, 0.4) + line(seams, "#ffc860", 2) + glow(0, 130, 30, "#ffa030", 1) + sparkle(0, 130, 14)
    yield form(
        IRON,
        facets("| 0,20 9,56 26,44 25,92 0,118"),
        marks=patch(INK, facets("0,10 40,10 40,120 0,120"), opacity=0.3)
        + patch("#181418", facets("| 0,84 24,72 20,90 4,94 0,112"))
        + line("M0 30V80", "#ffc860", 1.6),
    ) + embers(0, 85, 12, 8, "#ff9830") + motes(FIRE, 20)


@domain_boss("grotto", "#ffd890", zoom=1.06)
def sand_idol():
    sand = "#d0a060"
    yield place(rays(130), 0, 110) + cord(oval(0, 76, 46), GOLD, 5)
    for turn, tone in ((24, 0.3), (48, 0.2), (72, 0.3), (96, 0.15), (118, 0.25)):
        stone = darker(sand, tone)
        yield mirrored(
            place(
                form(stone, "0,0,18 6,-42,13 0,-70,8", marks=line("M-10-62h20", JADE, 4))
                + hand(0, -70, 11, stone)
                + patch(CINNABAR, egg(0, -78, 2.6)),
                12,
                138,
                0.98,
                turn,
            )
        )
    cracks = line("M14 40l-6 22 8 10-4 14M-30 130l14 14-4 14 12 10M40 210l-10 12 6 14", "#583418", 1.3) + spots(
        WOOD, 0.6
    )
    yield place(props.lotus("#b88850"), 0, 256, 1.7, squash=0.6) + form(
        sand,
        "| 0,104 16,108 42,120 34,160 30,194 76,212 70,238 0,240",
        marks=cracks
        + strokes(WOOD, "-60,214 -20,222 20,238;60,214 30,216 0,226", 2)
        + patch("#a85038", "38,112,18 0,160,20 -34,196,20", opacity=0.8),
    )
    yield beads(JADE, "-22,114 0,138 22,114", 3.4, 9) + mirrored(
        form(sand, "38,128,20 44,170,15 10,170,10") + form(sand, "26,74,9 29,106,7")
    ) + mirrored(hand(6, 170, 11, sand, -8))
    yield form(
        sand, "| 0,48 22,54 27,82 18,108 0,115", marks=cracks + patch("#382014", facets("8,92 30,86 30,110 16,104"))
    ) + curls("#587078", "-25,66 -14,52 14,52 25,66", 7, 7) + curls("#587078", "-8,42 0,34 8,42", 7, 3)
    yield embers(0, 81, 12, 8, "#fff0a0") + mirrored(strokes("#583418", "22,70 10,72 3,78 4,92", 1.8)) + strokes(
        "#583418", "-8,103 0,100 8,103;-5,93 0,95 5,93", 2
    ) + orb(0, 68, 3, VERMILION) + strokes(
        PALE_GOLD, "22,100 24,140 24,200;-72,170 -73,220 -72,276;64,180 65,230 64,280", 4, 0.6
    )


@domain_boss("furnace", "#ff8838")
def furnace_demon():
    skin = "#d84020"
    yield shadow(264) + blaze(0, 190, 190) + blaze(-20, 80, 60, turn=-30) + blaze(20, 80, 60, turn=30) + blaze(
        0, 72, 72
    )
    yield form(
        skin,
        "| 0,100 20,106 48,118 38,152 22,196 0,200",
        to="#ffc040",
        marks=mirrored(strokes("#ffe080", "0,124 4,142 20,146 36,136;2,158 10,160 20,156", 2.4)),
    )
    yield mirrored(form(skin, "42,124,28 72,146,22 82,116,15") + hand(82, 116, 13, skin, 8)) + glow(
        -80, 74, 30, PALE_GOLD
    ) + orb(-80, 74, 11, BRIGHT_GOLD) + blaze(82, 88, 40, "#a858e0", core=WHITE)
    yield place(
        mirrored(form("#382428", "14,-28,14 36,-40,10 38,-66,0")) + ogre_face(skin, "#ffe040", "#ffd860"), 0, 84, 0.95
    ) + place(fine(props.cauldron("#586858", False)), 0, 202, 1.6) + glow(0, 224, 28, "#ffb040") + motes(FIRE, 24)

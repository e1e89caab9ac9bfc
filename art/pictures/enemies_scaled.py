"""Serpents, dragons and the creatures of the water."""
from bestiary.card import domain_boss, enemy
from bestiary.parts import (
    MAW,
    TONGUE,
    beads,
    boulder,
    coil,
    crest,
    curls,
    dragon_head,
    eye,
    eyes,
    fist,
    lightning,
    motes,
    nose,
    plate,
    pole,
    ripples,
    shadow,
    streamer,
    surf,
    talon,
    wing,
)
from bestiary.shapes import chip, egg, facets, form, patch, scales, shape, spots, strokes
from studio import buildings, props
from studio.paint import cloud, orb, sparkle, tassel
from studio.palette import (
    AMBER,
    BONE,
    BRIGHT_GOLD,
    DEEP_JADE,
    ICE,
    INK,
    IVORY,
    JADE,
    PALE_GOLD,
    PALE_JADE,
    ROSE,
    VERMILION,
    WHITE,
    darker,
)
from studio.svg import clipped, glow, line, mirrored, place, spiral


def clam(colour):
    """The upper and lower halves of an open shell."""
    ribs = mirrored(
        strokes(
            darker(colour), "4,190 12,120 14,50;8,190 34,126 44,62;12,190 54,140 72,88;14,192 60,166 90,128", 2.4, 0.6
        )
    )
    upper = plate(
        colour,
        "| 0,44 14,54! 32,50 44,66! 62,68 70,90! 86,100 86,128! 92,148 60,196 0,204",
        trim=BONE,
        marks=ribs + glow(0, 140, 76, darker(colour, 0.75), 1),
    )
    flutes = mirrored(strokes(darker(BONE), "12,190 10,214 4,238;38,186 30,214 14,238;64,178 50,208 24,234", 3))
    return upper, plate(
        BONE, "| 0,180 13,192! 27,178 39,188! 54,172 65,180! 86,164! 68,212 30,236 0,240", trim=colour, marks=flutes
    )


@enemy(3, "serpent")
def serpent():
    ink, belly = "#2c3844", "#c8c490"
    yield ripples(246, "#284848") + coil(ink, belly, "50,226,26 84,200,18 78,166,10 90,140,1", -1) + coil(
        ink, belly, "-56,216,28 -60,236,34 0,248,38 60,236,34 56,214,28", -1
    )
    yield coil(ink, belly, "-42,196,26 -40,212,32 6,220,34 46,206,32 40,190,26", -1) + coil(
        ink, belly, "4,196,34 -26,176,34 -6,146,33 40,116,32 40,76,30 4,68,30"
    )
    head = (
        patch(MAW, "-42,0! 12,0! 6,22! -30,32! -20,14")
        + form(belly, "-34,32,5 -8,24,11 14,10,18")
        + chip(IVORY, "-36,2,6 -38,14,4 -32,25,0", "-24,4,5 -25,13,3 -21,20,0")
    )
    head += form(
        "#384858", "-48,-4 -34,-16 -10,-25 16,-22 28,-2 16,12 -6,4 -40,4", marks=scales("#7890a0", 0.55)
    ) + eye(-8, -10, 11, "#f8d020", slit=True, white="#f8e070")
    yield place(
        head + strokes(TONGUE, "-4,14 -30,20 -48,16 -64,24;-50,17 -58,12 -66,12", 3, 1) + patch(INK, egg(-39, -7, 2)),
        -8,
        82,
        1.2,
        -8,
    )


@enemy(3, "toad")
def toad():
    jade = "#50a878"
    yield ripples(250, "#284848") + form(
        "#3c7848", "-94,244 -50,222 50,222 94,244 50,268 14,268! 4,252! -6,269! -56,266"
    )
    yield mirrored(
        form(
            darker(jade, 0.1),
            "66,190,42 60,228,28",
            "60,236,14 88,240,5",
            "60,238,12 78,250,5",
            marks=spots(DEEP_JADE, 1.2),
        )
    )
    warts = mirrored(beads("#d8d068", "46,112 58,140 60,168", 3.2, 5) + glow(40, 128, 14, ROSE))
    yield form(
        jade,
        "| 0,88 36,92 58,124 66,180 48,232 0,244",
        egg(32, 90, 21),
        egg(-32, 90, 21),
        marks=patch("#f0ecc0", "| 0,134 44,126 46,190 30,240 0,250") + warts,
    )
    yield eyes(0, 90, 32, 15, "#e8a020", "calm", white=PALE_GOLD) + strokes(
        INK, "-52,120 -30,132 0,135 30,132 52,120", 3, 1
    ) + mirrored(patch(INK, egg(7, 112, 2)))
    yield glow(0, 190, 62, WHITE, 1) + orb(0, 190, 30, "#ecf0f8") + mirrored(
        form(jade, "52,160,22 46,194,16 28,200,12", "28,198,7 16,186,6", "28,200,7 12,200,6", "28,202,7 18,213,6")
    ) + sparkle(-12, 174, 12) + place(props.lotus(), 0, 72, 0.42)


@enemy(3, "boss", "#78c8b0")
def flood_dragon():
    ink, belly, fin = "#28343c", "#98b098", "#2c8880"
    yield coil(ink, belly, "-70,260,30 -80,206,26 -64,172,16 -80,140,2", fin=fin) + ripples(254, "#1c4850")
    yield coil(ink, belly, "30,276,48 -14,222,48 16,176,46 60,136,42 58,88,38 22,76,36", fin=fin) + form(
        ink, "12,180,24 -20,188,16 -40,170,12", marks=scales(JADE, 0.5)
    ) + talon(-40, 170, 1.2, ink, 110)
    yield place(dragon_head("#34444c", fin, "#f8c820", 1), -4, 92, 1.25, -8) + surf(254, "#2c6870") + motes(PALE_JADE)


@enemy(10, "boss")
def ice_dragon():
    white, belly, fin = "#dce8f0", "#80b8d8", "#4888d8"
    yield coil(white, belly, "-62,206,30 0,178,30 62,150,30", fin=fin) + coil(
        white, belly, "40,262,22 78,240,16 84,206,8 70,184,1", -1, fin
    )
    yield boulder("#3070b0", "-34,284 -30,40 -4,-4 28,30 36,284") + "".join(
        place(props.crystal(ICE, 14, 46), x, 262, 0.9, x / 3) for x in (-78, 62, -50)
    )
    yield coil(white, belly, "-60,204,30 -58,228,32 0,248,32 44,258,24", -1, fin) + coil(
        white, belly, "-40,150,26 0,174,34 58,160,36 70,116,34 52,80,32 20,76,32", fin=fin
    ) + talon(-34, 150, 1.2, white, 70)
    yield place(dragon_head(white, fin, "#2868e0", 0), -4, 88, 1.22, -10) + glow(-76, 126, 36, WHITE) + place(
        props.snowflake(), -78, 128, 0.3
    ) + motes(WHITE, 20)


@domain_boss("storm_pool", "#c8a8ff")
def winged_dragon():
    violet, belly = "#6840b0", "#f0d890"
    yield mirrored(place(wing("#483088", "#e0c8ff", violet), 24, 140, 1.3, -4)) + coil(
        violet,
        belly,
        "-84,200,2 -64,244,16 -10,258,28 44,232,36 20,190,42 4,160,44 34,122,38 22,90,34",
        fin=BRIGHT_GOLD,
    )
    yield form(violet, "-6,170,20 -34,190,14 -52,180,11") + talon(-52, 180, 1.1, violet, 80) + form(
        violet, "24,168,20 54,180,14 66,196,11"
    ) + talon(66, 196, 1.1, violet, -20)
    yield place(dragon_head(violet, "#f0e0b8", "#f8d830", 2, BRIGHT_GOLD), 8, 94, 1.15, -6) + glow(
        -38, 118, 40, WHITE, 0.9
    ) + orb(-38, 118, 13, "#b8e0ff")
    yield lightning("-48,112 -68,98 -66,86 -94,66;-50,124 -72,134 -70,146 -98,160", width=1.7)


@domain_boss("mirage", "#ffe0e8")
def mirage_king():
    upper, lower = clam("#9870b8")
    yield place(upper, 14, 62, 0.92) + coil(
        "#48a098", "#f8e0c0", "20,250,46 48,200,42 56,156,38 30,128,34", fin=ROSE
    ) + place(lower, 10, 40)
    yield patch(WHITE, "-30,152,6 -72,132,18 -76,96,26 -40,70,34", opacity=0.8, blur=3) + glow(-30, 40, 70, PALE_GOLD)
    style = buildings.Style(roof="#8880c8")
    yield place(buildings.pagoda(style), -70, 68, 0.45) + place(buildings.hall(style), -24, 64, 0.66) + place(
        cloud(), -60, 74, 0.6
    ) + place(cloud(), -14, 70, 0.5, flip=True)
    yield place(dragon_head("#48a098", ROSE, AMBER, 2, "#f08068"), 18, 134, 1.12, 4) + beads(
        IVORY, "-50,222 0,234 60,224", 5, 7
    ) + surf(274, "#4890b0")


@enemy(11, "clam")
def clam_strongman():
    skin = "#d08868"
    upper, lower = clam("#5878c0")
    yield shadow() + mirrored(form(skin, "26,200,34 48,226,26 42,252,17 58,258,14")) + place(upper, 0, 16, 0.84)
    yield form(skin, egg(0, 134, 34, 38)) + eyes(0, 124, 15, 9, "#206888") + mirrored(
        strokes(INK, "3,119 16,110 32,108", 6, 1) + strokes(INK, "2,141 16,142 28,154", 6, 1)
    ) + nose(0, 136, 7, "#c07050") + strokes(MAW, "-9,152 0,149 9,152", 2.4) + orb(0, 92, 11, IVORY)
    yield place(lower, 0, 20, 0.84) + mirrored(
        form(skin, "56,172,24 74,166,32 88,158,22 84,124,18", marks=strokes(MAW, "66,158 76,156 82,162"))
        + form(BRIGHT_GOLD, facets("72,126 95,123 97,135 73,138"))
        + fist(82, 112, 15, skin, 80)
    )
    yield pole(IVORY, "-46,204 0,218 46,204", 6) + place(tassel(VERMILION), 0, 218, 1.4)


@enemy(11, "jelly")
def jelly():
    for index, x in enumerate(range(-54, 55, 18)):
        sway = 12 if index % 2 else -10
        yield strokes("#b8f0ff", f"{x},140 {x * 1.1 + sway},180 {x * 1.2 - sway},220 {x * 1.5 + sway},270", 2.6)
    yield glow(0, 110, 110, "#f0b0f0", 0.6) + mirrored(
        streamer("#e898d8", "26,146 40,174 26,200 46,226 38,254", 13)
        + streamer("#b8a0f0", "8,146 14,180 4,210 16,244 8,272", 12)
    )
    lamp = (
        glow(0, 84, 56, "#fff0b0", 1)
        + place(buildings.pavilion(buildings.Style()), 0, 106, 0.8)
        + place(cloud(), 2, 108, 0.5)
        + strokes(WHITE, "-58,104 -48,68 -20,48", 6)
    )
    yield curls("#e8b0e8", "-66,138 0,154 66,138", 9, 11) + form(
        "#88b0f0", "| 0,38 44,52 68,96 72,136! 40,146 0,150", to="#e0b8f0", marks=lamp
    )
    yield eyes(0, 129, 24, 11, "#8838b8", "sly") + strokes(MAW, "-6,138 0,142 7,137", 2) + motes("#b8f0ff", 20)


@enemy(11, "boss")
def leviathan():
    blue = "#28548c"
    yield form(blue, "56,150,60 80,100,26 72,62,12", "72,64,12 54,46,20 36,44,0", "72,64,12 88,42,20 100,24,0") + place(
        wing("#3878b0", ICE), -34, 112, 0.9, 6, True
    )
    yield place(
        clipped(
            buildings.boat(buildings.Style()),
            shape(facets("-70,20 -70,-90 -8,-70 2,-52 12,-58 20,-30 34,-14 26,-6 38,20")),
        ),
        -4,
        82,
        1.05,
        -14,
    )
    pleats = patch("#c8dce0", "-104,150! 0,160 90,170! 60,250 -80,250") + strokes(
        "#587898", "-76,204 -20,226 50,206;-60,218 -10,236 50,218;10,190 44,190 76,176;0,208 40,200 70,188", 1.6
    )
    yield form(
        blue,
        "-94,122 -70,90 -10,80 50,100 86,146 66,204 0,236 -64,222 -88,180",
        marks=scales("#5890c0", 1.1) + pleats + line(spiral(44, 126, 12) + spiral(-40, 104, 9), "#90f0f0", 2),
    )
    throat = (
        glow(-30, 176, 50, "#140818", 1)
        + patch(TONGUE, egg(-46, 206, 40, 16))
        + crest(IVORY, "14,156 -40,138 -92,134", 19, 11, 10)
        + crest(IVORY, "-82,196 -44,204 -10,190 14,162", 17, 10, 10)
    )
    yield form(MAW, "-94,134! -40,138 18,156! -8,190 -44,205 -82,196! -78,164", marks=throat) + eye(
        14, 128, 14, "#f8c838", white=PALE_GOLD
    )
    yield place(wing("#3878b0", ICE), 44, 176, 0.86, 58) + strokes(
        PALE_GOLD, "-80,124 -98,104 -88,66;-40,128 -10,110 0,96", 2.4
    ) + surf(256, "#2c6ca0")

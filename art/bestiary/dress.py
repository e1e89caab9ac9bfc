"""Dress and bodies for enemies that stand upright: the neck is at (0, 114) and the feet at 258."""
from bestiary.parts import claws, eyes, jaws, plate, pole
from bestiary.shapes import brocade, chip, egg, form, patch, strokes, thread
from studio import props
from studio.paint import orb, tassel
from studio.palette import BRIGHT_GOLD, CINNABAR, INK, IVORY, PALE_JADE, STEEL, VERMILION, WHITE, darker, lighter
from studio.svg import line, mirrored, place, spiral


def robe(colour, trim, sash, marks="", hem="| 0,150 26,152 38,200 60,256! 30,262 0,258"):
    """A cross-collared gown without its sleeves."""
    folds = strokes(
        darker(colour, 0.6),
        "-12,176 -20,220 -32,260;10,176 16,220 26,260;-2,186 -3,226 -6,258;22,186 32,226 46,256",
        2,
        0.5,
    )
    collar = "".join(
        line(thread("-14,112 -4,130 6,138;14,112 0,136 -28,164"), paint, width)
        for paint, width in ((darker(trim, 0.7), 8.6), (trim, 7))
    )
    return (
        plate(colour, hem, trim=trim, marks=marks + folds)
        + form(
            colour,
            "| 0,114 14,112 34,122 30,146 25,170! 0,172",
            marks=marks + patch(IVORY, "-12,110! 12,110! 0,134!") + collar,
        )
        + mirrored(chip(sash, "1,170! 7,170! 10,200 17,230! 8,226! 4,200"))
        + place(tassel(trim), 0, 186)
        + orb(0, 183, 4.5, PALE_JADE)
        + form(sash, "| 0,160 27,158! 27,172! 0,175", marks=line("M-28 166Q0 170 28 166", BRIGHT_GOLD, 1.4))
    )


def sleeve(colour, trim, x, y, marks="", drop=46):
    """A hanging sleeve from the shoulder on the side of x to a wrist at (x, y)."""
    reach = abs(x)
    elbow = max(reach * 0.7 + 16, 48)
    cuff = line(f"M{reach + 2} {y - 14}Q{reach + 2} {y + 20} {reach + 8} {y + drop + 4}", trim, 11)
    folds = strokes(darker(colour, 0.6), f"34,134 {elbow - 6},160 {elbow - 4},{y + drop - 8}", 1.8, 0.5)
    if reach < 40:
        cloth = f"24,118! 42,124 58,160 56,{y + drop - 6} {reach + 6},{y + drop}! {reach},{y - 8}! 30,{y - 14}!"
    else:
        cloth = f"22,118! 38,119 {elbow - 6},{(y + 126) / 2} {reach},{y - 8}! {reach + 8},{y + drop}! 44,{max(y + drop, 176)} 27,152"
    return place(form(colour, cloth, marks=marks + folds + cuff), flip=x < 0)


def armour(metal, cloth, trim=BRIGHT_GOLD):
    """A suit of scale from the shoulders down, without arms."""
    leg = form(cloth, "18,190,34 32,222,30") + plate(
        metal, "18,220! 46,218! 44,246 58,260! 20,261!", trim=trim, marks=""
    )
    return (
        mirrored(leg + plate(metal, "4,168! 34,164! 56,212! 14,224!", trim=trim))
        + plate(cloth, "| 0,170 13,170! 14,222! 0,236!", trim=trim, marks=brocade(trim, 1))
        + plate(metal, "| 0,112 20,108 42,118 38,148 30,172! 0,174", trim=trim)
        + form(cloth, "| 0,162 34,159! 34,174! 0,178")
        + mirrored(form(trim, egg(18, 139, 12), marks=line(spiral(18, 139, 8), darker(trim), 1)))
        + place(props.demon_mask(trim), 0, 170, 0.34)
    )


def pauldrons(metal, trim=BRIGHT_GOLD):
    lames = plate(metal, "34,124! 62,126 72,152! 44,152!", trim=trim) + plate(
        metal, "22,110! 46,104 62,112 74,104! 68,132! 38,134", trim=trim, marks=line(spiral(48, 120, 8), trim, 1.4)
    )
    return mirrored(lames)


def cape(colour):
    folds = mirrored(strokes(darker(colour, 0.7), "44,140 62,200 70,246;40,170 48,210 50,250", 4, 0.5))
    return form(colour, "| 0,108 44,116 76,180 98,246! 76,236! 68,256! 48,244! 30,258! 0,248", marks=folds)


def brute(skin, kilt):
    """A bare, muscled body in a striped kilt, without arms."""
    muscles = mirrored(
        strokes(darker(skin, 0.65), "0,126 2,142 18,147 34,138;2,158 10,160 17,156;6,122 18,118 30,121", 1.6)
    )
    stripes = mirrored(strokes(INK, "40,184 26,188 14,186;46,196 32,200 20,198;14,200 6,204 0,204", 3.6))
    return (
        mirrored(form(skin, "16,186,32 42,214,26 36,236,20 36,252,12 52,257,12") + claws(56, 259, 0.7, -50))
        + form(skin, "| 0,102 18,108 44,120 38,150 28,180! 0,182", marks=muscles)
        + form(kilt, "| 0,174 30,170! 50,204~ 0,222!", marks=stripes)
        + pole(CINNABAR, "-30,172 0,178 30,172", 6)
    )


def ogre_face(skin, iris, hair):
    """A scowling head about the origin, 76 tall."""
    creases = mirrored(strokes(darker(skin, 0.7), "9,6 18,13 21,26;3,-10 3,-16 5,-22;12,4 20,5 27,1", 1.5))
    return (
        form(skin, "| 0,-36 22,-31 30,-8 31,18 18,36 0,40", marks=creases)
        + eyes(0, -4, 14, 9, iris)
        + mirrored(chip(hair, "3,-7! 12,-17 22,-26! 22,-20! 36,-24! 26,-12 14,-9"))
        + jaws(0, 18, 30, 14)
        + form(skin, "| 0,-6 4,-2 10,10 6,14 0,15", edge=0.7)
    )


def trident(metal=STEEL, shaft="#483830"):
    """Upright, from the top of the card to the ground."""
    return (
        pole(shaft, "0,70 0,262")
        + form(
            metal, "0,74,6 0,46,6 0,34,9 0,14,0", "0,68,6 14,62,6 16,46,6 20,28,0", "0,68,6 -14,62,6 -16,46,6 -20,28,0"
        )
        + place(tassel(VERMILION), 0, 68, 1.3)
    )


def wisp(colour):
    """The tail that a ghost has for legs."""
    return form(
        colour,
        "0,170,56 4,206,44 -18,234,26 6,254,13 44,248,0",
        to=lighter(colour, 0.7),
        marks=strokes(WHITE, "-12,180 -8,210 -24,234;12,186 12,212 -10,236", 2, 0.5),
    )

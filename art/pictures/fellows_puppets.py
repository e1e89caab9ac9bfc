"""The fellows that were built: of wood, of bronze and of lacquer."""
from studio import moods, props
from studio.figure.body import Robe, band, hand, torso
from studio.figure.cel import cel, limb, points, silk, strokes, symmetric
from studio.figure.hair import bamboo_hat, phoenix_crown
from studio.figure.sitting import EARTH, HEAVEN, fellow, portrait
from studio.paint import cord, fine, flat, orb, texture
from studio.palette import (
    BRIGHT_GOLD,
    BRONZE,
    CINNABAR,
    INK,
    IVORY,
    IRON,
    LEAF,
    PALE_GOLD,
    PALE_JADE,
    STEEL,
    WOOD,
    darker,
)
from studio.svg import around, box, fill, glow, hoop, line, mirrored, oval, place, spiral, text


def gear(radius, colour, teeth=12):
    tooth = flat(box(-radius * 1.5 / teeth, -radius * (1 + 2 / teeth), radius * 3 / teeth, radius * 0.2, 2), colour)
    return (
        around(tooth, teeth)
        + around(cord(f"M0 0V{-radius * .9}", colour, radius / 14), 6)
        + flat(hoop(0, 0, radius, radius * 0.82), colour)
    )


def jointed(run, colour, joint, width=34):
    """A limb of straight pieces, with a ball at each point but the last."""
    spots = points(run)
    pieces = "".join(
        cel(limb(f"{a[0]} {a[1]} {b[0]} {b[1]}", width, width * 0.7, 8), colour, depth=7)
        for a, b in zip(spots, spots[1:])
    )
    return pieces + "".join(
        orb(x, y, width * 0.56, joint) + flat(oval(x, y, width * 0.14), darker(joint)) for x, y in spots[:-1]
    )


def lamp_eye(x, y, radius, colour):
    return flat(oval(x, y, radius * 1.35), INK) + glow(x, y, radius * 2.6, colour, 0.7) + orb(x, y, radius, colour)


def wooden_man(wood, light, mark):
    """Head and trunk, about the middle of the face."""
    grain = line(
        "M-44-70Q-54 0-40 80M-20-70q-6 30 0 44M46-70Q56 10 42 80" + spiral(38, 46, 9, 2), darker(wood, 0.35), 1.2, 0.7
    )
    skull = cel(
        "M-58-70H58L62 40Q56 84 0 88Q-56 84-62 40Z",
        wood,
        grain + line("M-24 88V52Q0 60 24 52V88", darker(wood, 0.7), 2.4),
        12,
    )
    face = mirrored(
        orb(64, 16, 12, darker(wood, 0.2))
        + lamp_eye(29, 8, 11, light)
        + flat(box(14, -20, 32, 7, 2), darker(wood, 0.5))
    ) + cel("M-5 10H5L10 40H-10Z", wood, depth=4)
    chest = cel("M-92 130H92L66 280H-66Z", wood, line("M-50 130L-40 280M50 130L40 280", darker(wood), 1.6) + mark, 16)
    waist = (
        place(gear(34, BRONZE), 0, 290)
        + cel("M-66 310H66L84 420H-84Z", wood)
        + cord("M-68 316Q0 330 68 316", "#d8c088", 9)
    )
    return cel(box(-20, 70, 40, 70), darker(wood, 0.2)) + waist + chest + skull + face


@fellow("mushiqi", moods.MORNING, "#c8d888", head=(240, 215), scale=1.15)
def mushiqi(_ground):
    wood = "#d4a868"
    scarf = silk("30 120 100 90 150 110 196 70", "#68985c", 30, 2) + cel(
        "M-46 100Q0 116 46 100L56 132Q0 170-56 132Z", "#68985c"
    )
    bow = (
        line("M-84-50L0 30L84-50", IVORY, 1.6)
        + cord("M-84-50Q0-124 84-50", "#70482c", 10)
        + cel(box(-14, -100, 28, 170, 5), WOOD)
        + cord("M0 30V-130", IVORY, 3)
        + flat("M0-160L10-126H-10Z", STEEL)
        + place(gear(18, BRONZE, 8), 0, 40)
    )
    arms = (
        jointed("104 150 150 250 110 316", wood, WOOD)
        + place(hand("grip", 0, 0, wood), 94, 326, turn=-40, flip=True)
        + jointed("-104 150 -110 290 -124 220", wood, WOOD)
        + place(bow, -118, 224, 1, -6)
    )
    hat = place(
        bamboo_hat("#dcc070")
        + cord("M0-140q2-14 10-20", LEAF, 3)
        + place(props.leaf(), 8, -156, 0.8, 60)
        + place(props.leaf(), 6, -154, 0.6, -50),
        0,
        2,
        0.95,
        6,
    )
    return wooden_man(wood, "#90e878", text(0, 216, "十七", 40, CINNABAR)) + scarf + arms + hat


@portrait("Art/PortraitPuppet", moods.FOG, "#d8c8a0", head=(240, 215))
def unknown_puppet(_ground):
    wood = "#b08860"
    strings = mirrored(line("M-104-200V150M-150-200V250", IVORY, 1.5))
    arms = mirrored(jointed("-104 150 -150 250 -140 380", wood, IRON))
    return (
        strings
        + wooden_man(wood, "#78d0f0", place(gear(36, BRIGHT_GOLD), 0, 204))
        + arms
        + place(fine(props.talisman()), 0, -56, 0.9, 4)
    )


@fellow("tongshan", moods.ASHEN, "#e0c078", EARTH, head=(240, 170), scale=1.1)
def tongshan(_ground):
    metal = "#b08c4c"
    patina = fill(box(-240, -40, 480, 540), texture(0.035, "#48a890", 2.2, 128, 3), 0.7)
    trunk = cel(
        symmetric("M0 20C-60 20-130 30-146 80C-150 180-110 250-96 300C-110 360-130 420-130 480C-80 480-40 480 0 480"),
        metal,
        patina
        + mirrored(
            cel(
                "M-4 70H-110Q-130 150-90 196L-4 176Z",
                "#c8a458",
                line("M-20 88H-96V160H-36V110H-76V140H-56", darker(metal, 0.5), 4),
                7,
            )
        )
        + line("M-120 220H120M-110 250H110M-60 320V480M0 320V480", darker(metal, 0.5), 3)
        + band("M-110 296H110", "#487868", 34),
        24,
    )
    guard = cel(
        "M-84 50C-110-10-210 0-218 120Q-150 140-104 110Z",
        metal,
        patina + line("M-214 106Q-150 124-100 96", PALE_GOLD, 7, 1, ".1 17"),
        14,
    )
    fist = cel(box(-204, 320, 96, 84, 26), metal, line("M-180 360v44M-156 360v44M-132 360v44", darker(metal, 0.6), 2.6))
    skull = cel(
        "M-40 40V-20C-40-72 40-72 40-20V40Q0 58-40 40Z",
        metal,
        flat(box(-34, -14, 68, 24, 9), INK) + line("M-14 24v16M0 24v20M14 24v16", INK, 3),
    ) + mirrored(lamp_eye(16, -2, 6, "#78f0d0"))
    helmet = (
        cord("M0-60V-92", metal, 6)
        + silk("0-92 30-104 56-80 64-50", CINNABAR, 22, 1)
        + cel("M-56-14Q-46-30-40-40C-30-76 30-76 40-40Q46-30 56-14Q0-34-56-14Z", "#608c74")
    )
    studs = "".join(orb(x, y, 9, BRIGHT_GOLD) for x in range(-72, 73, 48) for y in (-140, -96, 70, 114, 158))
    knocker = place(fine(props.demon_mask(BRIGHT_GOLD)), 0, -26, 0.9) + cord(oval(0, 20, 24), BRIGHT_GOLD, 6)
    door = (
        cel(
            box(-104, -176, 208, 400, 4),
            "#a03428",
            line("M-48-176V230M0-176V230M48-176V230", darker(CINNABAR), 1.6)
            + line(box(-104, -176, 208, 400), "#484040", 16),
            12,
        )
        + studs
        + knocker
    )
    fingers = "".join(cel(box(x, 104, 21, 50, 10), metal, depth=4) for x in (96, 118, 140, 162))
    sparrow = (
        cel("M-20 0Q-22-30 0-30Q14-30 14-18L40-22L22-2Q0 10-20 0Z", "#a87848", glow(-10, 0, 16, IVORY, 1), 3)
        + flat("M-18-20L-28-16L-18-13Z", BRIGHT_GOLD, 0.6)
        + fill(oval(-10, -20, 2.2), INK)
    )
    return (
        jointed("-160 110 -176 230 -156 340", metal, "#608c74", 72)
        + fist
        + trunk
        + mirrored(guard)
        + skull
        + helmet
        + place(door, 92, 306, turn=3)
        + fingers
        + place(sparrow, -150, 14)
    )


@fellow("qianji", moods.NIGHT, "#f0c868", HEAVEN, head=(240, 230), scale=1.08)
def qianji(_ground):
    lacquer, ivory = "#34303c", "#f8f2e8"
    needles = "".join(place(flat("M-2 0L0-84L2 0Z", "#e8f0f8", 0.5), turn=turn) for turn in (-22, 0, 22))
    arms = "".join(
        jointed(run, lacquer, BRIGHT_GOLD, 28) + place(needles, x, y - 8, turn=turn) + hand(kind, x, y, ivory, turn)
        for run, x, y, kind, turn in (
            ("-84 150 -146 84 -140 -4", -139, -28, "hold", -4),
            ("-88 180 -170 214 -184 134", -187, 110, "hold", -8),
            ("-80 220 -126 320 -160 280", -174, 262, "hold", -36),
        )
    )
    robe = Robe(lacquer, "#a82c28", motif="clouds")
    heart = (
        flat(oval(0, 222, 44), "#180c10")
        + glow(0, 222, 60, "#ff9040")
        + place(gear(28, BRIGHT_GOLD, 10), 0, 222)
        + cord(oval(0, 222, 44), BRIGHT_GOLD, 5)
    )
    mask = symmetric("M0-70C-40-70-60-44-60 0C-60 50-24 88 0 90")
    paint = mirrored(
        glow(34, 4, 30, "#e03838", 0.7, 0.7)
        + flat("M12 14Q28-4 52 0Q38 20 12 14Z", INK)
        + orb(31, 8, 4.6, "#ffd060")
        + fill(oval(22, -26, 10, 5), INK)
        + fill(strokes("36 18 38 36 32 54", 4), CINNABAR)
    )
    paint += (
        line("M-4 42Q0 45 4 42", "#a89088", 1.5)
        + fill("M-11 62Q-4 55 0 59Q4 55 11 62Q0 71-11 62Z", CINNABAR)
        + place(gear(8, CINNABAR, 8), 0, -44)
    )
    hood = cel(
        symmetric("M0-100C-60-100-82-50-78 10C-76 60-90 90-100 110C-60 116-30 100 0 100"),
        lacquer,
        mirrored(line("M-68-20Q-66 60-88 104", BRIGHT_GOLD, 3)),
    )
    return (
        place(gear(140, "#d8ac50", 20), 0, -14)
        + mirrored(arms)
        + hood
        + torso(robe, lacquer)
        + heart
        + cel(mask, ivory, paint)
        + place(phoenix_crown(gem=PALE_JADE), 0, -14, 0.8)
    )

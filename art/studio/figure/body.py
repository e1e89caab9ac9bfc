"""Robes, arms and hands under a face at the origin: shoulders at y = 140, the sash at 290.

Arms are drawn on the picture's left; `other` reflects one to the right.
"""
from dataclasses import dataclass

from studio.figure.cel import blossom, cel, folds, limb, points, shadow, symmetric
from studio.figure.face import FAIR, skin_line, skin_shade
from studio.figure.hair import back_hair, head
from studio.paint import cloud, cord, orb, tassel
from studio.palette import BRIGHT_GOLD, IVORY, PALE_JADE, darker
from studio.svg import box, clipped, faded, fill, line, linear, mirrored, oval, place, spiral

TORSO = symmetric(
    "M0 116C-14 116-24 110-29 102C-50 120-84 124-100 146C-100 200-80 250-74 300C-84 360-104 440-112 560C-70 560-30 560 0 560"
)
# A wide sleeve's outline, its creases, its cuff, the mouth of the cuff, and where the hand is.
SLEEVES = {
    "down": (
        "M-80 127C-128 134-134 200-146 270C-158 340-180 420-186 560L-84 560C-76 400-82 300-78 230Q-84 170-80 127Z",
        "-96 180 -104 260 -100 380|-126 230 -130 320 -152 440",
        "",
        "",
        None,
    ),
    "chest": (
        "M-80 127C-130 134-138 210-156 280C-170 340-140 440-84 470C-50 400-40 300-50 208Q-68 208-80 220Q-84 170-80 127Z",
        "-98 170 -104 220 -126 270|-80 220 -108 250 -138 290|-84 260 -108 320 -112 410|-130 300 -138 340 -128 390",
        "M-62 206C-70 280-64 400-90 470",
        "M-50 208C-62 250-58 380-84 468C-44 390-28 250-50 208Z",
        (-24, 230),
    ),
    "raised": (
        "M-80 127C-116 132-122 170-128 196L-176 190C-204 270-196 380-150 440C-100 400-80 300-78 230Q-84 170-80 127Z",
        "-128 196 -126 250 -134 300|-100 180 -100 250 -118 330|-168 240 -168 320 -150 400",
        "M-136 204Q-160 212-196 196",
        "M-128 196Q-150 178-176 190Q-154 210-128 196Z",
        (-150, 162),
    ),
}


@dataclass(frozen=True)
class Robe:
    colour: str
    trim: str
    sash: str = ""
    coat: str = ""  # An open gown over the robe, which also gives the sleeves their colour.
    motif: str = ""  # "clouds", "blossoms" or "waves".
    thread: str = BRIGHT_GOLD


def other(body):
    return place(body, flip=True)


def flesh(d, skin, creases="", depth=4):
    return cel(d, skin, line(creases, skin_line(skin), 1.1), depth, 1.2, skin_shade(skin))


def hand(kind, x, y, skin=FAIR, turn=0):
    """A hand that comes from the left ("grip", "rest", "palm") or from below ("seal", "hold")."""
    d, creases = {
        "grip": (
            "M-30-8C-20-12-14-22-2-22Q10-24 12-17Q22-16 19-7Q24-2 19 3Q22 10 15 12Q16 21 6 21C-8 23-18 16-30 15Z",
            "M12-17L-4-12M19-7L0-4M19 3L0 5M15 12L0 13",
        ),
        "hold": (
            "M-11 34L-12 18C-22 10-22-10-14-19Q2-25 15-19Q21-14 16-9Q22-4 17 1Q21 7 16 10Q18 18 11 20L12 34Z",
            "M16-9L-5-9M17 1L-5 0M16 10L-3 9M-14-8Q-8-16 4-17",
        ),
        "seal": (
            "M-12 34L-12 20C-20 10-17-4-12-14L-11-52Q-7-59-3-52Q0-64 5-55L7-16Q16-19 18-9Q24-5 20 6Q18 16 11 22L12 34Z",
            "M-3-52L-2-16M7-16L6-2Q11 2 13-10M-12 8Q0-4 12 2Q12 8 2 11",
        ),
        "rest": (
            "M-30-8C-16-12-8-20 4-20L30-22Q35-18 29-15L14-12L40-10Q45-6 39-3L42 1Q43 6 36 6Q38 13 30 13C6 18-12 18-30 14Z",
            "M39-3L14-4M36 6L12 5",
        ),
        "palm": (
            "M-28-4C-18-6-12-16 0-19Q8-19 4-13L-2-5Q20-2 40-12Q47-11 42-4C28 12 6 20-28 18Z",
            "M40-6Q24 4 8 4M32 4Q20 10 8 10",
        ),
    }[kind]
    return place(flesh(d, skin, creases), x, y, turn=turn)


def embroidery(robe):
    spots = [
        (-112, 176),
        (-138, 300),
        (-100, 362),
        (-172, 262),
        (-70, 196),
        (76, 190),
        (-150, 392),
        (60, 380),
        (-40, 400),
    ]
    if robe.motif == "blossoms":
        return "".join(blossom(x, y, 10, robe.thread) + blossom(x + 16, y + 17, 6, robe.thread) for x, y in spots)
    if robe.motif == "clouds":
        return faded(
            "".join(place(cloud(robe.coat or robe.colour, robe.thread), x, y, 0.5, -15) for x, y in spots), 0.75
        )
    if robe.motif == "waves":
        return line(
            "".join(spiral(x, y, 14, 2, 200) + f"M{x - 5} {y + 13}q22 10 36-8" for x, y in spots), robe.thread, 1.5, 0.6
        )
    return ""


def band(d, colour, width, thread=BRIGHT_GOLD):
    """A woven border along a path."""
    edged = line(d, darker(colour, 0.7), width + 2.4) + line(d, thread, width) + line(d, colour, width - 3)
    return edged + line(d, thread, 2.2, 0.7, ".1 6 4 6")


def neck(skin):
    d = "M-21 50L-23 102L-50 124L0 200L50 124L23 102L21 50Z"
    return cel(d, skin, fill("M-30 50V82Q4 116 30 98V50Z", skin_shade(skin)), 4, 1.2, skin_shade(skin))


def torso(robe, skin=FAIR):
    creases = folds(
        "-60 200 -46 250 -40 284|56 196 40 246 20 282|-40 320 -52 400 -60 520|36 320 50 400 56 520", robe.colour
    )
    throat = "M-24 108L0 152L24 108Z"
    collar = (
        fill(throat, skin)
        + cel(limb("-25 98 -14 128 4 152", 8, 14), IVORY, depth=2, edge=1)
        + band("M-34 108Q-22 144 0 166", robe.trim, 15, robe.thread)
        + cel(limb("25 98 10 134 -28 188", 9, 12), IVORY, depth=2, edge=1)
        + band("M34 108C24 156-30 200-62 262", robe.trim, 15, robe.thread)
    )
    sash = robe.sash or robe.trim
    belt = cel(
        "M-78 268Q0 280 78 268L78 312Q0 324-78 312Z",
        sash,
        line("M-80 275Q0 287 80 275M-80 305Q0 317 80 305", robe.thread, 2),
    )
    ties = cel(limb("-4 300 -16 370 -12 470", 12, 24) + limb("6 300 20 360 26 440", 12, 24), sash, depth=5)
    clasp = (
        cord("M-77 290Q0 302 77 290", robe.thread, 2.4)
        + orb(0, 296, 10, PALE_JADE)
        + place(tassel("#d2523a", 30), 44, 296, 1.6)
    )
    body = (
        neck(skin)
        + cel(TORSO, robe.colour, creases + ("" if robe.coat else embroidery(robe)), 12)
        + collar
        + ties
        + belt
        + clasp
    )
    if robe.coat:
        panel = "M-42 110C-60 124-84 126-102 140L-118 560L-68 560C-50 400-60 220-42 110Z"
        body += mirrored(
            cel(panel, robe.coat, embroidery(robe)) + band("M-44 113C-60 220-50 400-68 560", robe.trim, 13, robe.thread)
        )
    return body


def sleeve(robe, pose="down", kind="", skin=FAIR, held=""):
    """A wide sleeve. `held` is drawn about the hand, between it and the sleeve."""
    d, creases, cuff, mouth, wrist = SLEEVES[pose]
    colour = robe.coat or robe.colour
    hem = fill(box(-220, 260, 200, 320), linear((robe.trim, 0), (robe.trim, 0.6)))
    body = cel(
        d, colour, hem + embroidery(robe) + folds(creases, colour, 12) + band(cuff, robe.trim, 24, robe.thread), 14
    )
    if wrist:
        body += cel(mouth, shadow(IVORY, 0.2), depth=3, edge=1) + place(held, *wrist)
        body += hand(kind or ("grip" if pose == "chest" else "hold"), *wrist, skin)
    return body


def arm(run, colour, bracer, skin=FAIR, kind="grip", turn=0, held="", width=50):
    """A close-sleeved arm through shoulder, elbow and wrist."""
    (sx, sy), (ex, ey), (wx, wy) = points(run)
    upper = limb(f"{sx} {sy} {ex} {ey}", width, width * 0.86, 6)
    mx, my = ex + (wx - ex) * 0.42, ey + (wy - ey) * 0.42
    fore, cuff = limb(f"{ex} {ey} {wx} {wy}", width * 0.84, 26, 6), limb(f"{mx} {my} {wx} {wy}", width * 0.8, 29)
    parts = (oval(sx, sy, width / 2), upper, oval(ex, ey, width * 0.43), fore)
    body = "".join(line(d, darker(colour, 0.7), 3) for d in parts) + "".join(
        fill(d, shadow(colour, 0.2)) for d in parts
    )
    lit = place("".join(fill(d, colour) for d in parts), -7, -5)
    body += "".join(clipped(lit, d) for d in parts)
    body += folds(f"{sx + 10} {sy + 10} {(sx + ex) / 2 + 12} {(sy + ey) / 2} {ex + 6} {ey - 14}", colour, 14)
    reach = 20 / ((wx - ex) ** 2 + (wy - ey) ** 2) ** 0.5
    palm = wx + (wx - ex) * reach, wy + (wy - ey) * reach
    wraps = line(f"M{mx} {my}L{wx} {wy}", darker(bracer, 0.4), 60, 0.5, "1.4 9").replace(
        "/>", ' stroke-linecap="butt"/>'
    )
    return body + place(held, *palm) + hand(kind, *palm, skin, turn) + cel(cuff, bracer, wraps, 6)


def scales(colour, top=130, rows=12):
    """Rows of armour scales, to cut to a shape."""
    d = "".join(f"M{x + row % 2 * 9} {top + row * 13}q9 22 18 0" for row in range(rows) for x in range(-170, 170, 18))
    return line(d, darker(colour, 0.5), 1.2, 0.7)


def armour(metal, trim=BRIGHT_GOLD, gem="#8b5fb8"):
    """A cuirass and shoulder guards, worn over the sleeves."""
    plate = symmetric("M0 166C-20 166-40 150-52 132C-70 140-80 160-82 190C-80 230-74 250-70 276C-40 284-20 286 0 286")
    lames = "".join(
        place(
            cel(
                "M-62 124C-104 108-140 132-148 176Q-100 186-72 160Z",
                metal,
                line("M-148 174Q-100 184-72 158", trim, 8),
                7,
            ),
            -i * 5,
            i * 22,
        )
        for i in (2, 1, 0)
    )
    boss = orb(0, 208, 27, trim) + line(oval(0, 208, 20), darker(trim), 1.4) + orb(0, 208, 13, gem)
    return (
        cel(plate, metal, scales(metal) + line(plate, trim, 9), 14)
        + mirrored(lames + line(spiral(-106, 146, 14, 2), trim, 3))
        + boss
    )


def long_sword(metal=BRIGHT_GOLD, knot="#d2523a"):
    """Upright, with the middle of its grip at the origin."""
    blade = cel("M-10-44L-9-330L0-356L9-330L10-44Z", "#e4eef4", line("M0-44V-352", "#8094a8", 1.2), 9, 1.1)
    guard = cel(symmetric("M0-58C-8-46-20-44-30-54C-34-34-14-28 0-26"), metal, depth=3) + orb(0, -41, 5, knot)
    grip = cord("M0-26V36", "#40344c", 11) + line("M-5-20l10 6-10 6 10 6-10 6 10 6-10 6 10 6-10 6", metal, 1.2)
    return blade + grip + guard + place(tassel(knot, 36), 0, 46, 1.7) + orb(0, 41, 9, metal)


def person(face, hair, clothes, behind="", under="", worn="", front="", tilt=0, build=1):
    """A half-length figure. `under` and `worn` go behind and over the head and lean with it; `build` widens the clothes."""

    def leaning(body):
        return place(place(body, 0, -80), 0, 80, turn=tilt)

    clothes = place(clothes, face.turn * 3, -14 if face.jaw == "round" else -4, build, squash=1 / build)
    return behind + leaning(under) + back_hair(hair) + clothes + leaning(head(face, hair) + worn) + front

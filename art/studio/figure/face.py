"""Faces. The origin is between the temples: eyes at y = 14, the chin near 84, the ears 62 to each side."""
from dataclasses import dataclass

from studio.figure.cel import strokes, warp
from studio.palette import WHITE, darker, lighter, mix
from studio.svg import clipped, fill, glow, line, linear, mirrored, oval, place

FAIR, WARM, TAN = "#fdeadb", "#f8dbbf", "#e6b78e"
LASH = "#2a1a22"
BLUSH = "#f0807c"

# Each outline, and how far its chin lies below the usual place.
JAWS = {
    "oval": ("M-61-30C-64 10-59 36-46 54C-34 69-13 83 0 83C13 83 34 69 46 54C59 36 64 10 61-30", 0),
    "keen": ("M-60-30C-62 10-58 36-49 55C-38 70-15 88 0 89C15 88 38 70 49 55C58 36 62 10 60-30", 4),
    "round": ("M-63-30C-67 6-68 34-55 52C-42 70-16 76 0 76C16 76 42 70 55 52C68 34 67 6 63-30", -5),
    "square": ("M-63-30C-66 10-68 44-58 64C-46 84-20 92 0 92C20 92 46 84 58 64C68 44 66 10 63-30", 4),
}
# Heights of the inner corner, the upper lid, the outer corner and the lower lid.
EYES = {
    "wide": (4, -19, 1, 15),
    "soft": (4, -14, 1, 12),
    "phoenix": (5, -13, -5, 11),
    "keen": (4, -10, -4, 9),
    "calm": (3, -9, -1, 10),
    "sleepy": (0, -3, 3, 10),
}
BROWS = {
    "arched": ("12-12 30-18 50-13", 3),
    "level": ("10-9 30-14 53-15", 5),
    "stern": ("9-4 30-13 54-21", 6),
    "worried": ("11-18 28-15 49-8", 3.6),
    "bushy": ("8-9 32-17 57-10", 11),
}


@dataclass(frozen=True)
class Face:
    jaw: str = "oval"
    eyes: str = "soft"  # One of EYES, or "shut", "merry" or "wink".
    brows: str = "arched"
    mouth: str = "smile"
    iris: str = "#8a5630"
    skin: str = FAIR
    lips: str = ""  # A painted face also has lashes and coloured lids.
    turn: float = 0  # From -1, three-quarters to the left, to 1.
    marks: str = ""

    def turned(self, x, y):
        """Where a point on the front of the head goes as the head turns."""
        return x + self.turn * 15 * max(0, 1 - (x / 66) ** 2), y


def skin_shade(skin):
    return mix(skin, "#c0645e", 0.32)


def skin_line(skin):
    return mix(skin, "#5c2626", 0.75)


def eye(shape, iris, painted="", gaze=0):
    """The eye on the picture's right, 40 wide."""
    if shape in ("shut", "merry"):
        bend = 8 if shape == "shut" else -6
        lashes = fill(strokes("8 6 13 9 16 13|13 4 19 6 23 10", 2), LASH) if painted else ""
        lid = glow(3, 0, 20, painted or BLUSH, 0.3, 0.5)
        return lid + fill(strokes(f"-17 3 -7 {bend * .9} 8 {bend * .8} 22 1", 3.8), LASH) + lashes
    inner, top, outer, low = EYES[shape]
    upper = f"M-16 {inner}C-11 {top} 9 {top - 1} 18 {outer}"
    white = upper + f"C14 {low} -6 {low + 3} -16 {inner}Z"
    size, y = 6.6 + (low - top) * 0.14, (top + low) * 0.3
    ball = oval(gaze, y, size, size * 1.2)
    inside = (
        fill(ball, linear(darker(iris, 0.75), iris, lighter(iris, 0.45)))
        + line(ball, darker(iris, 0.7), 1.2)
        + fill(oval(gaze, y - 0.5, size * 0.42, size * 0.55), darker(iris, 0.88))
        + glow(gaze, y + size * 0.8, size * 0.7, lighter(iris, 0.8), 0.8, 0.5)
        + line(upper, "#40284a", 9, 0.25)
    )
    lash = f"M-17 {inner + 1}C-13 {top - 3} 9 {top - 7} 20 {outer - 3}L24 {outer - 2}L17 {outer + 3}"
    lash = lash if painted else lash.replace("L24 ", "L21 ")
    lash += f"C9 {top} -10 {top} -17 {inner + 1}Z"
    flicks = strokes(
        f"10 {top * .7} 18 {top * .7 - 1} 23 {top * .7 - 5}|15 {outer - 2} 22 {outer - 3} 28 {outer - 8}", 2.6
    )
    return (
        (glow(10, outer - 5, 20, painted, 0.45, 0.6) + fill(flicks, LASH) if painted else "")
        + fill(white, "#fffdfa")
        + clipped(inside, white)
        + fill(lash, LASH)
        + line(f"M-12 {top * .6 - 4}Q1 {top - 7} 14 {top * .6 - 5}", "#9a5a50", 0.9, 0.7)
        + line(f"M-5 {low * .9}Q9 {low * .95} 16 {outer + 4}", "#6a3a38", 1.2, 0.8)
    )


def _eyes(face):
    body = ""
    for side in (-1, 1):
        shape = face.eyes if face.eyes != "wink" else ("wide", "merry")[side > 0]
        x, narrow = face.turned(side * 31, 0)[0], 1 - 0.13 * side * face.turn
        drawn = eye(shape, face.iris, face.lips, -side * face.turn * 2)
        body += place(drawn, x, 15, narrow, flip=side < 0, squash=1 / narrow)
        if shape in EYES:
            x -= face.turn * 2
            body += fill(oval(x - 3.5, 16 + EYES[shape][1] * 0.36, 2.7) + oval(x + 4, 19, 1.2), WHITE)
    return body


def _mouth(face):
    ink = mix(face.lips or face.skin, "#5c2020", 0.7)
    if face.mouth in ("open", "laugh"):
        d = "M-12-3Q0 0 12-3C10 14-10 14-12-3Z"
        inside = fill(oval(0, 11, 9, 6), "#f08c88") + fill("M-12-4H12V1Q0 3-12 1Z", WHITE)
        body = fill(d, "#8c2f38") + clipped(inside, d) + line(d, ink, 1.1)
        return place(body, scale=1.7 if face.mouth == "laugh" else 0.95)
    run = {"smile": "-13-3 -5 1 5 1 13-3", "firm": "-11 1 -3 0 3 0 11 1", "smirk": "-11 0 -2 1 7-1 14-6"}[face.mouth]
    lips = fill("M-9-1Q-4-5 0-3Q4-5 9-1Q6 7 0 7Q-6 7-9-1Z", face.lips, 0.85) if face.lips else ""
    return (
        glow(0, 4, 10, BLUSH, 0.4, 0.45) + lips + fill(strokes(run, 2), ink) + fill(oval(-2, 4, 2.6, 0.9), WHITE, 0.5)
    )


def brows(face, colour, opacity=1):
    run, width = BROWS[face.brows]
    one = strokes(run, width)
    return fill(warp(one, face.turned) + warp(one, lambda x, y: face.turned(-x, y)), darker(colour, 0.25), opacity)


def draw_face(face, cast=""):
    """Ears, skull and features without the brows. `cast` is the outline of hair that shades the forehead."""
    jaw, drop = JAWS[face.jaw]
    outline = warp(jaw + "C62-104-62-104-61-30Z", lambda x, y: face.turned(x, y) if y > 30 else (x, y))
    shade, ink = skin_shade(face.skin), skin_line(face.skin)
    lobe = "M56 8C70-8 78 8 71 25C68 35 62 40 55 38Z"
    ears = mirrored(fill(lobe, mix(face.skin, shade, 0.5)) + line(lobe + "M63 14Q70 8 66 25", ink, 1.2))
    cheeks = "".join(
        glow(*face.turned(x, 39), 22, BLUSH, 0.38 if face.lips or face.jaw == "round" else 0.12, 0.6) for x in (-38, 38)
    )
    light = place(fill(outline, face.skin), -6, -2) + cheeks + place(fill(cast, shade, 0.85), 2, 7)
    middle = face.turned(0, 0)[0]
    nose = fill("M2 20Q3 34 6 40L0 44Q3 36 2 20Z", shade, 0.8) + line("M-2 43Q2 44 4 41", ink, 1.2, 0.8)
    return (
        place(ears, -face.turn * 4)
        + line(outline, ink, 2.8)
        + fill(outline, shade)
        + clipped(light, outline)
        + _eyes(face)
        + place(nose, middle * 1.15, drop * 0.6, flip=face.turn < 0)
        + place(_mouth(face), middle, 59 + drop)
        + place(face.marks, middle * 0.8)
    )

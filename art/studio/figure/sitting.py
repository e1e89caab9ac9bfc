"""The card that a figure sits for: a landscape, a halo that grows with its grade, and the figure before them."""
from studio import landmarks
from studio.paint import cloud, fine, rays, sparkles, texture
from studio.palette import PALE_GOLD, lighter
from studio.registry import picture
from studio.scene import Scene
from studio.svg import around, box, faded, fill, glow, line, linear, mirrored, oval, place

WIDTH, HEIGHT = 480, 676
COMMON, EARTH, HEAVEN, IMMORTAL, DIVINE = range(5)


def _halo(grade, colour):
    pale = lighter(colour, 0.6)
    body = glow(0, 0, 300, colour, 0.55) + glow(0, 0, 210, pale, 0.8)
    if grade >= IMMORTAL:
        body += rays(400, pale, 18, 0.75) + faded(landmarks.sigil(226, PALE_GOLD), 0.8)
    if grade >= EARTH:
        body += line(oval(0, 0, 168), pale, 2.5, 0.9)
    if grade >= HEAVEN:
        petal = line("M-21-168Q-20-188 0-202Q20-188 21-168", PALE_GOLD, 2) if grade != IMMORTAL else ""
        body += around(petal, 24) + line(oval(0, 0, 158), PALE_GOLD, 4, 0.9, ".1 10")
    return body


def portrait(name, mood, colour, grade=COMMON, head=(240, 236), scale=1.2):
    """Registers a function that may add to the `Scene` behind and returns a figure, whose origin goes to `head`."""

    def decorate(paint):
        def draw():
            ground = Scene(name, mood, 1521)
            ground.skyline(900, 380, 0.4)
            ground.peak(ground.rng.uniform(0, 120), 1400, 260, ground.rng.uniform(700, 1000), 0.3)
            ground.peak(ground.rng.uniform(960, 1080), 1450, 260, ground.rng.uniform(600, 900), 0.2)
            ground.mist(1400, 220)
            figure = place(paint(ground), *head, scale)
            paper = fill(box(0, 0, WIDTH, HEIGHT), texture(0.8, "#4a3a22", 0.2, 128, 1))
            body = (
                place("".join(ground.layers), scale=WIDTH / 1080)
                + paper
                + place(_halo(grade, colour), 240, 236)
                + figure
            )
            body += fill(box(0, 560, WIDTH, 116), linear((mood.ink, 0), (mood.ink, 0.45)))
            if grade >= HEAVEN:
                body += place(sparkles(name, grade * 4, reach=100), 240, 270, 2.15)
            if grade >= IMMORTAL:
                puff = fine(cloud(colour, PALE_GOLD))
                body += mirrored(place(puff, 24, 640, 1.7) + place(puff, 120, 672, 1.3), 240)
            return body

        picture(name, WIDTH, HEIGHT, suffix="jpg")(draw)
        return paint

    return decorate


def fellow(name, *setting, **framing):
    return portrait(f"Fellows/fellow_{name}", *setting, **framing)

"""The player's two appearances, each as a portrait, an avatar and a seated figure."""
from dataclasses import dataclass, replace

from studio import moods, props
from studio.figure.body import Robe, band, embroidery, flesh, long_sword, other, sleeve, person, torso
from studio.figure.cel import blossom, cel, folds, shadow, silk, strokes, symmetric
from studio.figure.face import Face
from studio.figure.hair import Hair, bun, coronet, dangle, locks, loop
from studio.figure.sitting import EARTH, portrait
from studio.paint import orb, sparkles
from studio.palette import AMBER, IVORY, JADE, PALE_GOLD, PALE_JADE, ROSE, lighter
from studio.registry import picture
from studio.svg import box, clipped, fill, glow, line, linear, mirrored, oval, place


@dataclass(frozen=True)
class Appearance:
    face: Face
    hair: Hair
    robe: Robe
    under: str
    worn: str
    accent: str
    build: float


YUNYIN = Appearance(
    Face("keen", "keen", "level", iris="#c07c28", turn=0.6, marks=fill(strokes("0-26 0-19 0-11", 4), AMBER)),
    Hair(fringe="parted", sides=70, wind=16),
    Robe("#f6f4ea", "#27564f", coat="#5c9c90", motif="clouds", thread="#f0dca0"),
    locks("0-100 -30 0 -44 100 -80 190|0-100 30 0 48 100 84 190|0-100 -20 40 -30 200|0-100 20 40 30 200", "#2c2c40", 56)
    + mirrored(silk("10-112 70-104 104-50 140-20 150 40", "#d8efe4", 13))
    + bun(0, -116, 28, "#2c2c40"),
    coronet(),
    PALE_JADE,
    1.06,
)
YUNYAO = Appearance(
    Face("oval", "soft", iris="#b8702c", lips="#e2606a", turn=-0.6, marks=blossom(0, -20, 5, "#e0485a")),
    Hair("#33283a", "parted", 200, 330, -16),
    Robe("#fbf5ee", "#4f9c94", "#c8566a", "#f4ece8", "blossoms", "#e8a0a8"),
    mirrored(loop("M8-96C0-160 70-166 56-116Q48-96 20-90", "#33283a", 19)) + bun(0, -102, 25, "#33283a"),
    mirrored(dangle(78, -70, 56, PALE_JADE) + blossom(62, -74, 15, ROSE) + blossom(42, -91, 10, IVORY))
    + place(props.lotus("#f0cc78"), 0, -108, 0.5),
    "#f6b8bc",
    0.92,
)


def standing(look):
    amber = glow(0, -84, 60, PALE_GOLD) + place(props.crystal(AMBER), 0, -96, 0.5)
    clothes = (
        torso(look.robe) + other(sleeve(look.robe, "chest", "rest")) + sleeve(look.robe, "raised", "seal", held=amber)
    )
    sword = place(long_sword(knot=JADE), 140, 30, 1.1, 208)
    behind = (
        sword if look is YUNYIN else silk("-190 400 -176 120 -120 30 0 60 130 20 186 130 170 400", PALE_JADE, 30, 5)
    )
    return person(
        look.face, look.hair, clothes, behind, look.under, look.worn, tilt=look.face.turn * -5, build=look.build
    )


def _crossed_legs(robe):
    lap = symmetric(
        "M0 330C-40 330-80 340-120 362C-180 378-250 396-252 440C-250 474-200 484-150 482C-90 494-40 498 0 498"
    )
    creases = folds(
        "-230 420 -150 424 -40 470|230 420 150 424 20 478|-200 462 -130 456 -70 482|200 462 140 458 80 484",
        robe.colour,
        16,
    )
    apron = "M-50 372C-46 420-66 460-60 488Q-24 500 0 522Q24 500 60 488C66 460 46 420 50 372Z"
    return cel(
        lap,
        robe.colour,
        creases + band("M-254 456Q-200 486-150 478Q0 508 150 478Q200 486 254 456", robe.trim, 18, robe.thread),
        16,
    ) + cel(apron, robe.sash or robe.trim, line(apron, robe.thread, 9) + place(props.lotus(PALE_GOLD), 0, 468, 0.6))


def _resting_arm(robe, skin):
    d = "M-80 127C-132 134-138 210-160 280C-176 330-206 380-196 420C-160 462-100 462-66 440Q-44 390-46 340C-70 330-84 310-86 280Q-84 180-80 127Z"
    creases = "-100 176 -106 240 -112 300|-86 300 -120 310 -150 300|-76 346 -120 366 -170 356|-80 390 -120 420 -176 410"
    hem = fill(box(-220, 280, 200, 200), linear((robe.trim, 0), (robe.trim, 0.55)))
    inside = (
        hem
        + embroidery(robe)
        + folds(creases, robe.coat, 14)
        + band("M-52 336Q-50 390-74 446", robe.trim, 24, robe.thread)
    )
    cupped = "M-52 346C-36 346-26 336-4 336Q2 340-3 344L-22 352Q-4 358 16 358Q22 366 12 371C-10 380-36 378-54 372Z"
    return flesh(cupped, skin, "M14 364Q-4 368-20 365") + cel(d, robe.coat, inside, 14)


def seated(look):
    robe, face = look.robe, replace(look.face, eyes="shut", brows="arched" if look.face.lips else "level", turn=0)
    chest = clipped(torso(robe), box(-200, 0, 400, 374))
    train = cel(
        symmetric(
            "M0 300C-80 300-170 360-250 420C-276 436-296 460-284 478C-260 496-230 484-200 496C-140 510-80 498 0 502"
        ),
        shadow(robe.coat, 0.1),
    )
    clothes = train + _crossed_legs(robe) + chest + mirrored(_resting_arm(robe, face.skin))
    scarf = mirrored(silk("-110 330 -210 300 -232 200 -180 110 -214 30 -280 60 -290 130", look.accent, 30, 4, 0.8))
    light = glow(0, 300, 96, PALE_GOLD, 0.85) + orb(0, 302, 21, "#f4bc50") + line(oval(0, 302, 33), IVORY, 1.4, 0.9)
    front = light + place(sparkles("qi", 6, IVORY), 0, 298, 1.1)
    return person(face, replace(look.hair, wind=0), clothes, scarf, look.under, look.worn, front, build=look.build)


def register(name, look, mood):
    portrait(f"Player/{name}", mood, look.accent, EARTH)(lambda _ground: standing(look))
    picture(f"Player/Meditation/{name}_meditation", 720, 800, view=(-324, -190, 648, 720))(lambda: seated(look))

    @picture(f"Player/{name}_tx", 256, 256, view=(-146, -152, 292, 292))
    def avatar():
        disc = oval(0, -6, 145)
        return clipped(fill(disc, linear(lighter(look.accent, 0.7), look.accent)) + standing(look), disc)


register("player_defaul", YUNYIN, moods.MORNING)
register("player_female", YUNYAO, moods.SPRING)

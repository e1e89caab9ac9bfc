"""The twelve faces of a sect's disciples, and the two human stand-ins for a fellow who has no portrait."""
from studio import moods, props
from studio.figure.body import Robe, band, long_sword, other, person, sleeve, torso
from studio.figure.cel import blossom, cel, silk
from studio.figure.face import TAN, WARM, Face
from studio.figure.hair import BLACK, BROWN, SILVER, Hair, bamboo_hat, beard, bun, coronet, dangle, locks, loop

from studio.figure.sitting import portrait
from studio.paint import cord, fine
from studio.palette import AZURE, BRIGHT_GOLD, IVORY, JADE, PALE_JADE, ROSE, STEEL, VERMILION, VIOLET, WOOD, lighter
from studio.svg import mirrored, place

TOPKNOT = bun(0, -116, 27, BLACK)
PONYTAIL = "0-110 56-146 110-90 116 20 150 110|0-110 50-126 86-50 84 60 104 150"
SCHOLAR_CAP = cel("M-68-44L-58-130Q0-146 58-130L68-44Q0-66-68-44Z", "#384058") + band("M-66-52Q0-74 66-52", JADE, 12)
LOTUS = cord("M0 24V-22", JADE, 2) + place(props.lotus(), 0, -20, 0.42)
BRAID = "".join(bun(-62 - i * 2, 60 + i * 26, 19 - i, BROWN) for i in range(7))

# Face, hair, robe, what lies behind the head, what is worn on it, and what is held.
SITTERS = {
    "SectRelease/DiscipleMale01": (
        Face("keen", "keen", "stern", turn=0.6),
        Hair(sides=70),
        Robe("#eef2ee", JADE),
        TOPKNOT,
        coronet(STEEL),
        place(long_sword(), scale=0.42),
    ),
    "SectRelease/DiscipleMale02": (
        Face("square", "calm", "bushy", "firm", skin=TAN, turn=-0.5),
        Hair(BROWN, "cropped"),
        Robe("#a86c38", "#483428"),
        "",
        band("M-64-36Q0-54 64-36", VERMILION, 14),
        props.hammer(),
    ),
    "SectRelease/DiscipleMale03": (
        Face("oval", "calm", "level", turn=-0.7),
        Hair(fringe="combed"),
        Robe(IVORY, "#384058", coat="#88a8c8"),
        mirrored(silk("50-80 90-20 96 90", "#384058", 20, 1)),
        SCHOLAR_CAP,
        place(props.book(), 0, -14, 0.6),
    ),
    "SectRelease/DiscipleMale04": (
        Face("round", "wide", "level", "open", skin=WARM, turn=0.4),
        Hair(BROWN, "wild"),
        Robe("#70a060", "#e8dcb0"),
        locks(PONYTAIL, BROWN, 40),
        "",
        place(props.herb(), 0, -20, 0.7),
    ),
    "SectRelease/DiscipleMale05": (
        Face("keen", "sleepy", "bushy", skin=WARM),
        Hair(SILVER, "combed", loose=200),
        Robe("#d8d4c8", "#605078", coat="#8878a0", motif="clouds"),
        bun(0, -116, 27, SILVER),
        cord("M-54-108L54-118", WOOD, 5) + beard(SILVER, 130, 30),
        place(props.gourd(), 0, 2, 0.6),
    ),
    "SectRelease/DiscipleMale06": (
        Face("keen", "phoenix", "stern", "smirk", "#b04038", turn=0.8),
        Hair(fringe="swept", loose=220, fullness=0.8),
        Robe("#383440", "#a83830", motif="waves"),
        TOPKNOT,
        coronet(gem=VERMILION),
        place(props.talisman(), 0, -24, 0.55),
    ),
    "SectRelease/DiscipleFemale01": (
        Face(eyes="calm", lips="#e07078", turn=-0.6),
        Hair(fringe="swept", sides=170, loose=300),
        Robe(IVORY, "#2a6254", coat="#8cc0b0", motif="clouds", thread=IVORY),
        mirrored(bun(48, -104, 25, BLACK)),
        mirrored(dangle(60, -96, 40, PALE_JADE)),
        place(long_sword(), scale=0.42),
    ),
    "SectRelease/DiscipleFemale02": (
        Face("round", "wide", mouth="open", lips="#f08888", turn=0.4),
        Hair(BROWN, "blunt", 80),
        Robe("#f4b8bc", "#c05868", motif="blossoms", thread=IVORY),
        mirrored(bun(66, -80, 30, BROWN)),
        mirrored(blossom(54, -66, 13, IVORY)),
        LOTUS,
    ),
    "SectRelease/DiscipleFemale03": (
        Face(eyes="phoenix", brows="stern", mouth="smirk", lips="#d04048", turn=-0.8),
        Hair(fringe="swept", sides=100),
        Robe("#b83830", "#302830"),
        locks(PONYTAIL, BLACK, 48),
        cord("M-6-102L24-112", BRIGHT_GOLD, 12),
        place(props.talisman(), 0, -24, 0.55),
    ),
    "SectRelease/DiscipleFemale04": (
        Face(eyes="calm", iris=AZURE, lips="#d888a0", turn=0.6),
        Hair(SILVER, "blunt", 170, 300),
        Robe(IVORY, AZURE, coat="#b0d0ec", motif="waves", thread=IVORY),
        "",
        place(props.snowflake(), 54, -66, 0.5),
        place(props.vase(PALE_JADE), 0, -14, 0.6),
    ),
    "SectRelease/DiscipleFemale05": (
        Face("round", "merry", lips="#e88078", skin=WARM, turn=-0.3),
        Hair(BROWN, "swept"),
        Robe("#e8c868", "#689058"),
        "",
        BRAID + blossom(-62, 40, 14, "#f8f0c0"),
        place(props.herb(), 0, -20, 0.7),
    ),
    "SectRelease/DiscipleFemale06": (
        Face(eyes="sleepy", iris=VIOLET, lips="#b84870", turn=0.7),
        Hair("#38284c", sides=130),
        Robe("#ece0f0", "#583880", coat="#9870c0", motif="blossoms", thread="#f0d8f0"),
        loop("M-20-96C-70-170 60-180 30-96", "#38284c", 26),
        blossom(-56, -72, 17, ROSE) + dangle(-76, -62, 70, VIOLET),
        place(props.book(VIOLET), 0, -14, 0.6),
    ),
    "PortraitPartner": (
        Face(lips="#e06070", turn=0.5),
        Hair(fringe="swept", sides=180, loose=320),
        Robe(IVORY, "#b84858", coat="#f0a8a8", motif="blossoms", thread=IVORY),
        bun(-24, -108, 36, BLACK),
        blossom(-60, -76, 19, ROSE) + dangle(-80, -66, 60, PALE_JADE),
        LOTUS,
    ),
    "PortraitWanderer": (
        Face("keen", "calm", "level", "firm", skin=WARM, turn=-0.5),
        Hair(sides=100),
        Robe("#c8c0a8", "#484438", coat="#788070"),
        "",
        bamboo_hat(),
        place(props.gourd(), 0, 2, 0.6),
    ),
}
GROUNDS = (moods.MORNING, moods.GOLDEN, moods.PAPER_DAY, moods.SPRING, moods.FOG)


def register(index, name, face, hair, robe, under, worn, held):
    @portrait(f"Art/{name}", GROUNDS[index % len(GROUNDS)], lighter(robe.trim), head=(240, 280), scale=1.36)
    def sitter(_ground):
        prop = place(fine(held), 0, 0, 2.2, -24 if face.turn < 0 else -32)
        arms = other(sleeve(robe)) + place(sleeve(robe, "chest", skin=face.skin, held=place(prop, -8)), -14)
        clothes = torso(robe, face.skin) + (other(arms) if face.turn < 0 else arms)
        return person(
            face, hair, clothes, under=under, worn=worn, tilt=face.turn * -6, build=0.9 if face.lips else 1.04
        )


for number, (path, looks) in enumerate(SITTERS.items()):
    register(number, path, *looks)

"""The roles' medallions: small badges on a card, and the portrait of an enemy that has none."""
from bestiary.dress import ogre_face
from bestiary.parts import blaze, crest, embers, eye, jaws, nose, plate
from bestiary.shapes import facets, form, patch, pelt
from studio import props
from studio.paint import cord, fine, orb, rays
from studio.palette import (
    AZURE,
    BONE,
    BRIGHT_GOLD,
    BRONZE,
    INK,
    IRON,
    JADE,
    PALE_GOLD,
    PALE_JADE,
    STEEL,
    VERMILION,
    WHITE,
    darker,
    lighter,
)
from studio.registry import picture
from studio.svg import around, fill, glow, line, mirrored, oval, place, radial


def medallion(name, colour):
    def decorate(emblem):
        def draw():
            field = fill(oval(0, 0, 90), radial(lighter(colour, 0.3), (colour, 1, 0.55), darker(colour, 0.6)))
            fret = around(line("M-6-76v-7h12v7h-7v-3", PALE_GOLD, 1.2, 0.6), 28)
            return field + rays(86, PALE_GOLD, opacity=0.4) + fret + cord(oval(0, 0, 92), BRIGHT_GOLD, 8) + emblem()

        picture(f"Enemies/Role/{name}", 384, 384, view=(-100, -100, 200, 200))(draw)
        return emblem

    return decorate


@medallion("role_guard", "#2c5890")
def guard():
    shield = plate("#7890a8", "| 0,-72! 28,-56 58,-56! 52,22 0,78!")
    return shield + place(ogre_face(BRIGHT_GOLD, AZURE, BRONZE), 0, -8, 1.05) + cord(oval(0, 32, 14), PALE_GOLD, 4)


@medallion("role_heal", "#2c8058")
def heal():
    leaves = mirrored(place(props.leaf(PALE_JADE, 64, 16), 4, 56, 1, 76))
    return (
        leaves
        + place(fine(props.lotus()), 0, 16, 1.45)
        + glow(0, -44, 40, WHITE)
        + place(props.droplet("#a8f0d0"), 0, -48, 0.55)
    )


@medallion("role_control", "#603898")
def control():
    links = around(cord(oval(0, -62, 12, 7), STEEL, 3.4), 10) + around(cord("M-11-62H11", STEEL, 4), 10, 18)
    return links + place(fine(props.swirl("#d0b0f8")), scale=1.15) + eye(0, -2, 40, "#e8b030", "calm", slit=True)


@medallion("role_damage", "#a82c24")
def damage():
    return blaze(0, 62, 130, "#f88830") + place(props.crossed(props.sword("broad", gem=VERMILION)), 0, 2, 1.45)


@medallion("role_boss", "#401820")
def boss():
    mane = crest(BRIGHT_GOLD, "-22,32 -36,0 -22,-28 22,-28 36,0 22,32", 28, 14, 17)
    horns = mirrored(form(BONE, "16,-26,15 38,-38,11 36,-66,0"))
    crown = plate(BRIGHT_GOLD, facets("| 0,-58 9,-40 21,-48 22,-26 0,-29"), trim=PALE_GOLD, marks="") + orb(
        0, -38, 4.5, JADE
    )
    return place(mane + horns + ogre_face("#c83428", "#ffd838", INK) + crown, 0, 12, 1.34)


@medallion("enemy_default", "#506868")
def stranger():
    fur = "#343848"
    ears = mirrored(form(fur, "14,-36! 34,-58 52,-68! 54,-36 44,-14!", marks=patch(IRON, "28,-34! 46,-54! 44,-28")))
    head = form(
        fur, "| 0,-44 28,-38 48,-16~ 64,18~ 26,54! 0,68", marks=pelt(IRON) + patch(BONE, "| 0,-40! 7,-24 0,-10!")
    )
    return ears + head + jaws(0, 32, 44, 22) + nose(0, 20, 9, "#14141c") + embers(0, -4, 24, 14, "#ffc848")

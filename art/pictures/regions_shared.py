"""What the three volumes of the main road have in common. Regions are numbered in table order."""
from studio import props
from studio.buildings import part
from studio.palette import INK, darker, lighter
from studio.scene import scene
from studio.svg import fill, glow, line, linear, place

MAPLE = "#cf4a30"
PEACH = "#f4a4b4"


def region(index, mood):
    return scene(f"Regions/region_{index:02}", mood, 900)


def kiln(style, fire="#f08a30"):
    courses = line("".join(f"M-40 {-y}H40" for y in range(7, 80, 7)), INK, 0.5, 0.4, "9 2")
    return (
        part("M-36 0C-36-30-22-42-8-46L-6-80H6L8-46C22-42 36-30 36 0Z", "#9a6a4c", style, courses)
        + part("M-13 0V-12A13 13 0 0 1 13-12V0Z", "#3a160e", style)
        + glow(0, -8, 34, fire)
        + place(props.flame(fire), 0, -10, 0.22)
        + place(props.flame(fire), 0, -90, 0.22)
    )


def dunes(s, *rows):
    for y, crest, colour in rows:
        ridge = f"M-20 {y + 60}C{crest - 300} {y + 70} {crest - 140} {y - 30} {crest} {y - 60}"
        s.add(
            fill(
                f"{ridge}C{crest + 160} {y - 10} {crest + 300} {y + 70} 1300 {y + 80}V900H-20Z",
                linear(lighter(colour, 0.25), colour),
            )
            + fill(
                f"M{crest} {y - 60}C{crest + 160} {y - 10} {crest + 300} {y + 70} 1300 {y + 80}V900H{crest - 160}"
                f"C{crest + 180} {y + 110} {crest - 70} {y + 30} {crest} {y - 60}Z",
                linear(("#8a4a28", 0.4), ("#8a4a28", 0)),
            )
            + "".join(place(line(ridge, darker(colour), 1.2, 0.2), -30 * i, 16 * i) for i in range(4))
        )

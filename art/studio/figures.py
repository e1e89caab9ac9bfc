"""Tiny living things that give a landscape its scale."""
from studio.palette import CINNABAR, INK, IVORY
from studio.svg import brush, fill, line, mirrored, oval, taper


def crane():
    """In flight to the right, about 120 across."""

    def wing(d, tips):
        return fill(d, IVORY) + line(d, "#6c7470", 0.7) + fill("".join(brush(tip, 3.6, 3) for tip in tips), INK)

    upper = wing(
        "M8-2C10-22-4-42-30-54C-24-36-26-16-12 0Z",
        [[(-18 - i, -10 - i * 8), (-25 - i, -11 - i * 8.6), (-33 - i, -13 - i * 9)] for i in range(6)],
    )
    lower = wing(
        "M8 2C8 18-4 32-26 40C-20 26-22 14-12 2Z",
        [[(-17 - i, 9 + i * 6), (-23 - i, 10 + i * 6.6), (-30 - i, 12 + i * 7)] for i in range(5)],
    )
    return (
        line("M-20 3L-60 10M-20 4L-58 15", INK, 1)
        + lower
        + fill(brush([(-32, 3), (-4, 1), (24, -2)], 13), IVORY)
        + fill(taper([(16, -1), (32, -2), (46, -8)], 5, 2.6), INK)
        + fill(oval(47, -8.6, 3.6, 2.6), IVORY)
        + fill(oval(47, -10.4, 2, 1.2), CINNABAR)
        + line("M50-8.6L61-8", "#b8903f", 1.3)
        + upper
    )


def traveller(robe=IVORY, hat="#c7a660"):
    """Seen from behind, 60 tall."""
    d = "M-4-44C-9-42-8-30-13-20L-6-22C-6-12-9-6-14-1Q-2 2 8 0L6-22L11-21L14-31L8-35Q8-42 4-44Z"
    brim = "M-11-47L0-54L11-47Q0-45-11-47Z"
    return (
        line("M16 0L13-44", "#4a3422", 1)
        + fill(d, robe)
        + line(d + "M0-26L-3 0", INK, 0.5)
        + line("M-5-28H5M-2-28Q-8-16-18-14", CINNABAR, 1.4)
        + fill("M-3-48H3Q4-38-4-32Q-2-40-3-48Z", INK)
        + fill(brim, hat)
        + line(brim, INK, 0.5)
    )


def soldier(colour):
    """Charging to the right, 70 tall."""
    body = "M-4-44L10-42L14-26L22-12L20 0H14L13-10L2-20L-10-8L-22-2L-24-7L-12-16L-8-28L-22-26Z"
    return fill(body + oval(6, -49, 6) + "M3-54L-4-64L8-55Z M52-56L42-48L40-53Z", colour) + line(
        "M-24-22L44-52", colour, 1.8
    )


def butterfly(colour):
    wing = "M0 0C4-22 30-26 26-8C24-2 14 0 10 1C24 4 20 22 8 16C4 12 2 8 0 2Z"
    return mirrored(
        fill(wing, colour)
        + line(wing, INK, 1, 0.7)
        + fill(oval(17, -11, 3.6), IVORY)
        + line("M0-4Q1-14 6-18", INK, 0.8)
    ) + line("M0-5V10", INK, 2.4)


def carp(colour="#e0603a"):
    return (
        fill("M-22 0L-42-13Q-36 0-42 13ZM8 6L-2 18L-2 6ZM8-6L-2-18L-2-6Z", colour, 0.8)
        + fill("M30 0C26-13-8-11-26 0C-8 11 26 13 30 0Z", IVORY)
        + fill(oval(16, -1, 8, 6) + oval(-4, 1, 8, 5), colour)
    )

"""The taiji and the trigrams."""
from studio.palette import INK, IVORY
from studio.svg import fill, line, oval, place, polar

TRIGRAMS = (0b111, 0b110, 0b010, 0b100, 0b000, 0b001, 0b101, 0b011)


def trigram_ring(radius, colour, size=1):
    """The eight trigrams on a circle."""

    def bars(bits):
        return "".join(
            f"M-6 {y}H6" if bits >> i & 1 else f"M-6 {y}H-1.6M1.6 {y}H6" for i, y in enumerate((-3.4, 0, 3.4))
        )

    return "".join(
        place(line(bars(bits), colour, 1.7), *polar(radius, 45 * i), size, 45 * i) for i, bits in enumerate(TRIGRAMS)
    )


def taiji(radius, dark=INK, light=IVORY):
    half = "M0-20A20 20 0 0 1 0 20A10 10 0 0 1 0 0A10 10 0 0 0 0-20Z"
    return place(
        fill(oval(0, 0, 20), light)
        + fill(half, dark)
        + fill(oval(0, -10, 3), dark)
        + fill(oval(0, 10, 3), light)
        + line(oval(0, 0, 20), dark, 1.2),
        scale=radius / 20,
    )

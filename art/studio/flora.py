"""Trees and plants. Each grows from the origin, about 100 tall, and takes its irregularity from `rng`."""
from studio.palette import darker, lighter, mix
from studio.svg import brush, fill, line, oval, place, polar, spline, taper


def _needle_pad(rng, x, y, size, colour):
    wash, needles = "", ""
    for _ in range(11):
        dx = rng.triangular(-1.2, 1.2)
        cx, cy = x + dx * size, y - (1 - abs(dx)) * size * rng.uniform(0, 0.4)
        wash += f"M{cx - size * .42:.1f} {cy:.1f}a{size * .42:.1f} {size * .27:.1f} 0 0 1 {size * .84:.1f} 0Z"
        for angle in range(-84, 85, 14):
            ex, ey = polar(size * 0.48, angle + rng.uniform(-4, 4))
            needles += f"M{cx:.1f} {cy:.1f}l{ex:.1f} {ey * .7:.1f}"
    return (
        place(fill(wash, darker(colour, 0.35), 0.9), 0, size * 0.07)
        + fill(wash, lighter(colour, 0.08), 0.92)
        + line(needles, darker(colour, 0.5), 0.26, 0.75)
    )


def pine(rng, colour, ink, snow=False):
    """An old pine that leans to the right."""
    spine = [(0, 2), (rng.uniform(4, 12), -24), (rng.uniform(-6, 4), -48), (rng.uniform(10, 20), -70), (18, -92)]
    trunk, bark = spline(spine), mix(ink, "#8a6444", 0.42)
    roots = "M-11 5Q-4 0-2-10L6-9Q6 0 12 5Q6 4 3 2L1 6L-2 2Z"
    wood, pads = taper(spine, 9, 1.5), _needle_pad(rng, 18, -92, 15, colour)
    tips = [(18, -92)]
    for index, reach in ((13, 50), (17, -28), (21, 36), (25, -24), (27, 24)):
        x, y = trunk[index]
        tip = (x + reach * rng.uniform(0.85, 1.15), y + rng.uniform(-5, 6))
        wood += taper([(x, y), (x + reach * 0.35, y - 5), (x + reach * 0.65, y + 4), tip], 3.4, 0.6)
        pads += _needle_pad(rng, *tip, 14, colour) + _needle_pad(rng, x + reach * 0.5, y - 4, 9, colour)
        tips.append(tip)
    scales = "".join(oval(x + rng.uniform(-2, 2), y, 1.1, 1.6) for x, y in trunk[:17])
    caps = "".join(brush([(x - 17, y - 3), (x, y - 8), (x + 17, y - 3)], 5) for x, y in tips) if snow else ""
    return (
        line(wood + roots, ink, 0.9)
        + fill(wood, bark)
        + fill(roots, bark)
        + line(scales, ink, 0.35, 0.7)
        + pads
        + fill(caps, "#f6fafc")
    )


def tree(rng, colour, ink, fullness=26, dab=2.1):
    """A broad tree dabbed with leaves or blossom; bare when `fullness` is 0."""
    wood, tips = [], []

    def grow(x, y, angle, length, width, depth):
        dx, dy = polar(length, angle)
        bend = (x + dx / 2 + rng.uniform(-0.16, 0.16) * length, y + dy / 2 + rng.uniform(-0.1, 0.1) * length)
        wood.append(taper([(x, y), bend, (x + dx, y + dy)], width, width * 0.62, 4))
        if depth < 3:
            tips.append((x + dx, y + dy))
        for side in (-1, 1) if depth else ():
            grow(
                x + dx,
                y + dy,
                angle * 0.8 + side * rng.uniform(20, 48),
                length * rng.uniform(0.62, 0.82),
                width * 0.6,
                depth - 1,
            )

    grow(0, 2, rng.uniform(-8, 8), 32, 7, 4)

    def leaves(tone, count, lift, opacity):
        return fill(
            "".join(
                oval(x + rng.gauss(0, 5.5), y + rng.gauss(lift, 3.2), dab * rng.uniform(0.5, 1.1), dab * 0.6)
                for x, y in tips
                for _ in range(count)
            ),
            tone,
            opacity,
        )

    third = fullness // 3
    return (
        leaves(darker(colour, 0.25), third, 2, 0.8)
        + fill("".join(wood), mix(ink, "#6a4a34", 0.3))
        + leaves(colour, third, -1, 0.9)
        + leaves(lighter(colour, 0.4), third * 2 // 3, -3, 0.9)
    )


def bush(rng, colour):
    """100 wide and half as tall."""

    def dabs(tone, count, reach, lift):
        spots = (polar(reach * rng.random() ** 0.5, rng.uniform(-95, 95)) for _ in range(count))
        return fill("".join(oval(x, y * 0.75 - lift, rng.uniform(5, 9), 4.5) for x, y in spots), tone, 0.9)

    return dabs(darker(colour, 0.3), 30, 46, 0) + dabs(colour, 24, 40, 5) + dabs(lighter(colour, 0.25), 12, 32, 11)


def bamboo(rng, colour):
    lean = rng.uniform(-9, 9)

    def at(t):
        return lean * t * t, -100 * t

    stalk = "".join(
        taper([at(i / 9 + 0.003), at((i + 1) / 9 - 0.003)], 2.1 - i * 0.15, 1.95 - i * 0.15, 1) for i in range(9)
    )
    blades, twigs = "", ""
    for joint in range(4, 10):
        x, y = at(joint / 9)
        side = rng.choice((-1, 1))
        for reach in (5, 11):
            tx, ty = x + side * reach, y - reach * 0.45
            twigs += f"M{x:.1f} {y:.1f}L{tx:.1f} {ty:.1f}"
            for fan in range(4):
                dx, dy = polar(rng.uniform(7, 12), side * (80 + fan * 32 + rng.uniform(-14, 14)))
                blades += brush([(tx, ty), (tx + dx * 0.45, ty + dy * 0.4 - 0.5), (tx + dx, ty + dy)], 1.7, 3)
    return fill(stalk, colour) + line(twigs, colour, 0.25) + fill(blades, darker(colour, 0.15), 0.92)


def willow(rng, colour, ink):
    wood = taper([(0, 2), (-6, -30), (4, -58), (22, -84)], 9, 1) + taper([(-2, -42), (-14, -68), (-28, -82)], 5, 1)
    strands = ""
    for _ in range(60):
        x = rng.uniform(-42, 44)
        y = -96 + x * x / 90 + rng.uniform(0, 12)
        strands += f"M{x * .55:.1f} {y + 6:.1f}Q{x * 1.1:.1f} {y - 12:.1f} {x * 1.15:.1f} {y + rng.uniform(30, 62):.1f}"
    return fill(wood, ink) + line(strands, colour, 0.35, 0.8) + line(strands, lighter(colour, 0.2), 1.3, 0.7, "1.6 2.6")


def reeds(rng, colour, plume=None):
    stems, heads = "", ""
    for _ in range(11):
        x, lean, tall = rng.uniform(-16, 16), rng.uniform(-22, 34), rng.uniform(45, 100)
        stems += taper([(x, 0), (x + lean * 0.25, -tall * 0.55), (x + lean, -tall)], 1.8, 0.3, 5)
        if tall > 66:
            heads += brush([(x + lean * 0.9, -tall + 5), (x + lean + 6, -tall - 7), (x + lean + 20, -tall - 6)], 5, 4)
    return fill(stems, colour) + (fill(heads, plume, 0.9) if plume else "")


def spider_lily(rng, colour="#e0382f"):
    x, y = rng.uniform(-12, 12), -rng.uniform(60, 90)
    petals = "".join(
        f"M{x:.1f} {y:.1f}q{dx} {rise} {dx * .8} {rise - 22}"
        for dx, rise in ((-34, 4), (-22, -2), (-10, -8), (10, -8), (22, -2), (34, 4))
    )
    curls = "".join(f"M{x:.1f} {y:.1f}q{dx} -16 {dx} 5" for dx in (-20, -11, 11, 20))
    return line(f"M0 0Q0 -40 {x:.1f} {y:.1f}", "#2c5a48", 2) + line(petals, colour, 1.3) + line(curls, colour, 3.6)


def lily_pad(colour):
    veins = "".join("M0 0L{:.1f} {:.1f}".format(*polar(44, angle)) for angle in range(20, 360, 36))
    d = "M0 0L-8 49A50 50 0 1 1 10 48Z"
    return place(fill(d, colour) + line(veins, lighter(colour, 0.35), 1.4) + line(d, darker(colour), 2), squash=0.34)

"""SVG elements as strings. Gradients, clips and patterns are named by their content and gathered by `document`."""
import hashlib
import math
import re

_DEFINITIONS = {}
_REFERENCE = re.compile(r"url\(#(\w+)\)")


def define(tag, attributes, body):
    """Returns a `url(#...)` for a definition."""
    key = "d" + hashlib.sha256(f"{tag}{attributes}{body}".encode()).hexdigest()[:12]
    _DEFINITIONS[key] = f'<{tag} id="{key}" {attributes}>{body}</{tag}>'
    return f"url(#{key})"


def document(body, width, height, view):
    used, waiting = set(), _REFERENCE.findall(body)
    while waiting:
        key = waiting.pop()
        if key not in used:
            used.add(key)
            waiting += _REFERENCE.findall(_DEFINITIONS[key])
    definitions = "".join(_DEFINITIONS[key] for key in sorted(used))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{" ".join(map(str, view))}" stroke-linejoin="round" stroke-linecap="round">'
        f"<defs>{definitions}</defs>{body}</svg>"
    )


def _stops(stops):
    """Each stop is a colour, (colour, opacity) or (colour, opacity, offset); by default they are spread evenly."""
    body = ""
    for index, stop in enumerate(stops):
        given = (stop,) if isinstance(stop, str) else stop
        colour, opacity, offset = given + (None, 1, index / (len(stops) - 1))[len(given) :]
        body += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity:.3f}"/>'
    return body


def linear(*stops, to=(0, 1), span=None):
    """A gradient across the shape's box, or along `span` = (x1, y1, x2, y2) in drawing units."""
    if span:
        axis = 'gradientUnits="userSpaceOnUse" x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}"'.format(*span)
    else:
        axis = f'x2="{to[0]}" y2="{to[1]}"'
    return define("linearGradient", axis, _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def fill(d, paint, opacity=1):
    return f'<path d="{d}" fill="{paint}" fill-opacity="{opacity:.3g}"/>'


def line(d, paint, width=2, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    pen = f'stroke="{paint}" stroke-width="{width:.3g}" stroke-opacity="{opacity:.3g}"'
    return f'<path d="{d}" fill="none" {pen}{dashes}/>'


def text(x, y, words, size, paint, edge=None, edge_width=0):
    """Brush lettering centred on (x, y)."""

    def layer(style):
        return (
            f'<text x="{x}" y="{y + size * .36:.1f}" font-family="LXGW WenKai" font-weight="bold" '
            f'font-size="{size}" text-anchor="middle" {style}>{words}</text>'
        )

    outline = layer(f'fill="{edge}" stroke="{edge}" stroke-width="{edge_width}"') if edge else ""
    return outline + layer(f'fill="{paint}"')


def place(body, x=0, y=0, scale=1, turn=0, flip=False, squash=1):
    across = -scale if flip else scale
    return (
        f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({across:.3f} {scale * squash:.3f})">'
        f"{body}</g>"
    )


def faded(body, opacity):
    return f'<g opacity="{opacity:.3g}">{body}</g>'


def clipped(body, d):
    return f'<g clip-path="{define("clipPath", "", fill(d, "#000"))}">{body}</g>'


def mirrored(body, axis=0):
    """The body and its reflection in the vertical line at `axis`."""
    return body + place(body, 2 * axis, flip=True)


def around(body, count, start=0):
    """Copies of the body turned evenly about the origin."""
    return "".join(place(body, turn=start + 360 * index / count) for index in range(count))


def corners(body, width, height):
    """A top-left ornament, reflected into all four corners."""
    top = mirrored(body, width / 2)
    return top + place(top, 0, height, squash=-1)


def glow(x, y, radius, colour, opacity=0.8, squash=1):
    paint = radial((colour, opacity), (colour, opacity * 0.62, 0.35), (colour, opacity * 0.18, 0.7), (colour, 0))
    return fill(oval(x, y, radius, radius * squash), paint)


# The rest return path data, which can be joined with + and given to `fill` and `line`.


def oval(x, y, across, down=None):
    arc = f"a{across:.2f} {across if down is None else down:.2f} 0 1 1"
    return f"M{x - across:.2f} {y:.2f}{arc} {2 * across:.2f} 0{arc} {-2 * across:.2f} 0Z"


def hoop(x, y, outer, inner, squash=1):
    hole = oval(x, y, inner, inner * squash).replace(" 0 1 1", " 0 1 0")
    return oval(x, y, outer, outer * squash) + hole


def box(x, y, width, height, radius=0, notched=False):
    """A rectangle whose corners are rounded, or scooped out when `notched`."""
    if not radius:
        return f"M{x:.1f} {y:.1f}h{width:.1f}v{height:.1f}h{-width:.1f}Z"
    r, arc = radius, f"a{radius} {radius} 0 0 {int(not notched)}"
    across, down = width - 2 * r, height - 2 * r
    return (
        f"M{x + r:.1f} {y:.1f}h{across:.1f}{arc} {r} {r}v{down:.1f}{arc} {-r} {r}"
        f"h{-across:.1f}{arc} {-r} {-r}v{-down:.1f}{arc} {r} {-r}Z"
    )


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def polar(radius, degrees):
    """A point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(points, outer, inner):
    return polygon(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


def diamond(x, y, across, down=None):
    down = down or across
    return polygon([(x, y - down), (x + across, y), (x, y + down), (x - across, y)])


def spline(points, steps=8):
    """Points along a smooth curve through `points`."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for quad in zip(padded, padded[1:], padded[2:], padded[3:]):
        for step in range(steps):
            t = step / steps
            curve.append(
                tuple(
                    b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                    for a, b, c, d in zip(*quad)
                )
            )
    return curve + [points[-1]]


def ribbon(points, width_at):
    """The outline of a stroke along `points` whose width is `width_at(t)`, t running from 0 to 1."""
    left, right, last = [], [], len(points) - 1
    for index, (x, y) in enumerate(points):
        (x0, y0), (x1, y1) = points[max(index - 1, 0)], points[min(index + 1, last)]
        reach = width_at(index / last) / 2 / (math.hypot(x1 - x0, y1 - y0) or 1)
        left.append((x + (y1 - y0) * reach, y - (x1 - x0) * reach))
        right.append((x - (y1 - y0) * reach, y + (x1 - x0) * reach))
    return polygon(left + right[::-1])


def brush(points, width, steps=8):
    """A brush stroke, pointed at both ends."""
    return ribbon(spline(points, steps), lambda t: width * max(math.sin(math.pi * t), 0) ** 0.7)


def taper(points, width, end=0, steps=8):
    """A stroke that narrows from `width` to `end`."""
    return ribbon(spline(points, steps), lambda t: width + (end - width) * t)


def spiral(x, y, radius, turns=1.5, start=0, clockwise=True):
    """A curl that winds inwards from the angle `start`."""
    count = int(turns * 20)
    sweep = 360 * turns * (1 if clockwise else -1)
    offsets = (polar(radius * (1 - 0.85 * i / count), start + sweep * i / count) for i in range(count + 1))
    return polyline((x + dx, y + dy) for dx, dy in offsets)

"""An enemy's card: the creature before a hazy piece of its own land.

A creature is a generator of layers from back to front, drawn from -100 to 100 across and 0 to 280 down. Square crops keep
about 20 to 220, so the head belongs near (0, 100).
"""
from bestiary.shapes import backlit, softened
from studio.paint import texture
from studio.palette import darker, mix
from studio.registry import ASSETS, picture
from studio.svg import box, clipped, fill, glow, place, radial

VIEW = (-100, 0, 200, 280)
SHEET = box(*VIEW)
LIGHTS = "#eef6d8 #ffdcb0 #a8d0c0 #dcd8c4 #c8a0e8 #fff0c8 #ff9848 #70c0c0 #d0b8f8 #78b8e0 #90d0f0 #fff0c0".split()
DOMAINS = "bamboo maple lotus forge cocoon grotto furnace night_fair storm_pool moon_palace mirage orrery".split()


def _card(name, scenery, light, boss, zoom):
    def decorate(creature):
        def draw():
            pan = 100 if boss else 100 + (sum(name.encode()) % 3 - 1) * 60
            land = clipped(place(ASSETS[scenery].draw(), -pan - 74, -5, 0.322), box(-106, -6, 212, 292))
            gloom = mix(darker(light, 0.88), "#200838", 0.5 if boss else 0)
            return (
                softened(land, 0.8)
                + fill(SHEET, gloom, 0.36 if boss else 0.1)
                + glow(0, 118, 128, light, 0.8 if boss else 0.62)
                + fill(SHEET, radial((gloom, 0, 0.55), (gloom, 0.7 if boss else 0.4), centre=(0.5, 0.44), radius=0.76))
                + backlit(place("".join(creature()), 0, (1 - zoom) * 40, zoom), light)
                + place(fill(box(0, 0, 400, 560), texture(0.6, "#4a3a22", 0.16, 100, 1)), -100, 0, 0.5)
            )

        picture(name, 400, 560, view=VIEW, suffix="jpg")(draw)
        return creature

    return decorate


def enemy(region, kind, light=None, zoom=1):
    """Registers a creature of a region, counted from 1. A `zoom` above 1 brings it closer, cutting off its feet."""
    name = f"Enemies/Mainline/enc_{region:02}_{kind}"
    return _card(name, f"Regions/region_{region - 1:02}", light or LIGHTS[region - 1], kind == "boss", zoom)


def domain_boss(domain, light, zoom=1):
    return _card(
        f"Enemies/Secret/secret_{domain}_boss", f"Domains/domain_{DOMAINS.index(domain):02}", light, True, zoom
    )

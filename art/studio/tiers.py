"""Item icons grow grander with their tier: a glow from the third, sparks from the fifth, a halo and rays at the top."""
from studio.paint import rays, sparkles
from studio.palette import BRIGHT_GOLD, lighter
from studio.registry import icon
from studio.svg import glow, line, oval


def item(item_id, tier=1, light=BRIGHT_GOLD):
    """Registers the icon of an item, pill or core; `light` is the colour of its radiance."""

    def decorate(draw):
        def radiant():
            behind = glow(0, 0, 54, light, 0.1 * tier + 0.15) if tier >= 3 else ""
            behind += line(oval(0, 0, 45), light, 1.4, 0.9, "52 4 .1 4") if tier >= 6 else ""
            behind += rays(56, light, 12, 0.9) if tier >= 7 else ""
            return behind + draw() + (sparkles(item_id, tier - 2, lighter(light, 0.6)) if tier >= 5 else "")

        icon(f"Art/Items/{item_id}")(radiant)
        return draw

    return decorate

"""The game's colours, and ways to mix them."""

INK = "#29211a"
PAPER = "#f1e8d2"
IVORY = "#fbf6e8"
WHITE = "#ffffff"
JADE = "#3f7a6c"
PALE_JADE = "#8fcdb4"
DEEP_JADE = "#1d3835"
GOLD = "#b8903f"
BRIGHT_GOLD = "#e6bd5c"
PALE_GOLD = "#f7e6b0"
CINNABAR = "#a8382c"
VERMILION = "#d2523a"
AZURE = "#4a86c2"
ICE = "#a9dcec"
VIOLET = "#8b5fb8"
ROSE = "#e89aa4"
AMBER = "#e39a36"
LEAF = "#5fa257"
WOOD = "#8f5f38"
BRONZE = "#a07c45"
STEEL = "#c3d0d6"
IRON = "#626c78"
STONE = "#989a90"
BONE = "#eadfc4"
NIGHT = "#252a48"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.4):
    return mix(colour, "#fffbe8", share)


def darker(colour, share=0.4):
    return mix(colour, "#171420", share)

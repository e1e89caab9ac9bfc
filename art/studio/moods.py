"""The light of a scene: one set of colours that every brush in it draws from."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Mood:
    sky: tuple
    mist: str
    far: str
    rock: tuple  # Crest, flank and foot.
    ink: str
    foliage: str
    water: str
    gloom: float = 0  # How far buildings sink towards the ink.


MORNING = Mood(
    ("#b9d6cf", "#e9ead4", "#f4ead0"),
    "#f3eedb",
    "#7fa9ab",
    ("#2c6a86", "#4f9c86", "#c9bc84"),
    "#1c3535",
    "#2f6b52",
    "#9cc7bd",
)
PAPER_DAY = Mood(
    ("#e6dcc0", "#f1e8d2", "#f1e8d2"),
    "#f4edda",
    "#93aaa2",
    ("#35595a", "#6f978a", "#cfc7a2"),
    "#22332f",
    "#35604c",
    "#b9cfc0",
)
SPRING = Mood(
    ("#c4dfe0", "#f2ecdc", "#f8e6da"),
    "#faf0e4",
    "#9ab8be",
    ("#4a8c96", "#82b894", "#d9d09a"),
    "#2c4440",
    "#4c8a58",
    "#a9d2cc",
)
RAIN = Mood(
    ("#8fb0a4", "#c3d6c2", "#dde6d0"),
    "#dde8d6",
    "#6f9a8a",
    ("#2b5c50", "#53886c", "#a3b88c"),
    "#17302a",
    "#2f7048",
    "#8fb8a6",
)
SUNSET = Mood(
    ("#b8738c", "#f0a888", "#fbdca4"),
    "#fadcb8",
    "#b07f92",
    ("#5a4068", "#a5626a", "#e2a878"),
    "#38222f",
    "#7a3a34",
    "#e8b098",
    0.06,
)
AMBER_LIGHT = Mood(
    ("#b9701f", "#e8b04e", "#fbe4a0"),
    "#f8dc98",
    "#c08a3c",
    ("#6a4420", "#a9772e", "#e0b45c"),
    "#3d2610",
    "#6a6a26",
    "#d9a650",
    0.06,
)
GOLDEN = Mood(
    ("#e6c27a", "#f7e3ae", "#fbf1d4"),
    "#fcf2d6",
    "#c9b07c",
    ("#3f7f84", "#8fae84", "#e3c684"),
    "#3b3a28",
    "#56763e",
    "#c9d6b4",
)
DESERT = Mood(
    ("#d9b584", "#f0d8a8", "#f9eac4"),
    "#f7e4b8",
    "#cfa478",
    ("#9a5c38", "#c98a50", "#ecc484"),
    "#54301c",
    "#6f7a3a",
    "#7fc0c0",
)
ASHEN = Mood(
    ("#6f7780", "#b0b0aa", "#dcd6c4"),
    "#d6d2c4",
    "#83898e",
    ("#3a4046", "#6a706e", "#a8a290"),
    "#1f2226",
    "#3f4a42",
    "#8f9a98",
    0.15,
)
MARSH = Mood(
    ("#3f5560", "#8fa09c", "#cfd2bc"),
    "#bcc6b8",
    "#5f777a",
    ("#22363c", "#3f5a56", "#7d8a74"),
    "#121e22",
    "#27423a",
    "#1c2c32",
    0.25,
)
MIASMA = Mood(
    ("#2c2448", "#62508a", "#a48fb8"),
    "#9a86b6",
    "#54487c",
    ("#1f3040", "#35545a", "#62628a"),
    "#141626",
    "#24504a",
    "#3c3c66",
    0.3,
)
EMBER = Mood(
    ("#2a161c", "#7a2c24", "#e8803c"),
    "#c95c30",
    "#5c2626",
    ("#1c1618", "#3a2626", "#7a3624"),
    "#120c0e",
    "#3a2418",
    "#f08a2c",
    0.3,
)
NIGHT = Mood(
    ("#111a36", "#243c62", "#4f7890"),
    "#5b8098",
    "#2f4a6e",
    ("#15284a", "#24506a", "#3f6f7c"),
    "#0b1426",
    "#173c44",
    "#1c3858",
    0.38,
)
GHOSTLY = Mood(
    ("#0f1826", "#1c3c48", "#3f7c7c"),
    "#4a8484",
    "#214450",
    ("#101f2c", "#1f3c46", "#2f5c5e"),
    "#081016",
    "#16343a",
    "#122c38",
    0.52,
)
STORM = Mood(
    ("#201c3c", "#54487e", "#a99cc0"),
    "#a096bc",
    "#4c4674",
    ("#26284c", "#46507a", "#74808e"),
    "#14142a",
    "#3a5a52",
    "#5a5aa0",
    0.3,
)
FROST = Mood(
    ("#14284a", "#35668c", "#a9d0dc"),
    "#c6e0ea",
    "#6f9cbc",
    ("#f2f8fa", "#9fc4dc", "#5f8cb0"),
    "#24405e",
    "#24505a",
    "#8fc4dc",
    0.12,
)
SNOW_DAY = Mood(
    ("#9cc4dc", "#d4e6ec", "#f2f2ea"),
    "#eef4f4",
    "#9fc0d6",
    ("#f4fafc", "#a9d4e4", "#6fa8c8"),
    "#35587a",
    "#35685e",
    "#a9d4e4",
)
STARRY = Mood(
    ("#0f1030", "#2c2a62", "#6c5c9c"),
    "#8478b0",
    "#3c3a78",
    ("#1c2458", "#35508a", "#6a72a8"),
    "#0c0e26",
    "#244a66",
    "#262a60",
    0.3,
)
HEAVEN = Mood(
    ("#6fa4cc", "#c4dce4", "#fbeed0"),
    "#fdf6e6",
    "#a4bcd0",
    ("#5a86a8", "#92b4b8", "#e2d6b0"),
    "#3a4c60",
    "#4a7a6a",
    "#b4d4dc",
)
FOG = Mood(
    ("#c4c4bc", "#e2ded0", "#efe8d6"),
    "#efeadc",
    "#b0b2ac",
    ("#74807e", "#a0a69c", "#d2ccb6"),
    "#4a504e",
    "#6a7668",
    "#c0c8c0",
)

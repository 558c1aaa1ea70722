"""Colours, fonts and sizes shared by every drawing of the game's art."""

WIDTH = 320
HEIGHTS = (427, 480, 512, 534, 547, 570)

FONT = "Quicksand"

# The sky is drawn by code (these two colours) under every screen; only the preloader and the
# loading screen, which show before the renderer runs, paint it themselves.
SKY_TOP = "#0098fe"
SKY_BOTTOM = "#91c4ff"

# Marble colours: exactly the tints code uses for the sight and the particles of each type.
MARBLE = {
    "red": "#ee0004",
    "green": "#4bb800",
    "yellow": "#fccb00",
    "blue": "#0050ff",
    "purple": "#9522c8",
    "pink": "#fe00eb",
    "radius": "#fccb00",
    "bomb": "#515151",
}
# Frame i of the marble clip is the marble of type id i.
MARBLE_FRAMES = ("pink+", "red+", "green+", "yellow+", "blue+", "purple+", "radius", "bomb", "rainbow",
                 "rock", "red", "green", "yellow", "blue", "purple", "pink", "centre")
RAINBOW = ("red", "yellow", "green", "blue", "purple", "pink")

MARBLE_BOX = 30        # the marble texture's side: physics radius 0.3 x 30 = 9
MARBLE_R = 9           # the drawn disc fills 0.6 of the texture

INK = "#1d3c6e"        # dark blue text on light panels
INK_SOFT = "#4a6a94"
AMOUNT = "#30558b"     # the progress colour of the achievement rows
WHITE = "#ffffff"
PANEL = "#ffffff"
PANEL_EDGE = "#bcd8f6"
SHADOW = "#0a2f66"
GOLD = "#ffc21a"
GOLD_DARK = "#c98400"

# Button faces: (light, base, dark edge).
BUTTON = {
    "orange": ("#ffd54a", "#ff9f1a", "#d96a00"),
    "green": ("#9bf07a", "#3ec14a", "#1e8a2e"),
    "red": ("#ff9a8a", "#f0503c", "#b8281c"),
    "blue": ("#8fd0ff", "#2f8ef0", "#1a5cb8"),
    "white": ("#ffffff", "#eef6ff", "#9cc3ee"),
    "facebook": ("#7d97d6", "#3b5998", "#263d6e"),
    "twitter": ("#8fd8ff", "#1da1f2", "#0f74b3"),
    "grey": ("#e6ecf3", "#b8c4d2", "#7f8ea2"),
}

HILLS = (("#a6e27c", "#7fcb5a"), ("#6fcf4f", "#4bab3a"), ("#43b53c", "#2d8a2e"))
CLOUD = "#ffffff"
CLOUD_SHADE = "#d7ebff"

DANGER = "#ff2a2a"


def mix(colour, other, amount):
    """colour moved `amount` (0..1) of the way towards other."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def lighter(colour, amount):
    return mix(colour, "#ffffff", amount)


def darker(colour, amount):
    return mix(colour, "#000000", amount)

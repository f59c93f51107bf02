"""The game's colours. A pair runs from light to dark."""

GROUND = "#1a2128"
PANEL = ("#2c3640", "#171d24")
ROW = ("#35414d", "#2a343e")
ROW_EDGE = "#4d5c6b"
WELL = "#0e1217"
TRIM = ("#fff1b8", "#d19a35")
TRIM_DARK = "#8d7440"
TEXT = "#f3e9d2"
TITLE = "#f6dc94"
INK = "#15110b"

SANS = "Noto Sans, WenQuanYi Micro Hei"
SERIF = "Noto Serif, WenQuanYi Micro Hei"

BUTTONS = {
    "green": ("#74b84e", "#35762a"),
    "gold": ("#f2c25c", "#b4741a"),
    "blue": ("#528bc4", "#27507f"),
    "red": ("#d9604c", "#8f271d"),
    "purple": ("#a274d6", "#5a348f"),
    "gray": ("#7b858f", "#4a535c"),
}

# The middle of an icon's ground; its edge and its rim are derived.
GROUNDS = {
    "gray": "#6b7783",
    "white": "#6b7783",
    "green": "#3d8f3c",
    "blue": "#2f74c0",
    "purple": "#8445bd",
    "orange": "#d2782a",
    "red": "#c23a30",
    "teal": "#25918a",
    "brown": "#8a5f38",
    "gold": "#b8922c",
}

TINTS = {
    "gold": TRIM,
    "silver": ("#ffffff", "#a9b4bf"),
    "white": ("#ffffff", "#e4dfd2"),
    "wood": ("#e9ae72", "#b06c34"),
    "stone": ("#eeeae2", "#a8a296"),
    "ore": ("#c9e0f7", "#7a9fcb"),
}


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share):
    return mix(colour, "#ffffff", share)


def darker(colour, share):
    return mix(colour, "#000000", share)


def ground(name):
    return name if name.startswith("#") else GROUNDS[name]


def tint(name):
    return TINTS.get(name) or (lighter(ground(name), 0.6), lighter(ground(name), 0.1))

"""Buttons and tabs. "btn_COLOUR.png" has "_pressed" and "_disabled" forms, and all of them stretch."""

from _shapes import CONTROLS, glossy, gold, plate, stroke_mark

from art import palette, svg

SIZE = (130, 50)
INSETS = (12, 12, 12, 14)
DISABLED = ("#59626b", "#3d454d")

# Buttons that are shown at their own size.
FIXED = {
    "button_confirm_normal.png": ("green", 200, 60),
    "button_green_normal.png": ("green", 200, 60),
    "button_cancel_normal.png": ("red", 200, 60),
    "button_confirm_free_normal.png": ("purple", 200, 60),
    "button_confirm_yellow_normal.png": ("gold", 200, 60),
    "button_disabled.png": (None, 200, 60),
    "button_l_confirm_normal.png": ("green", 280, 64),
    "button_l_disabled.png": (None, 280, 64),
    "button_small_comfirm.png": ("green", *SIZE),
    "button_small_free_normal.png": ("purple", *SIZE),
    "button_small_yellow_normal.png": ("gold", *SIZE),
    "button_small_disabled.png": (None, *SIZE),
}


def button(colour, width, height, pressed=False):
    """Without a colour it is disabled."""
    colours = palette.BUTTONS[colour] if colour else DISABLED
    if pressed:
        colours = tuple(palette.darker(each, 0.22) for each in colours)
    top = 2 if pressed else 0
    body = svg.rect(0, 4, width, height - 4, "#000000", 10, opacity=0.5)
    body += svg.rect(0, top, width, height - 3, palette.darker(colours[1], 0.6), 10)
    return body + glossy(1.5, top + 1.5, width - 3, height - 6, colours, 8.5, 0.2 if colour and not pressed else 0.06)


def dark_button(width, height, pressed=False):
    fill = palette.PANEL[::-1] if pressed else ("#323d49", "#232c35")
    return plate(width, height, fill, 10, palette.TRIM[1] if pressed else palette.TRIM_DARK)


def disc(side, colours, ring):
    body = svg.circle(side / 2, side / 2, side / 2 - 0.5, gold(), stroke=palette.INK, stroke_width=1)
    return body + svg.circle(side / 2, side / 2, side / 2 - ring, svg.vertical(*colours))


def draw(art):
    def stretching(name, body, size=SIZE):
        art.picture(name, *size, body, CONTROLS, insets=INSETS)

    for colour in palette.BUTTONS:
        stretching(f"btn_{colour}.png", button(colour, *SIZE))
        stretching(f"btn_{colour}_pressed.png", button(colour, *SIZE, pressed=True))
        stretching(f"btn_{colour}_disabled.png", button(None, *SIZE))
    stretching("btn_disabled.png", button(None, *SIZE))
    for name, (colour, *size) in FIXED.items():
        stretching(name, button(colour, *size), tuple(size))
    stretching("btn_dark.png", dark_button(*SIZE))
    stretching("btn_dark_pressed.png", dark_button(*SIZE, pressed=True))
    stretching("btn_dark_disabled.png", plate(*SIZE, palette.PANEL, 10, palette.ROW_EDGE))
    stretching("tab.png", plate(*SIZE, palette.ROW, 8, palette.ROW_EDGE))
    stretching("tab_pressed.png", plate(*SIZE, palette.PANEL, 8, palette.TRIM_DARK))
    stretching("tab_selected.png", plate(*SIZE, palette.BUTTONS["blue"], 8, "#e6be5c"))

    for suffix, pressed in (("", False), ("_pressed", True)):
        blue, red = (palette.BUTTONS[colour][:: -1 if pressed else 1] for colour in ("blue", "red"))
        back = dark_button(74, 60, pressed) + svg.glyph("return-arrow", 17, 10, 40)
        close = disc(52, red, 3.5) + stroke_mark("M18 18L34 34M34 18L18 34", palette.TEXT, 4.5)
        plus = button("green", 44, 46, pressed) + stroke_mark("M14 22H30M22 14V30", "#ffffff", 4)
        minus = button("blue", 44, 46, pressed) + stroke_mark("M14 22H30", "#ffffff", 4)
        info = disc(44, blue, 3) + stroke_mark("M22 21V32M22 12.5V12.6", "#ffffff", 4.5)
        art.picture(f"btn_back{suffix}.png", 74, 60, back, CONTROLS)
        art.picture(f"btn_close{suffix}.png", 52, 52, close, CONTROLS)
        art.picture(f"btn_plus{suffix}.png", 44, 46, plus, CONTROLS)
        art.picture(f"btn_minus{suffix}.png", 44, 46, minus, CONTROLS)
        art.picture(f"btn_info{suffix}.png", 44, 44, info, CONTROLS)
        art.picture(f"btn_round{suffix}.png", 112, 112, disc(112, blue, 5), CONTROLS)
    # A step that would pass its end rests grey, its mark faint.
    for name, mark in (("plus", "M14 22H30M22 14V30"), ("minus", "M14 22H30")):
        resting = button(None, 44, 46) + stroke_mark(mark, "#9aa3ab", 4)
        art.picture(f"btn_{name}_disabled.png", 44, 46, resting, CONTROLS)
    art.alias("btn_close_new.png", "btn_close.png")
    art.alias("button_back_normal.png", "btn_back.png")

"""What everything else lies on: panels, rows, bars, dividers and windows."""

import random

from _shapes import SURFACES, diamond, gold, plate

from art import palette, svg

SELECTED = ("#3c648f", "#2a4869")
WINDOWS = {"full": (620, 880), "large": (600, 760), "medium": (580, 560), "small_2": (570, 400), "small": (560, 320)}

# Name: width, height, fill, corner radius, edge.
PLATES = {
    "panel.png": (96, 96, palette.PANEL, 12, palette.ROW_EDGE),
    "panel_trim.png": (96, 96, palette.PANEL, 12, palette.TRIM_DARK),
    "panel_well.png": (64, 64, "#12181e", 10, "#2b3540"),
    "row.png": (96, 96, palette.ROW, 12, palette.ROW_EDGE),
    "row_pressed.png": (96, 96, palette.PANEL, 12, palette.ROW_EDGE),
    "row_selected.png": (96, 96, SELECTED, 12, "#e6be5c"),
    "pill.png": (120, 44, palette.WELL, 21, palette.TRIM_DARK),
    "text_bk_dark.png": (120, 40, ("#161c23", "#10151a"), 4, None),
    "text_bk_light.png": (120, 40, "#2f3a46", 4, None),
    "text_bk_blue.png": (120, 40, SELECTED, 4, None),
    "progress_bk_2.png": (64, 26, palette.WELL, 8, palette.TRIM_DARK),
    "number_bk_2.png": (330, 64, "#12181e", 8, "#2b3540"),
}


def draw(art):
    for name, (width, height, fill, radius, edge) in PLATES.items():
        art.picture(name, width, height, plate(width, height, fill, radius, edge), SURFACES, insets=radius + 0.5)
    for name, width, height in (("shade.png", 48, 48), ("number_bk_4.png", 120, 44), ("number_bk_6.png", 64, 26)):
        art.picture(name, width, height, plate(width, height, "#0b0f13", 9, opacity=0.76), SURFACES, insets=10)
    draw_bars(art)
    draw_dividers(art)
    draw_windows(art)
    art.picture("cloud.png", 760, 780, cloud(), density=0.5)


def draw_bars(art):
    """The bars at the top and the foot of a screen, each with a gold line towards the middle."""
    for name, line_top, insets in (("bar_top.png", 98, (4, 4, 4, 6)), ("bar_bottom.png", 0, (4, 6, 4, 4))):
        body = plate(32, 101, palette.PANEL, 0) + svg.rect(0, line_top, 32, 3, gold())
        art.picture(name, 32, 101, body, SURFACES, insets=insets)
    nav = plate(640, 101, palette.PANEL, 0) + svg.rect(0, 98, 640, 3, gold())
    art.picture("nav_bk.png", 640, 101, nav, SURFACES, density=1, insets=(4, 4, 4, 6))
    for name, height in (("view_bk_top.png", 80), ("view_bk_btm.png", 300)):
        art.picture(name, 612, height, plate(612, height, palette.PANEL, 12, palette.ROW_EDGE), density=1, insets=14)


def draw_dividers(art):
    def fading(colour):
        return svg.horizontal((0, colour, 0), (0.25, colour), (0.75, colour), (1, colour, 0))

    art.picture("div_line.png", 580, 2, svg.rect(0, 0, 580, 2, fading(palette.ROW_EDGE)), SURFACES)
    ornament = svg.rect(0, 5, 580, 2, fading(palette.TRIM[1])) + diamond(290, 6, 5.5)
    art.picture("div_line_2.png", 580, 12, ornament, SURFACES)
    art.picture("div_line_3.png", 100, 2, svg.rect(0, 0.25, 100, 1.5, palette.ROW_EDGE), SURFACES)
    art.picture("div_line_4.png", 580, 2, svg.rect(0, 0, 580, 2, fading(palette.TRIM_DARK)), SURFACES)


def window(width, height):
    body = plate(width, height, palette.PANEL, 16, palette.INK, 6)
    body += svg.rect(3, 3, width - 6, height - 6, radius=15, stroke=gold(), stroke_width=3)
    body += svg.rect(10, 10, width - 20, height - 20, radius=9, stroke=palette.TRIM_DARK, opacity=0.45)
    return body + "".join(diamond(x, y, 5) for x in (14, width - 14) for y in (14, height - 14))


def draw_windows(art):
    art.picture("window.png", 128, 128, window(128, 128), SURFACES, insets=24)
    for name, size in WINDOWS.items():
        art.picture(f"dialog_bk_{name}.png", *size, window(*size), density=1.25, insets=24)

    # The title is written 63 above the banner's foot, and the close button needs the room at the right.
    corners = [(78, 37), (102, 8), (498, 8), (522, 37), (498, 66), (102, 66)]
    banner = svg.placed(svg.polygon(corners, "#000000", opacity=0.4), y=4)
    banner += svg.polygon(corners, svg.vertical("#2f4a68", "#172535"), stroke=gold(), stroke_width=3)
    art.picture("window_title.png", 600, 100, banner + diamond(98, 37, 6) + diamond(502, 37, 6), SURFACES, density=1.5)
    foot = (
        svg.line([(4, 8), (156, 8)], palette.TRIM_DARK, 1.2) + diamond(80, 8, 7) + diamond(62, 8, 4) + diamond(98, 8, 4)
    )
    art.picture("window_bottom.png", 160, 16, foot, SURFACES)
    swags = "".join(f"M{x} 0h116v10q-58 34 -116 0z" for x in range(0, 580, 116))
    drapery = svg.path(swags, svg.vertical("#5f1712", "#a93226"), stroke=palette.TRIM[1], stroke_width=1.2)
    art.picture("more_deco.png", 580, 30, drapery, SURFACES, density=1.5)


def cloud():
    """Half of the curtain: solid at the top and billowing at the foot."""
    chance, body = random.Random(4), svg.rect(0, 0, 760, 620, "#dfe7ef")
    puff = svg.radial((0, "#ffffff"), (0.62, "#f1f5f9"), (0.88, "#cfdae6", 0.9), (1, "#cfdae6", 0), cy=0.44, r=0.54)
    for y in range(650, -60, -85):
        for x in range(0, 800, 120):
            body += svg.ellipse(x + chance.uniform(-40, 40), y + chance.uniform(-25, 25), 125, 98, puff)
    return body

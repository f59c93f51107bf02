"""The few shapes that the whole kit is made of."""

from art import palette, svg

CONTROLS = "ui_res_1"
SURFACES = "ui_res_2"


def gold():
    return svg.vertical(*palette.TRIM)


def plate(width, height, fill, radius, edge=None, edge_width=1.5, **attributes):
    """A rounded rectangle that fills the picture, edge included. A pair of colours runs from top to bottom."""
    fill = svg.vertical(*fill) if isinstance(fill, tuple) else fill
    inset = edge_width / 2 if edge else 0
    box = (inset, inset, width - 2 * inset, height - 2 * inset)
    return svg.rect(*box, fill, radius, stroke=edge, stroke_width=edge_width, **attributes)


def glossy(x, y, width, height, colours, radius, shine=0.2):
    body = svg.rect(x, y, width, height, svg.vertical(*colours), radius)
    return body + svg.rect(x + 2, y + 2, width - 4, height * 0.42, "#ffffff", max(radius - 2, 1), opacity=shine)


def diamond(x, y, radius):
    return svg.star(x, y, radius, radius, gold(), tips=2, stroke=palette.INK, stroke_width=0.8)


def stroke_mark(commands, colour, width):
    """A tick, cross or chevron with a dark outline."""
    outline = svg.path(commands, stroke=palette.INK, stroke_width=width + 3, opacity=0.75)
    return outline + svg.path(commands, stroke=colour, stroke_width=width)

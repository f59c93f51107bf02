"""An icon: a glyph on a radial ground, with the marks that tell its variants apart. Drawn in a square of 96."""

import unicodedata

from art import palette, svg

SIDE = 96
RADIUS = 10


def rim_colour(ground):
    return palette.lighter(palette.ground(ground), 0.42)


def plate(ground, round=False):
    colour = palette.ground(ground)
    fill = svg.radial(colour, palette.darker(colour, 0.62), r=0.66)
    radius = SIDE / 2 if round else RADIUS
    return svg.rect(1.5, 1.5, SIDE - 3, SIDE - 3, fill, radius, stroke=rim_colour(ground), stroke_width=3)


def icon(glyph, ground=None, tint="gold", mark=None, pips=0, badge=None, round=False, flip=False, rtl=False):
    """With rtl, the mark is a right-to-left line: its first word stands at the right."""
    margin = 3 if ground is None else 18 if round else 13
    body = plate(ground, round) if ground else ""
    body += svg.glyph(glyph, margin, margin + (3 if pips else 0), SIDE - 2 * margin, tint, flip)
    if badge:
        body += svg.circle(20, 20, 16, palette.GROUND, stroke=palette.TRIM[1], stroke_width=1.5)
        body += svg.glyph(badge, 8.5, 8.5, 23, "white", shadow=False)
    for pip in range(pips):
        x = SIDE - 12 - pip * 11 if badge else SIDE / 2 + (pip - (pips - 1) / 2) * 13
        body += svg.star(x, 11, 6, 4, palette.TRIM[0], tips=2, stroke=palette.INK, stroke_width=1.2)
    if mark is not None:
        size = min(24, 118 / _columns(str(mark)))
        direction = {"anchor": "start", "direction": "rtl"} if rtl else {"anchor": "end"}
        body += svg.text(mark, SIDE - 7, SIDE - 8, size, "#ffffff", outline=2.6, **direction)
    return body


def _columns(text):
    """How many narrow letters the text is as wide as: a Chinese character counts two."""
    return sum(2 if unicodedata.east_asian_width(letter) in "WF" else 1 for letter in text)

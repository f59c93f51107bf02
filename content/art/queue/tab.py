"""The tab that slides the list of jobs away and back. It is narrower than the area that a finger can hit."""

from art import palette, svg


def draw(art):
    for name, direction in (("button_hide.png", -1), ("button_show.png", 1)):
        plate = svg.rect(2, 1, 28, 102, svg.vertical(*palette.PANEL), 8, stroke=palette.TRIM_DARK, opacity=0.92)
        arrow = svg.line([(16 - 4 * direction, 42), (16 + 4 * direction, 52), (16 - 4 * direction, 62)], palette.TRIM[0], 4)
        art.picture(name, 44, 104, plate + arrow)

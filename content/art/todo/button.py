"""The to-do button and the rays that turn behind it."""

from art import palette, svg


def draw(art):
    disc = svg.circle(36, 36, 35, svg.vertical(*palette.TRIM), stroke=palette.INK)
    disc += svg.circle(36, 36, 31.5, svg.vertical(*palette.PANEL))
    art.picture("btn_todo.png", 72, 72, disc + svg.glyph("checklist", 14, 13, 44))

    light = svg.radial((0.55, palette.TRIM[0], 1), (1, palette.TRIM[0], 0))
    art.picture("todo_glow.png", 100, 100, svg.circle(50, 50, 46, light) + svg.star(50, 50, 50, 33, palette.TRIM[0], tips=12, opacity=0.7))

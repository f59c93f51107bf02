"""The rays that turn behind the to-do button."""

from art import palette, svg


def draw(art):
    light = svg.radial((0.55, palette.TRIM[0], 1), (1, palette.TRIM[0], 0))
    art.picture("todo_glow.png", 100, 100, svg.circle(50, 50, 46, light) + svg.star(50, 50, 50, 33, palette.TRIM[0], tips=12, opacity=0.7))

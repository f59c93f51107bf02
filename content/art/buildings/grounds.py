"""What a building stands on when a screen shows it alone."""

from art import palette, svg

MEADOW = "#6fa84c"


def draw(art):
    frame = svg.rect(1.5, 1.5, 123, 123, svg.radial("#4c7ba6", "#1f3752", r=0.7), radius=12)
    rim = svg.rect(1.5, 1.5, 123, 123, radius=12, stroke=palette.TRIM_DARK, stroke_width=3)
    art.picture("building_portrait.png", 126, 126, frame + rim)

    light = svg.ellipse(280, 110, 280, 110, svg.glow("#7db9f0", 0.22))
    lawn = svg.ellipse(280, 156, 220, 60, svg.glow(MEADOW, 0.9))
    art.picture("building_lawn.png", 560, 220, light + lawn, density=1)

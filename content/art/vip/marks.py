"""The VIP scale's lock over a level not yet reached, and the marker that rides the end of the points bar."""

from art import palette, svg


def draw(art):
    disc = svg.circle(12, 12, 11, svg.radial("#3a4550", palette.WELL), stroke=palette.TRIM_DARK, stroke_width=1.5)
    art.picture("vip_lock.png", 24, 24, disc + svg.glyph("padlock", 4, 3, 16, tint="silver", shadow=False))
    gem = svg.polygon([(14, 2), (26, 14), (14, 38), (2, 14)], svg.vertical("#e6f4ff", "#4f8fd0"), stroke="#ffffff",
                      stroke_width=1.5)  # fmt: skip
    art.picture("vip_bar_marker.png", 28, 40, svg.ellipse(14, 20, 13, 19, svg.glow("#b9e2ff", 0.6)) + gem)

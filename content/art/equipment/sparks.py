"""The forge's sparks: five frames of a burst that leaps up from the anvil and fades."""

import math

from art import svg

SHEET = "duanzaohuohua"
FRAMES = 5
# Each spark: its angle from straight up, in degrees, and how far it flies, as a share of the picture's height.
SPARKS = [(-38, 0.7), (-20, 0.9), (-6, 0.6), (8, 1.0), (24, 0.75), (40, 0.55)]


def draw(art):
    for frame in range(FRAMES):
        art.picture(f"huohua{frame}.png", 64, 80, burst(frame), SHEET)


def burst(frame):
    phase = (frame + 1) / FRAMES
    body = svg.circle(32, 70, 14 * (1 - phase) + 4, svg.glow("#ffb347", 0.9 * (1 - phase) + 0.3))
    for angle, reach in SPARKS:
        turn = math.radians(angle)
        distance = 62 * reach * phase
        x = 32 + math.sin(turn) * distance
        y = 70 - math.cos(turn) * distance + 12 * phase * phase
        body += svg.circle(x, y, 6 * (1 - 0.5 * phase), svg.glow("#fff1a0", 0.9))
        body += svg.circle(x, y, 2.4 * (1 - 0.5 * phase), "#fff6c8", opacity=1 - 0.6 * phase)
    return body

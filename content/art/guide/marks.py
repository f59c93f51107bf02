"""What the tutorial points with: the finger, the frames that pulse round a control, and a hero's halo."""

import math

from art import palette, svg

BURST_FRAMES = 15


def draw(art):
    art.picture("guide_finger.png", 80, 80, finger())
    for frame in range(1, 9):
        art.picture(f"guide_shade_frame_{frame:02}.png", 160, 120, corners(frame / 8), "guide_shade_frame", density=1)
    for frame in range(11):
        art.picture(f"guide_build_{frame:02}.png", 220, 84, outline(frame / 10), "guide_build", density=1)
    for frame in range(BURST_FRAMES):
        art.picture(f"EquipStrengthEff_{frame:02}.png", 180, 180, burst(frame / BURST_FRAMES), "EquipStrengthEff", density=1)
    halo = svg.star(210, 210, 210, 70, svg.glow(palette.TRIM[0]), tips=14)
    art.picture("hero_half_bg.png", 420, 420, svg.circle(210, 210, 190, svg.glow(palette.TRIM[1], 0.8)) + halo, density=1)


def finger():
    """A white glove that points to the bottom left; drawn pointing down from its tip, then turned."""
    glove = "M-6 -6a6 6 0 0 0 12 0v-19q5 4 9 -1q6 3 9 -3q6 1 6 -7v-10q0 -9 -7 -15h-26q-5 5 -10 12q-6 8 -5 14q4 5 12 -5z"
    hand = svg.path(glove, svg.horizontal("#ffffff", "#d9dee6"), stroke=palette.INK, stroke_width=2)
    hand += svg.path("M6 -25v-8M15 -26v-8M24 -29v-7", stroke="#7d8794", stroke_width=1.6)
    hand += svg.rect(-6, -70, 32, 11, svg.vertical(*palette.TRIM), 3, stroke=palette.INK, stroke_width=2)
    return svg.placed(hand, 14, 66, scale=0.84, turn=35)


def pulse(share):
    return (1 - math.cos(math.tau * share)) / 2


def corners(share):
    gap = 4 + 6 * pulse(share)
    marks = ""
    for x, dx in ((gap, 24), (160 - gap, -24)):
        for y, dy in ((gap, 22), (120 - gap, -22)):
            marks += svg.line([(x + dx, y), (x, y), (x, y + dy)], palette.TRIM[0], 5)
    return marks


def outline(share):
    glow = svg.rect(11, 11, 198, 62, radius=12, stroke=palette.TRIM[1], stroke_width=4 + 8 * pulse(share), filter=svg.blur(3))
    return glow + svg.rect(12, 12, 196, 60, radius=11, stroke=palette.TRIM[0], stroke_width=3)


def burst(share):
    strength, reach = math.sin(math.pi * share), 30 + 52 * share
    body = svg.circle(90, 90, reach, stroke=palette.TRIM[0], stroke_width=5, filter=svg.blur(2))
    for ray in range(12):
        angle = math.tau * ray / 12 + share
        body += svg.star(90 + reach * math.cos(angle), 90 + reach * math.sin(angle), 7, 1.6, "#fffbe6", tips=4)
    return svg.group(body, opacity=strength)

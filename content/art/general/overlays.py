"""The runner of the loading screen, the sparkle of the gold counter and two rings."""

import math

from art import palette, svg

RUNNER_FRAMES, SPARKLE_FRAMES = 12, 6
TUNIC, SKIN, LEATHER = ("#5a9ad8", "#2c5a8e"), "#f0c9a0", ("#b98a55", "#7a5530")


def draw(art):
    for frame in range(RUNNER_FRAMES):
        art.picture(f"benpao{frame + 1:02}.png", 104, 104, runner(math.tau * frame / RUNNER_FRAMES), "loading")
    for frame in range(SPARKLE_FRAMES):
        art.picture(f"wuping_{frame + 1:02}.png", 140, 140, sparkle((frame + 0.5) / SPARKLE_FRAMES), "wuping_guanxiao", density=1)
    art.picture("loading_ring.png", 132, 132, ring(66), "loading")
    art.picture("portrait_ring.png", 110, 110, ring(55))


def ring(radius):
    ground = svg.radial((0, "#35506c"), (1, "#121a23"))
    body = svg.circle(radius, radius, radius - 1, palette.INK)
    return body + svg.circle(radius, radius, radius - 3.5, ground, stroke=svg.vertical(*palette.TRIM), stroke_width=3.5)


def limb(joint, swing, bend, length):
    """Hip or shoulder, knee or elbow, and foot or hand. Angles are from straight down, towards the front."""
    points = [joint]
    for angle in (swing, swing + bend):
        x, y = points[-1]
        points.append((x + length * math.sin(angle), y + length * math.cos(angle)))
    return points


def stroke(points, colour, width):
    return svg.path(svg.through(points), stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def leg(hip, phase, colour):
    points = limb(hip, 0.2 + 0.8 * math.sin(phase), -0.85 - 0.7 * math.cos(phase + 0.5), 16)
    x, y = points[-1]
    return stroke(points, colour, 8) + stroke([(x, y), (x + 5, y + 1)], palette.darker(colour, 0.35), 7)


def lantern(x, y):
    body = svg.circle(x, y + 12, 19, svg.glow("#c8f58a", 0.85)) + stroke([(x, y), (x, y + 5)], palette.TRIM[1], 1.5)
    body += svg.rect(x - 4.5, y + 6, 9, 12, "#e9ffb8", radius=2, stroke=palette.TRIM[1], stroke_width=1.6)
    return body + svg.polygon([(x - 6, y + 7), (x, y + 2), (x + 6, y + 7)], palette.TRIM[1])


def runner(phase):
    """A messenger who carries the lantern, seen from the side."""
    bob, flutter = 2 * math.cos(2 * phase), 3 * math.sin(2 * phase)
    hip, shoulder = (45, 60 + bob), (52, 38 + bob)
    body = svg.ellipse(48, 94, 24, 3.5, "#000000", opacity=0.35)
    body += svg.path(f"M50 {33 + bob}Q34 {32 + flutter} 15 {40 - flutter}L22 {47 + flutter}L19 {56 - flutter}Q36 54 50 46z", "#b8392b")
    body += stroke(limb(shoulder, -0.3 + 0.8 * math.sin(phase), 1.4, 12), TUNIC[1], 6)
    body += leg(hip, phase + math.pi, LEATHER[1]) + leg(hip, phase, LEATHER[0])
    body += stroke([hip, shoulder], TUNIC[0], 15) + stroke([(40, 56 + bob), (52, 59.5 + bob)], palette.TRIM[1], 3)
    body += svg.circle(57, 23 + bob, 8.5, SKIN) + svg.circle(61.5, 24 + bob, 1.2, palette.INK)
    body += svg.path(f"M47 {26 + bob}q-1 -14 10 -14q9 0 11 9h-13v5z", svg.vertical(*palette.TINTS["silver"]))
    arm = limb(shoulder, 1.0 + 0.15 * math.sin(phase), 0.9, 13)
    return body + stroke(arm, palette.lighter(TUNIC[0], 0.2), 6) + lantern(*arm[-1]) + svg.circle(*arm[-1], 3.4, SKIN)


def sparkle(share):
    """A flash that throws stars outward; `share` runs from 0 to 1."""
    strength = math.sin(math.pi * share)
    body = svg.circle(70, 70, 30 + 38 * share, svg.glow(palette.TRIM[0], strength))
    for ray in range(8):
        angle, reach = math.tau * ray / 8, (20 + 40 * share) * (0.75 if ray % 2 else 1)
        body += svg.star(70 + reach * math.cos(angle), 70 + reach * math.sin(angle), 3 + 9 * strength, 2.2, "#fffbe6", tips=4)
    return body

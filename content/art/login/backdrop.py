"""The login screen's backdrop, a citadel at dusk over a lantern-lit road, and the lights that play on it."""

import math
import random

from art import architecture as a
from art import iso, palette, props, svg
from art import materials as m

WIDTH, HEIGHT = 640, 1386  # Tall enough for the longest phone; a shorter screen shows the middle.
HORIZON = 790
# Dims whatever has blue in it, which leaves the yellow windows lit.
DUSK = "1.15 0 -0.62 0 0.04  0.15 0.78 -0.34 0 0.04  0 0.08 0.56 0 0.07  0 0 0 1 0"
ROOF = m.roofing("#7f9fd0")  # Pale, to come out slate blue at dusk.
MOSS_LIGHT = "#d8ff8a"


def draw(art):
    chance = random.Random(11)
    body = sky(chance) + ranges(chance) + citadel() + foreground(chance)
    art.picture("login_bk.png", WIDTH, HEIGHT, body, density=1.25, opaque=True)
    for frame in range(12):
        strength = max(0, math.sin(math.pi * frame / 11)) * (0.55 if frame % 3 == 1 else 1)
        for sheet, size, light in (("shandian1", (120, 160), lightning()), ("shandian2", (48, 48), twinkle())):
            stem = "shandian" if sheet == "shandian1" else sheet
            art.picture(f"{stem}{frame + 1:02}.png", *size, svg.group(light, opacity=strength), sheet, density=1)
    draw_fireflies(art, chance)


def sky(chance):
    fill = svg.vertical((0, "#0b1426"), (0.42, "#16344a"), (0.7, "#3f7272"), (0.88, "#d9b274"), (1, "#f6d490"))
    body = svg.rect(0, 0, WIDTH, HORIZON, fill)
    for _ in range(150):
        y = chance.uniform(0, 560)
        body += svg.circle(chance.uniform(0, WIDTH), y, chance.uniform(0.4, 1.3), "#ffffff", opacity=0.9 - y / 700)
    for _ in range(14):
        x, y = chance.uniform(0, WIDTH), chance.uniform(520, 700)
        body += svg.ellipse(x, y, chance.uniform(80, 170), chance.uniform(6, 14), svg.glow("#ffe0b0", 0.5))
    return body


def ranges(chance):
    body = ""
    for level, swing, colour in ((700, 80, "#5f8486"), (750, 55, "#3f6a70"), (800, 30, "#27505a")):
        ridge = [
            (x, level - swing * abs(math.sin(x / 95 + level)) - chance.uniform(0, 16))
            for x in range(-20, WIDTH + 40, 22)
        ]
        mist = svg.vertical((0, colour), (0.22, palette.mix(colour, "#a8c0a8", 0.3)))
        body += svg.polygon([*ridge, (WIDTH + 20, HEIGHT), (-20, HEIGHT)], mist)
    return body


def at_dusk(body):
    return svg.group(
        body, filter=svg.define("filter", svg.element("feColorMatrix", values=DUSK), color_interpolation_filters="sRGB")
    )


def citadel():
    s = iso.Scene(3)
    for x, y in ((-150, -20), (-130, 60), (-20, -150), (60, -135), (-110, 120), (120, -110)):
        props.pine(s, x, y, 84)
    a.tower(s, -62, 8, 13, 150, m.STONE, ROOF)
    a.tower(s, 8, -62, 13, 136, m.STONE, ROOF)
    a.tower(s, -80, 80, 16, 74, m.STONE, ROOF)
    a.tower(s, 80, -80, 16, 74, m.STONE, ROOF)
    a.keep(s, -8, -8, 80, 80, 104, m.STONE)
    a.keep(s, -8, -8, 50, 50, 44, m.STONE, 104)
    a.tower(s, -8, -8, 14, 44, m.STONE, ROOF, 148)
    a.house(s, -14, 50, 40, 36, 62, m.HALF_TIMBER, ROOF, "y")
    a.house(s, 50, -14, 36, 40, 62, m.HALF_TIMBER, ROOF, "x")
    a.rampart(s, (-66, 80), (66, 80), 42, m.STONE)[0].put(a.grating(22, 30))
    a.rampart(s, (80, -66), (80, 66), 42, m.STONE)
    a.tower(s, 80, 80, 16, 54, m.STONE, ROOF)
    hill = svg.path(
        "M-420 60Q-260 -112 0 -118Q260 -112 420 60V620H-420Z", svg.vertical((0, "#5a9460"), (0.5, "#2c5a3c"))
    )
    road = svg.path(
        "M-92 34C-190 90 -150 130 -60 165S-10 260 -150 420H90C130 260 90 190 -20 148S-130 90 -68 46Z",
        svg.vertical("#dcc088", "#6c6444"),
    )
    lights = "".join(
        svg.circle(x, y, radius, svg.glow("#ffc860", 0.55)) for x, y, radius in ((-80, 26, 46), (-5, -170, 20))
    )
    lamps = iso.Scene()
    for x, y in ((16, 168), (112, 198), (226, 170), (256, 306)):
        props.lantern(lamps, x, y)
        lamps.sprite(svg.circle(0, 0, 30, svg.glow(MOSS_LIGHT, 0.45)), x, y, 24, 1, 1)
    return svg.placed(at_dusk(hill + road + s.body()) + lights + lamps.body(), WIDTH / 2, 830, 1.05)


def foreground(chance):
    body = ""
    for level, height, colour, gap in (
        (900, 90, "#1f5044", 225),
        (990, 130, "#173f3a", 190),
        (1120, 200, "#0f2c2c", 215),
        (1300, 280, "#0a1d20", 240),
    ):
        s = iso.Scene(shadows=False)
        spots = [(side * (gap + step * height * 0.3), chance.uniform(-25, 25)) for side in (-1, 1) for step in range(5)]
        for across, down in sorted(spots, key=lambda spot: spot[1]):
            props.pine(s, down + across / 2, down - across / 2, height * chance.uniform(0.85, 1.15), colour)
        body += svg.placed(at_dusk("".join(s.solids)), WIDTH / 2, level)
    body += svg.rect(
        0, 960, WIDTH, HEIGHT - 960, svg.vertical((0, "#0b1318", 0), (0.55, "#0b1318", 0.85), (1, "#0b1318"))
    )
    for _ in range(46):
        x, y = chance.uniform(0, WIDTH), chance.uniform(850, 1250)
        body += svg.circle(x, y, chance.uniform(3, 8), svg.glow(MOSS_LIGHT, 0.7)) + svg.circle(x, y, 0.9, "#f8ffd8")
    return body


def lightning():
    bolt = "M64 8L54 40L66 56L50 92L58 106L48 146M54 40L34 62L36 80M66 56L84 84L80 104"
    halo = svg.ellipse(60, 60, 60, 60, svg.glow("#a8d8ff", 0.3)) + svg.path(
        bolt, stroke="#a8d8ff", stroke_width=4, filter=svg.blur(3)
    )
    return halo + svg.path(bolt, stroke="#f0f8ff", stroke_width=1.2)


def twinkle():
    return svg.circle(24, 24, 20, svg.glow(MOSS_LIGHT, 0.6)) + svg.star(24, 24, 13, 2, "#fbffe8", 4)


def draw_fireflies(art, chance):
    art.picture(
        "firefly.png",
        24,
        24,
        svg.circle(12, 12, 12, svg.glow(MOSS_LIGHT)) + svg.circle(12, 12, 1.6, "#ffffff"),
        "shandian2",
    )
    parts, tracks = {}, {}
    for index in range(12):
        parts[f"fly{index}"] = ("firefly.png", chance.uniform(20, 540), chance.uniform(20, 280), (0.5, 0.5))
        phase, reach = chance.uniform(0, math.tau), chance.uniform(12, 30)
        turns = {step / 2: phase + math.tau * step / 16 for step in range(17)}
        tracks[f"fly{index}"] = {
            time: {
                "x": reach * math.cos(turn),
                "y": reach * math.sin(2 * turn) / 2,
                "opacity": 0.55 + 0.45 * math.sin(3 * turn),
            }
            for time, turn in turns.items()
        }
    art.armature("Logining", (560, 300), parts, {"Animation1": (8, True, tracks)})

"""What moves on the buildings: flags, smoke, fire, scaffolding, fountains and bursts. Each is centred on its mark."""

import math
import random

from art import iso, palette, props, svg
from art import materials as m

FLAGS = {
    "qizilana": (12, "#3f86e0"),
    "qizilanb": (12, "#f5c542"),
    "qizired": (12, "#dc4632"),
    "qizilanc": (13, "#3f86e0"),
}


def draw(art):
    def frames(sheet, stem, count, size, paint, density=1):
        """`paint` takes the share of the loop that has passed and draws about the origin."""
        for frame in range(count):
            body = svg.placed(paint(frame / count), size[0] / 2, size[1] / 2)
            art.picture(f"{stem}{frame + 1:02}.png", *size, body, sheet, density)

    for stem, (count, colour) in FLAGS.items():
        frames("qizi", stem, count, (48, 20), lambda time: flag(time, colour), 2)
    frames("tiejiangpu", "tiejiangpu", 20, (80, 150), smoke)
    frames("jitan", "jitan", 15, (80, 90), motes)
    frames("ranshao", "ranshao", 16, (90, 150), fire)
    frames("jianzao", "building", 10, (180, 150), scaffold, 1.5)
    frames("shengji", "levelup", 10, (220, 220), burst)
    frames("penquan", "penquan", 30, (76, 64), fountain, 1.25)
    frames("jinbi", "jinbi", 24, (110, 120), coins)


def staggered(time, count, seed):
    """(age from 0 to 1, a number from -1 to 1 that stays with it) for things that are born one after another."""
    chance = random.Random(seed)
    return [((time + index / count) % 1, chance.uniform(-1, 1)) for index in range(count)]


def flag(time, colour):
    spine = [(step * 2.6, math.sin(step * 0.8 - time * math.tau) * step * 0.3, 5 - step * 0.5) for step in range(9)]
    outline = [(x, y - half) for x, y, half in spine] + [(x, y + half) for x, y, half in reversed(spine)]
    cloth = svg.vertical(palette.lighter(colour, 0.25), palette.darker(colour, 0.15))
    return svg.polygon(outline, cloth, stroke=palette.darker(colour, 0.5), stroke_width=0.5)


def smoke(time, colour="#eceae6"):
    puff = svg.radial((0.5, colour, 0.8), (1, colour, 0))
    return "".join(
        svg.circle(
            age**2 * 18 + drift * 5 * age, -4 - age * 54, 5 + age * 11, puff, opacity=min(1, age * 8) * (1 - age)
        )
        for age, drift in staggered(time, 7, 1)
    )


def motes(time):
    return "".join(
        svg.star(side * 30, 26 - age * 62, 5 * math.sin(age * math.pi), 1, "#fffbe0", 4)
        for age, side in staggered(time, 9, 2)
    )


def fire(time):
    body = svg.placed(smoke(time, "#2e2a2c"), y=-4) + svg.ellipse(0, 2, 42, 34, svg.glow("#ff7a20", 0.7))
    for index, (x, y, height) in enumerate(((-15, 12, 30), (15, 13, 34), (0, 18, 52))):
        wave = math.tau * (time * 2 + index / 3)
        body += svg.placed(props.flame(height * (1 + 0.14 * math.sin(wave)), 0.16 * math.sin(wave / 2 + index)), x, y)
    return body + "".join(
        svg.circle(side * 22, -age * 58, 1.5 * (1 - age), "#ffd860") for age, side in staggered(time, 8, 3)
    )


def scaffold(time):
    s, reach, pole = iso.Scene(shadows=False), 38, "#d8ae6c"
    for face in (lambda along, z: (along, reach, z), lambda along, z: (reach, along, z)):
        posts = (-reach, -13, 13, reach)
        for level in (22, 46):
            x, y, _ = face(0, 0)
            s.box(x, y, 8 if x else 2 * reach + 8, 8 if y else 2 * reach + 8, 1.6, m.Material("#dcb678"), level)
        for along in posts:
            s.beam(face(along, 0), face(along, 58), pole, 1.7)
        s.beam(face(posts[0], 0), face(posts[1], 22), pole, 1.1)
        s.beam(face(posts[2], 24), face(posts[1], 46), pole, 1.1)
    hoisted = 26 + 14 * math.sin(time * math.tau)
    s.beam((reach, -20, 58), (reach + 16, -20, 66), pole, 1.7)
    s.beam((reach + 16, -20, 66), (reach + 16, -20, hoisted), "#f0e4c0", 0.3)
    s.box(reach + 16, -20, 8, 8, 7, m.STONE.plain(), hoisted - 7)
    mallet = svg.line([(0, 0), (0, -20)], m.WOOD.colour, 3) + svg.rect(
        -8, -27, 16, 9, svg.vertical("#f2f6fa", "#8994a2"), 2, stroke="#33241a", stroke_width=0.7
    )
    s.sprite(svg.placed(mallet, turn=-70 + 85 * abs(math.sin(time * math.pi))), 20, 6, 66, 1, 1)
    dust = svg.glow("#f2e6c8", 0.9)
    for age, side in staggered(time, 6, 4):
        s.sprite(
            svg.circle(side * 58, -age * 14 - abs(side) * 24, 8 + age * 9, dust, opacity=math.sin(age * math.pi)),
            30,
            30,
            0,
            1,
            1,
        )
    return svg.placed(s.body(), y=30)


def burst(time):
    time += 0.08
    strength = math.sin(min(time, 1) * math.pi) ** 0.7
    beam = svg.vertical((0, "#fff2b0", 0), (0.7, "#fff2b0", 0.6), (1, "#ffffff", 0.1))
    body = svg.ellipse(0, 0, 90, 100, svg.glow("#ffe070", 0.8))
    body += "".join(svg.rect(x - 6, -105 + abs(x), 12, 165 - abs(x) * 1.3, beam, 6) for x in range(-54, 55, 18))
    for delay in (0, 0.25):
        radius = 20 + 84 * max(0, time - delay)
        body += svg.ellipse(0, 50 - delay * 120 * time, radius, radius / 2, stroke="#fff6c8", stroke_width=4)
    body += "".join(
        svg.star(side * 80, 50 - age * 60 - time * 85, 9, 2, "#ffffff", 4) for age, side in staggered(0, 12, 5)
    )
    return svg.group(body, opacity=strength)


def fountain(time):
    body = svg.line([(0, 0), (0, -19 - math.sin(time * math.tau * 3))], "#e8faff", 2.6, opacity=0.9)
    for jet in range(8):
        across, down = math.cos(math.tau * (jet + 0.5) / 8) * 30, math.sin(math.tau * (jet + 0.5) / 8) * 12
        arc = [(across * t, -14 - 46 * t + (78 + down) * t * t) for t in (step / 12 for step in range(13))]
        body += svg.line(arc, "#c8f0ff", 1.3, opacity=0.5)
        body += svg.line(arc, "#ffffff", 1.5, stroke_dasharray="2 8", stroke_dashoffset=-20 * time - jet * 3)
    return body


def coins(time):
    body = ""
    for index, (age, side) in enumerate(staggered(0, 9, 6)):
        x, y = side * 46 * time, 34 - (230 + age * 110) * time + 290 * time**2
        width = 1.5 + 5.5 * abs(math.cos(time * 9 + index))
        body += svg.ellipse(x, y, width, 7, svg.vertical(*palette.TRIM), stroke="#8a5a10", stroke_width=1)
    return svg.group(body, opacity=min(1, (1 - time) * 4))

"""The pieces of the world map's ground and its border, all in the sheets of the "map" group.

Each piece is 200 by 200 points; its tile's diamond fills the lower half, with the middle 150 points from the top.
In the scene x runs along the map's y and y along its x.
"""

import _terrain as terrain

from art import architecture as a
from art import iso, palette, props, svg
from art import materials as m

WIDTH = 200
MIDDLE = (100, 150)
GRASS = ("#7bb24c", "#72aa48")
FIELDS = ("#e2bf55", "#c9a24a", "#9cc25a", "#d7a44e", "#b7c456", "#c08a4a")
WATER = "#4aa6d0"
CRAG = "#a7a092"
WALL = "#b8ae9c"
DENSITY = 1


def diamond(fill, grow=1.5, **attributes):
    half_w, half_h = WIDTH / 2 + grow, 50 + grow / 2
    return svg.polygon([(-half_w, 0), (0, -half_h), (half_w, 0), (0, half_h)], fill, **attributes)


def tufts(chance, count, colours=("#5f963a", "#9fd064")):
    blades = ""
    for _ in range(count):
        x, y = chance.uniform(-40, 40), chance.uniform(-40, 40)
        across, down = iso.project(x, y)
        blades += f"M{across:.0f} {down:.0f}l-2 -3m3.5 3v-5m1.5 5l2 -3"
    return svg.path(blades, stroke=chance.choice(colours), opacity=0.55)


def grass(scene, variant):
    body = diamond(GRASS[1]) + tufts(scene.chance, 10 + variant * 3)
    if variant in (1, 4):
        flowers = "".join(
            svg.circle(*iso.project(scene.chance.uniform(-38, 38), scene.chance.uniform(-38, 38)), 2, colour)
            for colour in ("#f4e06a", "#ffffff", "#e86a5a", "#f4e06a", "#c9a6f0")
        )
        body += flowers
    if variant in (2, 5):
        body += svg.ellipse(0, 0, 46, 20, svg.glow("#a4c858", 0.7))
    if variant == 3:
        body += svg.ellipse(-10, 4, 34, 14, svg.glow("#c9b27a", 0.8))
    scene.ground.append(body)


def field(scene, variant):
    colour = FIELDS[variant]
    rows = ""
    for step in range(-40, 41, 10):
        rows += svg.line([iso.project(step, -42), iso.project(step, 42)], palette.darker(colour, 0.18), 3)
    scene.ground.append(diamond(GRASS[1]) + svg.polygon([iso.project(*c) for c in iso.square(0, 0, 88, 88)], colour))
    scene.ground.append(rows)
    props.fence(scene, (-46, -46), (46, -46), (46, 46), colour="#a5784a", height=5)


def water(scene, variant):
    chance = scene.chance
    body = diamond(svg.vertical("#5cb8dc", WATER, "#3c96c4"))
    ripples = ""
    for _ in range(5 + variant % 3):
        across, down = iso.project(chance.uniform(-36, 36), chance.uniform(-36, 36))
        ripples += f"M{across:.0f} {down:.0f}q4 -3 8 0t8 0"
    body += svg.path(ripples, stroke="#dff6ff", stroke_width=1.2, opacity=0.55)
    if variant in (2, 5):
        for _ in range(3):
            across, down = iso.project(chance.uniform(-30, 30), chance.uniform(-30, 30))
            body += svg.ellipse(across, down, 7, 3.5, "#5aa648") + svg.circle(across + 2, down - 1, 1.6, "#f2a0c0")
    if variant in (3, 6):
        reeds = "".join(f"M{x} 20v-14" for x in range(-70, -54, 4))
        body += svg.path(reeds, stroke="#4f7f38", stroke_width=1.6)
    scene.ground.append(body)


def forest(scene, variant):
    scene.ground.append(diamond(GRASS[0]) + tufts(scene.chance, 8))
    chance = scene.chance
    conifer = variant < 5
    spots = [(-24, -20), (20, -26), (-4, 2), (26, 18), (-26, 24), (4, 32)][: 3 + variant % 4]
    for x, y in sorted(spots, key=lambda spot: spot[0] + spot[1]):
        height = chance.uniform(46, 64)
        if conifer:
            props.pine(scene, x, y, height * 1.1, palette.mix(props.NEEDLES, "#4c9444", chance.random()))
        else:
            colour = chance.choice((props.LEAF, "#68a838", "#3f8a40", "#d9a032"))
            props.tree(scene, x, y, height, colour)


def hills(scene, variant):
    scene.ground.append(diamond(GRASS[0]))
    chance = scene.chance
    mounds = [(-10, -10, 38), (22, 14, 26), (-22, 24, 22)][: 1 + variant % 3]
    for x, y, radius in mounds:
        at = iso.project(x, y)
        rise = radius * chance.uniform(0.7, 1)
        shape = f"M{at[0] - radius * 1.4} {at[1]}Q{at[0] - radius * 0.5} {at[1] - rise * 1.6} {at[0]} {at[1] - rise}"
        shape += f"Q{at[0] + radius * 0.7} {at[1] - rise * 1.2} {at[0] + radius * 1.4} {at[1]}Z"
        scene.solids.append(svg.path(shape, svg.vertical("#9ccc62", "#5f9a3c")))
        scene.solids.append(svg.path(shape, stroke="#3f6e2a", stroke_width=0.8, opacity=0.6))
        scene.cover([(x - radius, y - radius, rise * 2), (x + radius, y + radius, 0)])
    if variant >= 3:
        props.bush(scene, 30, -20, 8)


def rock(scene, variant):
    scene.ground.append(diamond(palette.mix(GRASS[0], CRAG, 0.35)))
    chance = scene.chance
    crags = [(-8, -8, 30, 64), (24, 14, 18, 38), (-24, 22, 16, 30)][: 1 + variant % 3]
    for x, y, radius, height in crags:
        props.rock(scene, x, y, radius, height * chance.uniform(0.9, 1.3), CRAG, cap="#72aa48" if variant > 2 else None)


def plain(scene, variant):
    scene.ground.append(diamond(GRASS[1]) + tufts(scene.chance, 6))


PAINTERS = {"plain": plain, "grass": grass, "field": field, "water": water, "forest": forest, "hills": hills, "rock": rock}


def border(scene, code):
    """A stone wall along the map's edge, with a tower at each corner."""
    scene.ground.append(diamond(palette.mix(GRASS[1], "#5d6e3e", 0.4)))
    reach = 52
    # Scene axes: x along the map's y, y along the map's x.
    sides = {
        "y_side": [((0, -reach), (0, reach))],
        "x_side": [((-reach, 0), (reach, 0))],
        "top": [((0, 0), (0, reach)), ((0, 0), (reach, 0))],
        "right": [((0, 0), (0, reach)), ((-reach, 0), (0, 0))],
        "left": [((0, -reach), (0, 0)), ((0, 0), (reach, 0))],
        "bottom": [((0, -reach), (0, 0)), ((-reach, 0), (0, 0))],
    }[terrain.BORDERS[code]]
    for start, end in sides:
        a.rampart(scene, start, end, 22, m.STONE, thickness=14)
    if code >= 4:
        a.tower(scene, 0, 0, 14, 40, m.STONE, m.BLUE)


def save(art, name, scene):
    art.picture(name, WIDTH, WIDTH, svg.placed(scene.body(), *MIDDLE), sheet=sheet_of(name), density=DENSITY)


def sheet_of(name):
    return "world_map_lake" if name.startswith("CD") or name == terrain.PLAIN else "worldmap_citywall"


def draw(art):
    for number, piece in enumerate(terrain.PIECES, 1):
        scene = iso.Scene(number)
        PAINTERS[piece.kind](scene, piece.variant)
        save(art, piece.picture, scene)
    for code in terrain.BORDERS:
        scene = iso.Scene(code)
        border(scene, code)
        art.picture(
            terrain.border_picture(code),
            WIDTH,
            WIDTH,
            svg.placed(scene.body(), *MIDDLE),
            sheet="worldmap_citywall",
            density=DENSITY,
        )

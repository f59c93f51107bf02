"""What stands on the world map: cities in four models, the camp, the throne and its barracks, resource tiles and
monsters, each with "ID.json", the layout that the map's objects are built from.
"""

import math

import _objects as o

from art import architecture as a
from art import iso, palette, props, svg
from art import materials as m

SHEET = "citys"
CITY_MODELS = 4
CHARRED = svg.define(
    "filter", svg.element("feColorMatrix", type="matrix", values="0.3 0.1 0 0 0.04 0.1 0.2 0 0 0.02 0 0 0.2 0 0.01 0 0 0 1 0")
)

# Resource tiles by first id: what is gathered there, in six levels.
RESOURCES = {30300: "silver", 30306: "food", 30312: "wood", 30318: "stone", 30324: "ore"}
GOLD_TILES = {30330: ("food", 1), 30331: ("gold", 1), 30332: ("gold", 3), 30333: ("gold", 6)}
# Monsters: their glyph, colour and size on the map.
MONSTERS = {
    30500: ("wolf-head", "#8d939a", 0.8),
    30501: ("boar", "#8a5f38", 0.85),
    30502: ("goblin-head", "#5d9a3c", 0.85),
    30503: ("bear-head", "#6e4a2c", 0.95),
    30504: ("orc-head", "#4f7f3a", 1),
    30505: ("long-legged-spider", "#5b4a6e", 1),
    30506: ("troll", "#5f8f64", 1.05),
    30507: ("minotaur", "#8a4a2c", 1.1),
    30508: ("ogre", "#9a7a4a", 1.15),
    30509: ("golem-head", "#8c8f96", 1.2),
    30900: ("spectre", "#9fd0f0", 1.1),
    30903: ("wyvern", "#3f7f6a", 1.2),
    30906: ("hydra", "#3c6e5a", 1.3),
    30909: ("dragon-head", "#c2452f", 1.4),
}
IDLE_FRAMES = {30906: 8, 30909: 12}
ATTACK_FRAMES = {30909: 12}


def draw(art):
    for tier in range(1, CITY_MODELS + 1):
        city(art, tier)
    camp(art)
    throne(art)
    barracks(art)
    for first, kind in RESOURCES.items():
        for level in range(1, 7):
            resource(art, first + level - 1, kind, level)
    for block, (kind, level) in GOLD_TILES.items():
        resource(art, block, kind, level)
    for block, look in MONSTERS.items():
        monster(art, block, *look)


def standing(art, name, scene, widest, **states):
    """The picture of a city model is named after the model, any other after its block with "_map"."""
    picture = name if "_" in name else f"{name}_map"
    scale = o.fitted(scene, widest)
    bounds = o.save_picture(art, f"{picture}.png", scene, scale, SHEET)
    burnt = None
    if states.pop("burns", False):
        burnt = f"{picture}_burnt.png"
        left, top, right, bottom = scene.bounds()
        body = svg.group(svg.placed(scene.body(), -left * scale, -top * scale, scale), filter=CHARRED)
        width, height = math.ceil((right - left) * scale), math.ceil((bottom - top) * scale)
        art.picture(burnt, width, height, body, sheet=SHEET, density=1.5)
    o.layout(art, name, f"{picture}.png", bounds, burnt=burnt, **states)


def city(art, tier):
    """A walled keep that grows with its model, as the town's castle does."""
    s = iso.Scene(30000 + tier)
    reach = (30, 36, 42, 48)[tier - 1]
    height = (20, 24, 28, 32)[tier - 1]
    wall = m.MARBLE if tier == 4 else m.STONE
    props.court(s, reach + 8)
    a.tower(s, -reach, -reach, 7, height + 8, wall, m.BLUE)
    a.rampart(s, (-reach + 6, -reach), (reach - 6, -reach), height, wall, thickness=8)
    a.rampart(s, (-reach, -reach + 6), (-reach, reach - 6), height, wall, thickness=8)
    a.tower(s, reach, -reach, 7, height + 8, wall, m.BLUE)
    a.tower(s, -reach, reach, 7, height + 8, wall, m.BLUE)
    a.keep(s, 0, 0, reach * 0.8, reach * 0.8, height + 18 + tier * 4, wall)
    if tier > 1:
        a.tower(s, -reach * 0.2, -reach * 0.2, 6, height + 34 + tier * 5, wall, m.BLUE, flag="img_qizhilana")
    a.rampart(s, (-reach + 6, reach), (reach - 6, reach), height, wall, thickness=8)
    a.rampart(s, (reach, -reach + 6), (reach, reach - 6), height, wall, thickness=8)
    a.tower(s, reach, reach, 8, height + 10, wall, m.BLUE)
    if tier > 2:
        for x in (-reach - 14, reach + 14):
            props.pine(s, x, reach + 10, 30)
    standing(art, f"30000_{tier}", s, 150 + tier * 10, burns=True, shielded=True, own=True, flag=True)


def camp(art):
    s = iso.Scene(30100)
    props.yard(s, 40, "#b89a66")
    for x, y in ((-16, -14), (16, -16), (-14, 16), (18, 14)):
        a.pavilion(s, x, y, 11, "#c2452f" if (x + y) % 3 else "#3b76c0")
    props.fence(s, (-38, -38), (38, -38), (38, 38), (-38, 38), (-38, -38), height=6)
    standing(art, "30100", s, 160, flag=True, status=True, level=False)


def throne(art):
    s = iso.Scene(30150)
    props.court(s, 64, m.MARBLE)
    props.pool(s, 0, 0, 58, height=3)
    a.keep(s, 0, 0, 60, 60, 34, m.MARBLE)
    for x, y in ((-34, -34), (34, -34), (-34, 34), (34, 34)):
        a.tower(s, x, y, 9, 52, m.MARBLE, m.PURPLE, flag="img_qizhilana")
    a.cupola(s, 0, 0, 16, 26, m.MARBLE, m.GOLD, 34)
    standing(art, "30150", s, 200, level=False)


def barracks(art):
    s = iso.Scene(30154)
    props.yard(s, 36, "#a88a5a")
    a.keep(s, 0, 0, 36, 36, 24, m.STONE, entrance=1)
    a.tower(s, -20, -20, 8, 40, m.STONE, m.CRIMSON, flag="img_qizhilana")
    standing(art, "30154", s, 150, level=False)


def resource(art, block, kind, level):
    s = iso.Scene(block)
    props.yard(s, 30 + level * 3, "#9c8a5a")
    spots = [(0, 0), (-16, 12), (14, -14), (18, 14), (-16, -14), (0, 24)][:level]
    for x, y in sorted(spots, key=sum):
        if kind == "food":
            props.heap(s, x, y, 8, "#e9c44e")
        elif kind == "wood":
            props.log_pile(s, x, y, 2 + level // 3, 20)
        elif kind == "stone":
            props.rock(s, x, y, 9, 10, "#b3ab9c")
        elif kind == "ore":
            props.crystal(s, x, y, 16 + level * 2, "#6f9fd8")
        elif kind == "silver":
            props.rock(s, x, y, 7, 8, "#a0a4aa")
            props.crystal(s, x + 2, y + 2, 10, "#e4e8ee")
        else:
            props.heap(s, x, y, 7, "#f0c14b")
            props.crystal(s, x + 3, y + 3, 14, "#f6d36b")
    if kind == "wood":
        props.pine(s, -26, -22, 44)
        props.pine(s, 24, -26, 38)
    standing(art, str(block), s, 130 + level * 8, status=True)


def creature(glyph, colour, size, lift=0, lean=0, flash=0):
    """The monster as its emblem, standing on its shadow."""
    side = 64 * size
    body = svg.ellipse(0, 0, side * 0.45, side * 0.16, "#16240f", opacity=0.35)
    ground = svg.circle(0, -side * 0.55 - lift, side * 0.58, svg.glow(colour, 0.55))
    mark = svg.glyph(glyph, -side / 2 + lean, -side - 6 - lift, side, tint=_tint(colour))
    if flash:
        mark += svg.circle(lean, -side * 0.55 - lift, side * 0.5, svg.glow("#ff5a3c", flash))
    return body + ground + mark, side


def _tint(colour):
    return palette.lighter(colour, 0.25)


def monster(art, block, glyph, colour, size):
    frames = IDLE_FRAMES.get(block, 10)
    still, side = creature(glyph, colour, size, lift=3)
    height = side + 12
    picture = (round(side * 1.3), round(height + 8))
    origin = (picture[0] / 2, picture[1] - 6)
    art.picture(f"{block}_00.png", *picture, svg.placed(still, *origin), sheet="worldmap_monster", density=1.5)
    for frame in range(1, frames):
        bob = math.sin(math.tau * frame / frames) * 3
        body, _ = creature(glyph, colour, size, lift=bob + 3)
        art.picture(f"{block}_{frame:02d}.png", *picture, svg.placed(body, *origin), sheet="worldmap_monster", density=1.5)
    for frame in range(ATTACK_FRAMES.get(block, 0)):
        lunge = math.sin(math.tau * frame / ATTACK_FRAMES[block]) * 8
        body, _ = creature(glyph, colour, size, lift=abs(lunge) / 2, lean=-abs(lunge), flash=0.4 + abs(lunge) / 20)
        art.picture(f"{block}_{frame:02d}_attack.png", *picture, svg.placed(body, *origin), sheet="worldmap_monster", density=1.5)
    bounds = (-picture[0] / 2, -picture[1] + 6, picture[0] / 2, 6)
    o.layout(art, str(block), f"{block}_00.png", bounds)

"""The layout of one object of the world map: a picture standing on its tile, and the places of its states.

An object is 160 by 160 points with its tile's middle at its centre. y points up in the layout.
"""

import math

from art import stage, svg

SIDE = 160
MIDDLE = (80, 80)
LEVEL_PLATE = (30, 34)
STATUS = (44, 44)


def fitted(scene, widest):
    """The scale at which the scene is no wider than `widest` points, and never above 1."""
    left, _, right, _ = scene.bounds()
    return min(1, widest / (right - left))


def save_picture(art, name, scene, scale, sheet, density=1.5):
    """Returns the picture's bounds in points, about the tile's middle, y down."""
    left, top, right, bottom = scene.bounds()
    size = (math.ceil((right - left) * scale), math.ceil((bottom - top) * scale))
    art.picture(name, *size, svg.placed(scene.body(), -left * scale, -top * scale, scale), sheet=sheet, density=density)
    return left * scale, top * scale, left * scale + size[0], top * scale + size[1]


def at(x, y):
    """From a point about the tile's middle, y down, to the layout."""
    return MIDDLE[0] + x, MIDDLE[1] - y


def layout(art, name, picture, bounds, burnt=None, shielded=False, own=False, flag=False, status=False, level=True):
    left, top, right, bottom = bounds
    size = (right - left, bottom - top)
    nodes = [stage.image("building", picture, *at((left + right) / 2, (top + bottom) / 2), size)]
    if burnt:
        nodes.append(stage.layer("cuihui", [stage.image("img_cuihui", burnt, *at((left + right) / 2, (top + bottom) / 2), size)]))
    if shielded:
        nodes.append(stage.marker("mianzhan1", *at(0, top * 0.5)))
    if own:
        crown = stage.image("img_crown", "icon_crown.png", *at(0, top - 14), (32, 32))
        nodes.append(stage.layer("mycity", [crown]))
    if flag:
        nodes.append(stage.marker("img_flag", *at(right - 18, top + 40), 0.55))
    if status:
        back = stage.image("img_zhuangtai_back", "status_enemy_back.png", *at(0, top - 4), (60, 24))
        front = stage.image("img_zhuangtai", "status_enemy.png", *at(-24, top - 4), (28, 28))
        nodes.append(stage.layer("zhuangtai", [back, front]))
    if level:
        nodes.append(stage.image("img_mupai", "b_lv1.png", *at(left + 14, bottom - 18), LEVEL_PLATE))
    art.layout(name, (SIDE, SIDE), nodes)

"""The four models of the wall: their pieces, the gate that they share, and the layouts that line them up."""

from collections import Counter, defaultdict

import _plan as plan
from _models import DENSITY, ModelLayout

from art import architecture as a
from art import iso
from art import materials as m

NODE_HEIGHT = 256  # The wall's node stands this far above the ground's bottom left.
GROUPS = {"along_y": 1, "along_x": 2, "tower": 3}
STONES = (m.FIELDSTONE, m.STONE, m.STONE, m.MARBLE)
HEIGHTS = (24, 32, 40, 46)


def stretch(s, tier, along_x, x=0, y=0):
    half, height = plan.STRETCH / 2, HEIGHTS[tier - 1]
    start, end = ((x - half, y), (x + half, y)) if along_x else ((x, y - half), (x, y + half))
    face = a.rampart(s, start, end, height - 8 * (tier == 1), STONES[tier - 1], 16, tier > 1)[not along_x]
    if tier == 1:
        for step in range(2, plan.STRETCH, 5):
            px, py = (start[0] + step, y + 5) if along_x else (x + 5, start[1] + step)
            s.cylinder(px, py, 2.4, 13, m.LOGS.plain(), height - 8)
            s.cone(px, py, 2.4, 6, m.Material("#e2bd82"), height + 5)
    if tier > 2:
        face.put(a.banner(m.BLUE.colour if tier == 3 else m.RED.colour, 22), z=height - 4)


def tower(s, tier):
    side, height, stone = plan.TOWER_SIDE, HEIGHTS[tier - 1] + 20, STONES[tier - 1]
    if tier == 1:
        s.box(0, 0, side, side, 22, stone)
        a.hall(s, 0, 0, side, side, 22, m.PLANKS, m.SHINGLE, 20, 22, entrance=None)
        a.flagpole(s, 0, 0, 63, "img_qizhilanc")
        return
    for wall in a.keep(s, 0, 0, side, side, height, stone, windows=False):
        wall.put(a.window(), z=height - 22)
    if tier == 2:
        a.flagpole(s, 0, 0, height, "img_qizhilanc", 28)
    else:
        a.tower(s, 0, 0, 8 + tier / 2, tier * 5 - 6, stone, m.BLUE, height, "img_qizhilanc")


def gate(s):
    reach = plan.GATE_LENGTH / 2 - 12
    for y in (-reach, 0, reach):
        if y:
            a.keep(s, 0, y, 36, 24, 70, m.STONE, windows=False)[1].put(a.banner(m.BLUE.colour, 30, "lion"), z=58)
            a.hipped_roof(s, 0, y, 18, 10, 26, m.BLUE, 74)
            a.finial(s, 0, y, 99)
        else:
            _, front = a.keep(s, 0, 0, 28, 2 * reach - 24, 54, m.STONE, windows=False)
            front.put(a.grating(28, 36))
            front.put(a.roundel("crown", m.BLUE.colour, 5), z=44)


def piece(paint, *arguments):
    """The wall's shadow is part of the ground, where those of its pieces cannot pile up."""
    scene = iso.Scene(shadows=False)
    paint(scene, *arguments)
    return scene


def draw(art):
    gate_bounds = piece(gate).save(art, "20001_gate.png", sheet="maincitybuildings3", density=DENSITY)
    for tier in range(1, len(HEIGHTS) + 1):
        model = f"20001_{tier}"
        scenes = {
            "along_y": piece(stretch, tier, False),
            "along_x": piece(stretch, tier, True),
            "tower": piece(tower, tier),
        }
        bounds = {
            kind: scene.save(art, f"{model}_{GROUPS[kind]}.png", density=DENSITY) for kind, scene in scenes.items()
        }
        lay_out(art, model, bounds | {"gate": gate_bounds}, scenes["tower"].marks["img_qizhilanc"][0])

        portrait, offset = iso.Scene(), (plan.GATE_LENGTH + plan.STRETCH) / 2
        stretch(portrait, tier, False, y=-offset)
        gate(portrait)
        stretch(portrait, tier, False, y=offset)
        portrait.save(art, f"{model}.png", density=DENSITY)


def lay_out(art, model, bounds, flag):
    x, y = plan.in_layout(0, 0)
    layout, counts, marks = ModelLayout((x, y - NODE_HEIGHT)), Counter(), defaultdict(list)
    for kind, *place in plan.wall_pieces():
        across, down = iso.project(*place)
        counts[kind] += 1
        if kind == "gate":
            layout.picture("building0", "20001_gate.png", bounds[kind], across, down)
        else:
            layout.picture(
                f"building{GROUPS[kind]}{counts[kind]}", f"{model}_{GROUPS[kind]}.png", bounds[kind], across, down
            )
        if kind == "tower":
            marks["img_qizhilanc"].append((across + flag[0], down + flag[1]))
        if kind in ("gate", "tower") and place[0] == plan.GATE[0]:
            marks["fire"].append((across, down - 50))
            marks["scaffold"].append((across, down - 30))
    marks["img_soldiera"].append(iso.project(plan.GATE[0] + 40, -32))
    marks["img_soldierb"].append(iso.project(plan.GATE[0] + 40, 36))
    layout.effects(marks)
    layout.numbered("cuihui", "img_huo", marks["fire"])
    layout.numbered("jianzao", "img_jianzao", marks["scaffold"])
    layout.marker("shengji", "img_shengji", *iso.project(*plan.GATE, 70), 1.5)
    layout.level_shield(*iso.project(plan.GATE[0] + 24, -58, 4))
    layout.save(art, model, (plan.SIDE, plan.SIDE - NODE_HEIGHT))

"""Every model of every building but the wall: "TYPE_MODEL.png" and "TYPE_MODEL.json"."""

import json

import _civic
import _rural
from _models import CASTLE_LIFT, DENSITY, MOST_FIRES, PLOT_LIFT, WALKER, ModelLayout

from art import iso, stage

CASTLE, CEMETERY, GOLD_MINE, GOBLIN_SHOP = 20000, 20011, 21004, 21005
TYPES = {
    CASTLE: _civic.castle,
    20002: _civic.barracks,
    20003: _civic.hospital,
    20004: _civic.embassy,
    20005: _civic.prison,
    20006: _civic.villa,
    20007: _civic.smithy,
    20008: _civic.storehouse,
    20009: _civic.institute,
    20010: _civic.watchtower,
    CEMETERY: _rural.cemetery,
    20012: _civic.hero_altar,
    20013: _civic.altar,
    20014: _civic.war_hall,
    20015: _civic.market,
    21000: _rural.farm,
    21001: _rural.logging_field,
    21002: _rural.quarry,
    21003: _rural.ore_mine,
    GOLD_MINE: _rural.gold_mine,
    GOBLIN_SHOP: _rural.goblin_shop,
}
MODEL_COUNTS = {CASTLE: 4, CEMETERY: 1, GOLD_MINE: 1, GOBLIN_SHOP: 1}

# Where the building node's own origin lies in a model's layout.
NODE_ORIGINS = {CASTLE: (352, 152), CEMETERY: (215, 85)}
USUAL_ORIGIN = (90, 55)


def draw(art):
    for build_id, painter in TYPES.items():
        for tier in range(1, MODEL_COUNTS.get(build_id, 3) + 1):
            scene = iso.Scene(build_id)
            painter(scene, tier)
            # The list of new buildings shows all first models at once; any other is loaded when a city has it.
            sheet = "maincitybuildings2" if tier == 1 and build_id != CASTLE else None
            bounds = scene.save(art, f"{build_id}_{tier}.png", sheet=sheet, density=DENSITY)
            lay_out(art, f"{build_id}_{tier}", build_id, scene, bounds)

    scene = iso.Scene()
    _civic.prayer_site(scene)
    scene.save(art, "21006.png", sheet="maincitybuildings3", density=DENSITY)


def lay_out(art, model, build_id, scene, bounds):
    x, y = NODE_ORIGINS.get(build_id, USUAL_ORIGIN)
    is_castle = build_id == CASTLE
    lift, scale = (CASTLE_LIFT, 2) if is_castle else (PLOT_LIFT, 1)
    layout = ModelLayout((x, y - lift))
    layout.picture("building", f"{model}.png", bounds)
    layout.effects(scene.marks)
    layout.numbered(
        "cuihui", "img_huo", [(fx, fy, 1.3 if is_castle else 0.9) for fx, fy, _ in scene.marks["fire"][:MOST_FIRES]]
    )
    layout.marker("jianzao", "img_jianzao", *((-70, 30) if is_castle else (0, -30)))
    layout.marker("shengji", "img_shengji", 0, -50 * scale, scale)
    layout.level_shield(*((-62, bounds[3] - 40) if is_castle else (50, 22)))

    # The node reads this place as one of its own, and puts the badge's top right corner 50 to the left of it.
    layout.add("zhuangtai", stage.marker("img_zhuangtai", 50 - 14, 92))
    for name in ("img_womana", "img_womanb"):
        for wx, wy, _ in scene.marks[name]:
            layout.add("renwu", stage.image(name, "womana_f_10.png", *layout.at(wx, wy), WALKER))
    for gx, gy, _ in scene.marks["img_goblin"]:
        sparkle = json.dumps({"PlistFile": "goblin_sparkle.plist"})
        layout.add(None, stage.image("img_goblin", "goblin_wheel.png", *layout.at(gx, gy), (40, 40)))
        layout.add(None, stage.node("CustomParticleWidget", "lizi_goblin", *layout.at(gx, gy), customProperty=sparkle))
    layout.save(art, model, (2 * x, 2 * y))

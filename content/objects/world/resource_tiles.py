"""The resource tiles. The ground of an icon tells the tile's level."""

GROUNDS = ["gray", "green", "blue", "purple", "orange", "red"]

KINDS = [
    ("ancient-ruins", "silver", "遗迹", "银币", "Ruins", "silver"),
    ("wheat", "gold", "农田", "粮食", "Farmland", "food"),
    ("forest", "wood", "森林", "木材", "Forest", "wood"),
    ("stone-pile", "stone", "石山", "石料", "Crag", "stone"),
    ("ore", "ore", "矿脉", "矿石", "Ore Vein", "ore"),
]


def tile(icon, zh, zh_yield, en, en_yield):
    return {
        "icon": icon,
        "zh": [zh, f"派出部队即可在此采集{zh_yield}。等级越高，储量越多，采集越快。"],
        "en": [en, f"Send an army to gather {en_yield} here. Higher levels hold more and yield it faster."],
    }


def objects():
    for kind, (glyph, tint, *words) in enumerate(KINDS):
        for step, ground in enumerate(GROUNDS):
            icon = {"glyph": glyph, "tint": tint, "ground": ground, "pips": step + 1}
            yield 30300 + len(GROUNDS) * kind + step, tile(icon, *words)
    yield 30330, tile({"glyph": "wheat", "ground": "brown"}, "小块农田", "粮食", "Small Field", "food")
    for block, ground, zh, en in [
        (30331, "green", "金矿", "Gold Vein"),
        (30332, "purple", "富金矿", "Rich Gold Vein"),
        (30333, "red", "黄金主脉", "Mother Lode"),
    ]:
        yield block, tile({"glyph": "gold-mine", "ground": ground}, zh, "金币", en, "gold")

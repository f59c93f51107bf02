"""The lots that chests draw from, as a chest lists them before it is opened."""

COLOURS = (("white", "白色"), ("green", "绿色"), ("blue", "蓝色"), ("purple", "紫色"))
KINDS = {200000: ("cut-diamond", "gem", "宝石"), 200100: ("metal-bar", "material", "材料")}


def objects():
    for first, (glyph, kind, kind_zh) in KINDS.items():
        for lot, (colour, colour_zh) in enumerate(COLOURS, first):
            yield lot, {
                "icon": {"glyph": glyph, "ground": colour, "mark": "?"},
                "zh": f"随机{colour_zh}{kind_zh} | 随机获得一种{colour_zh}{kind_zh}。",
                "en": f"Random {colour.title()} {kind.title()} | One {colour} {kind}, drawn by chance.",
            }

"""The 13 kinds of gem, in eight levels. Two levels share a colour, so the icon bears the number."""

# Glyph, tint, and in each language the name and what the gem raises.
KINDS = [
    ("crystal-shine", "#8f86b8", "黑曜石", "陷阱攻击", "Obsidian", "trap attack"),
    ("mineral-heart", "stone", "磐石之心", "陷阱防御", "Granite Heart", "trap defence"),
    ("fire-gem", "#ff5a5a", "红宝石", "部队攻击", "Ruby", "troop attack"),
    ("cut-diamond", "silver", "钻石", "部队防御", "Diamond", "troop defence"),
    ("emerald", "#4fe08a", "祖母绿", "部队与陷阱生命", "Emerald", "troop and trap health"),
    ("rupee", "#e0607e", "石榴石", "步兵攻击", "Garnet", "infantry attack"),
    ("topaz", "#ffc94a", "黄玉", "远程部队攻击", "Topaz", "ranged attack"),
    ("amethyst", "#c78bff", "紫水晶", "骑兵攻击", "Amethyst", "cavalry attack"),
    ("floating-crystal", "#ff9a3c", "日光石", "攻城器械攻击", "Sunstone", "siege attack"),
    ("saphir", "#5aa9ff", "蓝宝石", "步兵防御", "Sapphire", "infantry defence"),
    ("crystal-growth", "#9be0b0", "翡翠", "远程部队防御", "Jade", "ranged defence"),
    ("mineral-pearls", "ore", "月光石", "骑兵防御", "Moonstone", "cavalry defence"),
    ("crystal-cluster", "#ffd6e8", "石英", "攻城器械防御", "Quartz", "siege defence"),
]


def objects():
    for level in range(1, 9):
        colour, upper = divmod(level - 1, 2)
        for kind, (glyph, tint, zh, zh_raises, en, en_raises) in enumerate(KINDS):
            yield 75000 + 500 * colour + len(KINDS) * upper + kind, {
                "icon": {"glyph": glyph, "tint": tint, "mark": level},
                "zh": [f"{level}级{zh}", f"镶嵌在装备上，提升{zh_raises}。"],
                "en": [f"{en} Lv. {level}", f"Set in a piece of equipment, it raises {en_raises}."],
            }

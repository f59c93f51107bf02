"""The 28 kinds of material, in four colours."""

KINDS = [
    ("metal-bar", "钢锭", "Steel Ingot"),
    ("log", "铁木", "Ironwood"),
    ("rolled-cloth", "亚麻布", "Linen"),
    ("rope-coil", "筋索", "Sinew Cord"),
    ("wool", "羊毛", "Wool"),
    ("flint-spark", "燧石", "Flint"),
    ("animal-hide", "毛皮", "Fur Pelt"),
    ("nails", "铆钉", "Rivets"),
    ("coal-pile", "煤炭", "Coal"),
    ("yarn", "丝线", "Silk Thread"),
    ("fangs", "狼牙", "Wolf Fang"),
    ("feather", "鹰羽", "Eagle Feather"),
    ("honeycomb", "蜂蜡", "Beeswax"),
    ("broken-bone", "兽骨", "Beast Bone"),
    ("linked-rings", "锁环", "Chain Links"),
    ("turtle-shell", "龟甲", "Tortoise Shell"),
    ("ivory-tusks", "象牙", "Ivory"),
    ("spider-web", "蛛丝", "Spider Silk"),
    ("amber-mosquito", "琥珀", "Amber"),
    ("oyster-pearl", "珍珠", "Pearl"),
    ("fragmented-meteor", "陨铁", "Star Iron"),
    ("gold-bar", "金锭", "Gold Ingot"),
    ("grass", "荧光苔", "Glowmoss"),
    ("tree-roots", "古树根", "Elder Root"),
    ("bird-claw", "狮鹫爪", "Griffin Claw"),
    ("round-bottom-flask", "水银", "Quicksilver"),
    ("dorsal-scales", "龙鳞", "Dragon Scale"),
    ("burning-embers", "龙焰余烬", "Dragon Ember"),
]

GRADES = [("{}", "{}"), ("优良{}", "Fine {}"), ("精良{}", "Superior {}"), ("极品{}", "Flawless {}")]

COMBINES = (
    "铁匠铺的锻造材料。四个可合成一个更高品质的同类材料。",
    "A crafting material for the smithy. Four combine into one of a finer quality.",
)
FINEST = (
    "最高品质的锻造材料，更容易打造出紫色装备。",
    "A crafting material of the finest quality, for the best chance of purple equipment.",
)


def objects():
    for grade, (zh_form, en_form) in enumerate(GRADES):
        zh_text, en_text = FINEST if grade == len(GRADES) - 1 else COMBINES
        for kind, (glyph, zh, en) in enumerate(KINDS):
            yield 70000 + 500 * grade + kind, {
                "icon": glyph,
                "zh": [zh_form.format(zh), zh_text],
                "en": [en_form.format(en), en_text],
            }

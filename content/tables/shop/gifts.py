"""What a player is given for each castle level, and for each level of gold bought."""

from _goods import catalogue, good

CASTLE = 20000
ONCE = (0, 1)
FOOD, WOOD, STONE, ORE, SILVER = range(90000, 95000, 1000)

# What the castle's gifts hold, five levels a tier: the size of the packs, a speed-up and a treasure.
CASTLE_TIERS = [
    (0, 46005, 97010),
    (0, 46200, 96001),
    (100, 46400, 96500),
    (200, 46401, 97001),
    (300, 46403, 97500),
    (301, 47000, 97503),
]

PURCHASE_EXP = (30, 78, 138, 338, 658, 1306, 2602, 3898, 5194, 10378)
PURCHASE_EXTRAS = (94100, 97010, 96500, 96501, 97008, 42001, 102004, 97500)


def castle_gift(level):
    if level == 1:
        return {102007: 1, 102001: 1}
    tier, step = divmod(level - 1, 5)
    size, speed_up, treasure = CASTLE_TIERS[tier]
    count = 1 + step // 2
    gift = {FOOD + size: count, WOOD + size: count, STONE + size: count, speed_up: count}
    return gift | ({treasure: 1} if level % 5 == 0 else {ORE + size: count})


def purchase_reward(level):
    items = (46200, ORE + 1, WOOD + 1, STONE + 1) if level == 1 else (46200, ORE + 100, WOOD + 100, STONE + 100)
    return [(item, level, 1) for item in items] + [(item, 1, 1) for item in PURCHASE_EXTRAS[: level - 1]]


def tables():
    gifts = [
        good(level, castle_gift(level), currency=CASTLE, limit=ONCE, former=10 if level == 1 else 10 + level)
        for level in range(1, 31)
    ]
    ladder = [{"lv": lv, "exp": exp, "reward:triples": purchase_reward(lv)} for lv, exp in enumerate(PURCHASE_EXP, 1)]
    return {"L_CityLvShop": catalogue(125000, gifts), "L_GetGoldReward": ladder}

"""The resource tiles: six levels of each resource, the tutorial's field and three gold veins."""

SILVER, GOLD, FOOD, WOOD, STONE, ORE = 341, 342, 357, 358, 359, 360
FINER = 500

AMOUNTS = [50_000, 100_000, 200_000, 300_000, 400_000, 500_000]
SILVER_COUNTS = [315, 265, 215, 115, 65, 15]
COUNTS = [633, 533, 433, 233, 133, 35]

# The materials that gatherers turn up, and the chance of each.
FIELD_FINDS = ([70003, 70005, 70008, 70010, 70011, 70013, 70014], 0.028)
MINE_FINDS = ([70000, 70001, 70015, 70016, 70020], 0.04)
FINDS = {SILVER: None, FOOD: FIELD_FINDS, WOOD: FIELD_FINDS, STONE: MINE_FINDS, ORE: MINE_FINDS}


def reward(resource, level):
    """From level 5 on, half of the finds are of the next quality."""
    if not FINDS[resource]:
        return None
    materials, rate = FINDS[resource]
    if level >= 5:
        materials, rate = materials + [material + FINER for material in materials], rate / 2
    return [(material, 1, rate) for material in materials]


def kinds():
    for resource in FINDS:
        counts = SILVER_COUNTS if resource == SILVER else COUNTS
        for level, (amount, count) in enumerate(zip(AMOUNTS, counts), start=1):
            yield level, 40_000 + 10_000 * level, {resource: amount}, reward(resource, level), count
    yield 1, 50_000, {FOOD: 500}, None, 0
    yield 1, 50, {GOLD: 200}, None, 100
    yield 6, 100, {GOLD: 2000}, None, 20
    yield 8, 120, {GOLD: 3000}, None, 10


def tables():
    columns = ("Lv", "BaseGatherSpeed", "TotalResource:pairs", "Reward:triples", "count")
    return {
        "L_ResourceGather": [
            {"BlockID:id": block, **dict(zip(columns, kind))} for block, kind in enumerate(kinds(), start=30300)
        ]
    }

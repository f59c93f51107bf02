"""The level tables of the 22 building types, their list and their models."""

import math

from _ladders import TOP_LEVEL, cost, output, percent, seconds, steps, storage

SILVER, GOLD, HERO_EXP, FOOD, WOOD, STONE, ORE = 341, 342, 350, 357, 358, 359, 360

CASTLE, WALL, BARRACKS, HOSPITAL, EMBASSY, PRISON, VILLA, SMITHY = range(20000, 20008)
STOREHOUSE, INSTITUTE, WATCHTOWER, CEMETERY, HERO_ALTAR, ALTAR, WAR_HALL, MARKET = range(20008, 20016)
FARM, LOGGING_FIELD, QUARRY, ORE_MINE, GOLD_MINE, GOBLIN_SHOP = range(21000, 21006)
WORLD_CITY = 30000

GOLD_MINE_PLAN, ALTAR_PLAN, PRISON_PLAN, WAR_HALL_PLAN = range(102016, 102020)

TRAIN_SPEED, HEALTH, DEFENSE, TRAP_DEFENSE, MARCH_SPEED, RESEARCH_SPEED = 401, 410, 411, 413, 421, 424
HERO_EXP_ADD, ATTACK, FORGE_SPEED = 427, 432, 462

INNER_ONE, INNER_MANY, OUTER_ONE, OUTER_MANY = range(4)
HOUR, DAY = 3600, 86400
WOOD_PER_GOLD = 36

# Heroes who join when the castle reaches a level.
CASTLE_HEROES = {1: (10000, 10004, 10003), 7: (10001,), 10: (10002,)}

# From level 8 the castle asks for the wall and, in turn, one of these, so that the whole town grows with it.
CASTLE_COMPANIONS = (INSTITUTE, STOREHOUSE, BARRACKS, VILLA, EMBASSY, WATCHTOWER, MARKET, HOSPITAL)

# The levels at which a type gets its next model.
MODEL_LEVELS = {CASTLE: (1, 5, 12, 18), WALL: (1, 5, 12, 18), WORLD_CITY: (1, 5, 12, 18)}
USUAL_MODEL_LEVELS = (1, 8, 16)
TOP_MODEL_LEVEL = {CASTLE: 30, WORLD_CITY: 30}


def row(build_id, place, level, gold=None, cond=None, time=None, demolition=None, power=None, reward=None, **own):
    """One level: the ten common columns, then the type's own."""
    return {
        "BuildID": build_id,
        "OnlyOne": place,
        "Lv": level,
        "InstantCraft:pairs": None if gold is None else {GOLD: gold},
        "BuildCond:pairs": cond,
        "NeedTime": time,
        "DeconstructTime": demolition,
        "Power": power,
        "UpgradeReward:pairs": reward,
        "Benefits:pairs": None,
        **own,
    }


def hero_exp(level):
    return {HERO_EXP: steps((10, 25, 50, 150, 400), level, 200, growth=50)}


def ladder(build_id, place, *, price, time, power, needs, gives=lambda n: {}, reward=hero_exp, permanent=False,
           standing=False):
    """All levels of a type. `price` (food, wood, stone, ore), `time` and `power` are those of level 1.

    A `permanent` type cannot be demolished; a `standing` one comes with the city, so its level 1 takes no time.
    """
    rows = []
    for n in range(1, TOP_LEVEL + 1):
        paid = {resource: cost(first, n) for resource, first in zip((FOOD, WOOD, STONE, ORE), price)}
        wait = 0 if standing and n == 1 else seconds(time, n)
        demolition = 0 if permanent else math.ceil(wait / 2)
        gold = paid[WOOD] // WOOD_PER_GOLD
        rows.append(row(build_id, place, n, gold, needs(n) | paid, wait, demolition, power * n, reward(n), **gives(n)))
    return rows


def same_level(build_id):
    return lambda n: {build_id: n}


def plans(n):
    return steps((1, 2, 5, 12, 25, 50, 65), n, 15, growth=2)


def castle_needs(n):
    if n <= 5:
        return {STOREHOUSE: n - 1} if n > 1 else {}
    companion = {6: STOREHOUSE, 7: HOSPITAL}.get(n) or CASTLE_COMPANIONS[(n - 8) % len(CASTLE_COMPANIONS)]
    return {companion: n - 1, WALL: n - 1}


def castle_reward(n):
    return ({HERO_EXP: 10000} if n > 1 else {}) | {hero: 1 for hero in CASTLE_HEROES.get(n, ())}


def execution_buff(n):
    def rung(delay):
        return percent(1 + 2 * ((n - 1 - delay) // 3))

    buffs = {buff: rung(delay) for delay, buff in enumerate((ATTACK, DEFENSE, HEALTH)) if n > delay}
    return buffs | {MARCH_SPEED: percent(n)}


def production(resource, amount, capacity, period=HOUR):
    return {"ProductReward:pairs": {resource: amount}, "ProductTime": period, "Capacity": capacity}


def field(build_id, resource, first_yield, price, time):
    return ladder(
        build_id, OUTER_MANY, price=price, time=time, power=5, needs=same_level(CASTLE),
        gives=lambda n: production(resource, output(first_yield, n), storage(first_yield, n)),
    )


def level_tables():
    """In the order of the new-building lists."""
    yield ladder(
        CASTLE, INNER_ONE, price=(875, 1400, 1400, 525), time=300, power=50, permanent=True,
        needs=castle_needs, reward=castle_reward,
        gives=lambda n: {
            "MarchSize": steps((2000, 5000, 10000, 15000, 20000, 25000, 30000), n, 5000, growth=500),
            "AllianceHelpMax": n,
        },
    )
    yield ladder(
        WALL, INNER_ONE, price=(250, 400, 600, 250), time=105, power=40, permanent=True, standing=True,
        needs=lambda n: {SMITHY: n} if n >= 4 else {},
        reward=lambda n: {HERO_EXP: 5000 if n > 1 else 0},
        gives=lambda n: {"MarchSize": steps((2000, 2500), n, 2500)},
    )
    yield ladder(
        BARRACKS, INNER_MANY, price=(125, 200, 100, 150), time=90, power=20, needs=same_level(QUARRY),
        gives=lambda n: {
            "Benefits:pairs": {DEFENSE: percent(n // 5)} if n >= 5 else None,
            "MarchSize": steps((20, 50, 100, 150, 200, 250, 300, 400), n, 100, growth=10),
        },
    )
    yield ladder(
        HOSPITAL, INNER_MANY, price=(150, 150, 150, 75), time=90, power=10, needs=same_level(BARRACKS),
        gives=lambda n: {"MarchSize": steps((1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000), n, 2000)},
    )
    yield ladder(
        STOREHOUSE, INNER_ONE, price=(100, 160, 160, 60), time=60, power=10, permanent=True,
        needs=same_level(CASTLE),
        gives=lambda n: {
            "ResourceAmount:pairs": dict.fromkeys(
                (WOOD, STONE, FOOD, ORE), steps(range(100000, 400001, 50000), n, 50000, growth=10000)
            )
        },
    )
    yield ladder(
        VILLA, INNER_MANY, price=(100, 120, 100, 40), time=50, power=10,
        needs=lambda n: dict.fromkeys((FARM, LOGGING_FIELD), steps((1, 1, 2, 2, 3, 6), n, 1)),
        gives=lambda n: {"Benefits:pairs": {TRAIN_SPEED: percent(n)}}
        | production(SILVER, output(20, n), 100 * output(20, n)),
    )
    yield ladder(
        INSTITUTE, INNER_ONE, price=(200, 320, 320, 120), time=100, power=30, needs=same_level(CASTLE),
        gives=lambda n: {"Benefits:pairs": {RESEARCH_SPEED: percent(n)}},
    )
    yield ladder(
        SMITHY, INNER_ONE, price=(100, 160, 160, 200), time=75, power=10, needs=same_level(ORE_MINE),
        gives=lambda n: {"Benefits:pairs": {FORGE_SPEED: percent(2 * n - 1)}},
    )
    yield ladder(
        HERO_ALTAR, INNER_ONE, price=(200, 240, 320, 120), time=100, power=10, needs=same_level(VILLA),
        gives=lambda n: {"Benefits:pairs": {HERO_EXP_ADD: percent(5 * n)}}
        | production(HERO_EXP, 270 * n, 999999999, period=600)
        | {"InheritExp": percent(50 + 2 * n)},
    )
    yield ladder(
        EMBASSY, INNER_ONE, price=(150, 200, 240, 75), time=75, power=10, needs=same_level(QUARRY),
        gives=lambda n: {"MarchSize": steps((6000, 15000), n, 15000)},
    )
    yield ladder(
        MARKET, INNER_ONE, price=(150, 240, 160, 75), time=70, power=10,
        needs=lambda n: {CASTLE: steps((5, 5, 5, 6, 6, 7, 7), n, 1)},
        gives=lambda n: {
            "HelpCapacity": steps((5000, 15000, 30000, 50000, 80000, 120000, 160000), n, 50000, growth=10000),
            "Tax": percent(31 - n),
        },
    )
    yield ladder(
        WAR_HALL, INNER_ONE, price=(312.5, 500, 500, 187.5), time=115, power=30,
        needs=lambda n: {WAR_HALL_PLAN: plans(n), EMBASSY: n},
        gives=lambda n: {
            "Capacity": steps((25000, 40000, 80000, 120000, 160000, 200000, 250000), n, 50000, growth=5000)
        },
    )
    yield ladder(
        ALTAR, INNER_ONE, price=(250, 400, 400, 150), time=120, power=10,
        needs=lambda n: {ALTAR_PLAN: plans(n), PRISON: max(15, n)},
        gives=lambda n: {"ExecuteBuff:pairs": execution_buff(n), "BuffTime": DAY},
    )
    yield ladder(
        PRISON, INNER_ONE, price=(375, 600, 600, 225), time=150, power=20,
        needs=lambda n: {PRISON_PLAN: plans(n), CASTLE: 7 if n <= 4 else max(8, n)},
        gives=lambda n: {
            "CapturedCount": 1 + n // 5,
            "CapturedTime": 90000,
            "ExecutedReduction": steps(range(DAY, DAY - 6 * HOUR, -HOUR), n, -HOUR // 2),
            "CapturedMaxLv": 50,
        },
    )
    yield ladder(
        WATCHTOWER, INNER_ONE, price=(100, 240, 200, 60), time=70, power=10, standing=True,
        needs=same_level(CASTLE),
        gives=lambda n: {"Benefits:pairs": {TRAP_DEFENSE: percent(n - 11)} if n >= 21 else None},
    )
    yield [row(CEMETERY, OUTER_ONE, 1, 40, {CASTLE: 15}, time=4, demolition=0, power=4, reward={HERO_EXP: 0})]
    yield field(FARM, FOOD, 50, price=(25, 100, 80, 30), time=50)
    yield field(LOGGING_FIELD, WOOD, 40, price=(80, 25, 100, 30), time=70)
    yield field(QUARRY, STONE, 40, price=(80, 100, 25, 40), time=80)
    yield field(ORE_MINE, ORE, 30, price=(80, 100, 100, 15), time=80)
    yield [
        row(GOLD_MINE, OUTER_ONE, 1, 10, {GOLD_MINE_PLAN: 1}, time=80, demolition=40, power=5, reward={HERO_EXP: 10},
            **production(GOLD, 10, 500))
    ]
    yield [row(GOBLIN_SHOP, OUTER_ONE, 1)]


def models(build_id, top_level):
    firsts = MODEL_LEVELS.get(build_id, USUAL_MODEL_LEVELS)
    for n in range(1, TOP_MODEL_LEVEL.get(build_id, top_level) + 1):
        yield {"BuildID": build_id, "Lv": n, "ModelID": f"{build_id}_{sum(first <= n for first in firsts)}"}


def tables():
    levels = {rows[0]["BuildID"]: rows for rows in level_tables()}
    top_levels = {build_id: len(rows) for build_id, rows in levels.items()} | {WORLD_CITY: TOP_LEVEL}
    return {
        "L_BuildList": [{"BuildID:id": build_id} for build_id in levels],
        "L_BuildModel": [model for build_id in sorted(top_levels) for model in models(build_id, top_levels[build_id])],
        **{f"L_Build{build_id}": rows for build_id, rows in levels.items()},
    }

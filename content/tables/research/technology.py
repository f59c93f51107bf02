"""The three research trees.

Level 0 of a research names the researches that open it; those are the lines of the tree. Every later level asks for
the one before it and for an academy level, and that academy level sets its price and its time.
"""

from typing import NamedTuple

SILVER, GOLD, FOOD, WOOD, STONE, ORE = 341, 342, 357, 358, 359, 360
CASTLE, ACADEMY = 20000, 20009
COMBAT, WALL_TRAPS, ECONOMICS = 2606, 2607, 2608

INFANTRY_ATTACK, RANGED_ATTACK, CAVALRY_ATTACK, SIEGE_ATTACK = 402, 403, 404, 405
HEALTH, DEFENSE, TRAP_BUILD_SPEED, TRAP_ATTACK, CONSTRUCTION = 410, 411, 412, 414, 415
STONE_OUTPUT, FOOD_OUTPUT, ORE_OUTPUT, WOOD_OUTPUT, SILVER_OUTPUT = 416, 417, 418, 419, 425
LOAD, GATHERING, RESEARCH_SPEED = 420, 422, 424

SCOUTING = 50000
LEVELS = 10
ROOT = {CASTLE: 1}


class Level(NamedTuple):
    cost: dict
    seconds: int
    academy: int | None = None
    result: dict | None = None


class Research(NamedTuple):
    opened_by: dict
    levels: list
    unlocks: bool = False


def rounded(value):
    """Two significant digits."""
    return int(float(f"{value:.2g}"))


def price(silver, each):
    return {SILVER: silver, FOOD: each, WOOD: each, STONE: each, ORE: each}


def at_academy(academy, weight=1, result=None):
    each = weight * 300 * academy**2.2
    return Level(price(rounded(each / 3), rounded(each)), 60 * rounded(weight * academy**2.3), academy, result)


def bonus(opened_by, addition, percent, academy, every=2):
    """Adds `percent` a level. The first level needs that `academy`, and each further one `every` levels more."""
    results = ({addition: percent * level / 100} for level in range(1, LEVELS + 1))
    return Research(opened_by, [at_academy(academy + every * n, result=result) for n, result in enumerate(results)])


def unlock(opened_by, academy):
    """One level, which the `Cond` of a troop or trap asks for."""
    return Research(opened_by, [at_academy(academy, weight=2)], unlocks=True)


def scouting():
    """Held back by its price alone. What each level reveals is told by its level texts."""
    steps = ((level * (level - 1), 1380 * (2 * level - 3)) for level in range(2, LEVELS + 1))
    return Research(ROOT, [Level(price(10000 * n, 5000 * n), seconds) for n, seconds in [(1, 10), *steps]])


def all_of(first, count, level=1):
    return dict.fromkeys(range(first, first + count), level)


TREES = {
    COMBAT: {
        SCOUTING: scouting(),
        50001: bonus({SCOUTING: 1}, INFANTRY_ATTACK, 3, academy=2),
        50002: bonus({SCOUTING: 1}, RANGED_ATTACK, 3, academy=2),
        50003: bonus({SCOUTING: 1}, CAVALRY_ATTACK, 3, academy=2),
        50004: bonus({SCOUTING: 1}, SIEGE_ATTACK, 3, academy=2),
        **{50005 + n: unlock({50001 + n: 2}, academy=5) for n in range(4)},
        50009: bonus(all_of(50005, 4), DEFENSE, 2, academy=6),
        **{50010 + n: unlock({50009: 3}, academy=12) for n in range(4)},
        50014: bonus(all_of(50010, 4), HEALTH, 2, academy=14, every=1),
        **{50015 + n: unlock({50014: 5}, academy=20) for n in range(4)},
    },
    WALL_TRAPS: {
        51000: bonus(ROOT, TRAP_BUILD_SPEED, 5, academy=1),
        **{51001 + n: unlock({51000: 1}, academy=1 + n) for n in range(3)},
        51004: bonus(all_of(51001, 3), TRAP_ATTACK, 3, academy=4),
        51005: unlock({51004: 1}, academy=5),
        **{51006 + n: unlock({51005: 1}, academy=10) for n in range(4)},
        **{51010 + n: unlock({51006 + n: 1}, academy=18) for n in range(4)},
    },
    ECONOMICS: {
        52000: bonus(ROOT, FOOD_OUTPUT, 5, academy=1),
        52001: bonus({52000: 1}, WOOD_OUTPUT, 5, academy=1),
        52002: bonus({52000: 1}, STONE_OUTPUT, 5, academy=2),
        52003: bonus({52000: 1}, ORE_OUTPUT, 5, academy=2),
        52004: bonus(all_of(52001, 3, level=2), CONSTRUCTION, 3, academy=5),
        52005: bonus({52004: 1}, LOAD, 5, academy=6),
        52006: bonus({52004: 1}, SILVER_OUTPUT, 5, academy=6),
        52007: bonus({52005: 1}, GATHERING, 5, academy=7),
        52008: bonus({52006: 1}, RESEARCH_SPEED, 3, academy=7),
    },
}


def row(category, research_id, number, conditions, level=None):
    return {
        "Index:id": research_id,
        "Lv": number,
        "UnlockCond:pairs": conditions,
        "ResearchCond:pairs": level and level.cost,
        "ResearchTime": level.seconds if level else 0,
        "Result:pairs": level and level.result,
        "InstantCraft:pairs": level and {GOLD: sum(level.cost.values()) * 16 // 3000},
        "Cate": category,
    }


def rows(category, research_id, research):
    yield row(category, research_id, 0, research.opened_by)
    for number, level in enumerate(research.levels, start=1):
        academy = {ACADEMY: level.academy} if level.academy else {}
        yield row(category, research_id, number, {research_id: number - 1, **academy}, level)


def tables():
    researches = [(category, *entry) for category, tree in TREES.items() for entry in tree.items()]
    return {
        "L_Technology": [line for entry in researches for line in rows(*entry)],
        "L_UnlockTechID": [{"ObjID:id": research_id} for _, research_id, research in researches if research.unlocks],
    }

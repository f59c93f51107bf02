"""What every task asks and pays. The tables and the tasks' names are both written from here."""

from itertools import count
from typing import NamedTuple

SILVER, GOLD, HERO_EXP, FOOD, WOOD, STONE, ORE = 341, 342, 350, 357, 358, 359, 360
RESOURCES = (SILVER, FOOD, WOOD, STONE, ORE)
RESEARCH_JOB = 2801

CASTLE, WALL, BARRACKS, HOSPITAL, EMBASSY, PRISON, VILLA, SMITHY = range(20000, 20008)
STOREHOUSE, ACADEMY, WATCHTOWER, CEMETERY, SHRINE, ALTAR, WAR_HALL, MARKET = range(20008, 20016)
FARM, LUMBER_CAMP, QUARRY, ORE_MINE = range(21000, 21004)
TOP_LEVEL = 25

# What a goal counts, as `TaskClass` numbers it.
KILL_MONSTER, FINISH_COUNT, LEVEL, GATHER, PLUNDER, HEAL, TRAIN, BUILD_TRAP, KILL_TROOP, BUILDING_COUNT = (
    0, 2, 3, 5, 6, 7, 8, 9, 10, 11,
)
CONSTRUCTION, TECHNOLOGY, COLLECTION = range(3)


class Goal(NamedTuple):
    kind: int
    subject: int
    amount: int

    def __str__(self):
        return f"{self.kind}=0={self.subject}={self.amount}"


class Task(NamedTuple):
    id: int
    group: int
    previous: int
    goal: Goal
    prize: dict


# Packages by size: 1, 2, 5, 10, 50, 150 and 500 thousand. Each resource's ids start at another thousand.
PACKAGE_SIZES = (1, 2, 3, 0, 100, 200, 300)
PACKAGES = {FOOD: 90000, WOOD: 91000, STONE: 92000, ORE: 93000}
SPEED_UPS = (46001, 46005, 46003, 46200, 46400, 46401)


def rung(ladder, step):
    return ladder[min(step, len(ladder) - 1)]


def packages(size, each=1):
    return {first + rung(PACKAGE_SIZES, size): each for first in PACKAGES.values()}


def castle_prize(level):
    if level == 2:
        return {90001: 1, 92000: 1, 91000: 1, 93000: 1, GOLD: 10}
    return packages(3 + level // 6, 1 + level % 6) | {GOLD: 10 * (level - 1)}


def building_prize(level):
    return packages(level // 3) | {HERO_EXP: 100 * level}


def research_prize(step):
    return {SILVER: 500 * step * step, HERO_EXP: 200 * step, rung(SPEED_UPS, step // 2): 1}


def deed_prize(step):
    return packages(step) | {HERO_EXP: 500 * step * step, GOLD: 5 * step}


def line(group, ids, goals, prizes):
    """Tasks that open one after another."""
    previous = 0
    for goal, task_id, prize in zip(goals, ids, prizes):
        yield Task(task_id, group, previous, goal, prize)
        previous = task_id


def building_lines():
    """Levels up to 21 are numbered from 60000 and the last four from 61000. The castle, the wall and the
    watchtower come with the city, so their lines begin at level 2."""
    inner = (building for building in range(CASTLE, MARKET + 1) if building != CEMETERY)
    for number, building in enumerate((*inner, FARM, LUMBER_CAMP, QUARRY, ORE_MINE)):
        levels = range(2 if building in (CASTLE, WALL, WATCHTOWER) else 1, TOP_LEVEL + 1)
        ids = [59998 + 21 * number + n if n <= 21 else 61000 + 4 * number + n - 22 for n in levels]
        prizes = map(castle_prize if building == CASTLE else building_prize, levels)
        yield from line(CONSTRUCTION, ids, [Goal(LEVEL, building, n) for n in levels], prizes)


PLOT_COUNTS = {FARM: (3, 6), LUMBER_CAMP: (3, 6), QUARRY: (3, 6), ORE_MINE: (2, 4), VILLA: (2, 4), BARRACKS: (2,)}


def plot_lines():
    ids = count(61100)
    for building in PLOT_COUNTS:
        goals = [Goal(BUILDING_COUNT, building, n) for n in PLOT_COUNTS[building]]
        yield from line(CONSTRUCTION, ids, goals, map(building_prize, count(3, 3)))


LEVELLED_RESEARCH = (*range(52000, 52009), *range(50000, 50005), 50009, 50014, 51000, 51004)
# Those that unlock a troop or a trap, by its tier.
UNLOCKING_RESEARCH = (
    (51001, 51002, 51003, 51005),
    (50005, 50006, 50007, 50008, 51006, 51007, 51008, 51009),
    (50010, 50011, 50012, 50013, 51010, 51011, 51012, 51013),
    (50015, 50016, 50017, 50018),
)


def research_lines():
    ids = count(60400)
    for research in LEVELLED_RESEARCH:
        goals = [Goal(LEVEL, research, n) for n in range(1, 11)]
        yield from line(TECHNOLOGY, ids, goals, map(research_prize, count(1)))
    for tier, researches in enumerate(UNLOCKING_RESEARCH):
        for research in researches:
            yield from line(TECHNOLOGY, ids, [Goal(LEVEL, research, 1)], [research_prize(1 + 3 * tier)])


def deeds(first_id, kind, subject, amounts):
    goals = [Goal(kind, subject, amount) for amount in amounts]
    return list(line(COLLECTION, count(first_id), goals, map(deed_prize, count(1))))


HAULS = (2_000, 20_000, 200_000, 1_000_000, 5_000_000)
MUSTERS = (20, 200, 1_000, 5_000, 20_000, 100_000, 500_000)

# What is done out on the map, in the order that a newcomer should try it.
BATTLE_LINES = (
    deeds(60837, KILL_MONSTER, 0, (1, 3, 10, 25, 50, 100, 250, 500)),
    *(deeds(60611 + 5 * n, GATHER, resource, HAULS) for n, resource in enumerate(PACKAGES)),
    deeds(60606, GATHER, SILVER, [haul // 4 for haul in HAULS]),
    deeds(60850, KILL_TROOP, 0, MUSTERS),
    deeds(60860, PLUNDER, 0, [100 * muster for muster in MUSTERS]),
)
HOME_LINES = (deeds(60700, TRAIN, 0, MUSTERS), deeds(60710, BUILD_TRAP, 0, MUSTERS[:6]), deeds(60720, HEAL, 0, MUSTERS[:6]))

TASKS = sorted(
    (*building_lines(), *plot_lines(), *research_lines(), *(t for tasks in BATTLE_LINES + HOME_LINES for t in tasks))
)


def build(building):
    return Goal(BUILDING_COUNT, building, 1)


def train(troops):
    return Goal(TRAIN, 0, troops)


def traps(amount):
    return Goal(BUILD_TRAP, 0, amount)


def study(times):
    return Goal(FINISH_COUNT, RESEARCH_JOB, times)


def gather(resource, amount):
    return Goal(GATHER, resource, amount)


def hunt(monsters):
    return Goal(KILL_MONSTER, 0, monsters)


# The chain of limited challenges: seconds, gold and goals. Only what is done while one runs counts.
CHALLENGES = (
    (900, 300, [build(FARM)]),
    (1800, 300, [build(LUMBER_CAMP), train(20), build(QUARRY)]),
    (1800, 350, [build(ORE_MINE), build(VILLA), study(1)]),
    (1800, 400, [gather(FOOD, 1000), build(BARRACKS), train(50)]),
    (1800, 450, [Goal(LEVEL, CASTLE, 3), Goal(LEVEL, FARM, 3), study(1)]),
    (1800, 500, [traps(20), train(100), gather(WOOD, 2000)]),
    (3600, 600, [study(2), traps(50), gather(STONE, 2000)]),
    (3600, 700, [hunt(1)]),
    (7200, 800, [train(300), study(2), gather(ORE, 5000)]),
    (14400, 1000, [train(500), traps(200), hunt(3)]),
    (21600, 1500, [study(3), train(1000), traps(400), gather(FOOD, 20_000)]),
    (86400, 2000, [study(4), train(2000), gather(WOOD, 50_000), hunt(5)]),
    (86400, 3000, [traps(1000), train(3000), gather(STONE, 80_000), hunt(8)]),
    (432000, 5000, [study(10), train(10_000), traps(2000), gather(ORE, 200_000), hunt(20)]),
)
FIRST_CHALLENGE = 6000
CHALLENGE_GOALS = dict(enumerate((goal for _, _, goals in CHALLENGES for goal in goals), 4500))

# Quests come in four qualities, 500 ids apart.
DAILY_QUESTS = {65000 + 500 * quality + n: (quality, n) for quality in range(4) for n in range(21)}
ALLIANCE_QUESTS = {67000 + 500 * quality + n: (quality, n) for quality in range(4) for n in range(11)}
ONLINE_QUESTS = range(69000, 69076)

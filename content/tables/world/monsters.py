"""Ten levels of monsters that keep to their lairs, and four that roam and call for a rally."""

RESOURCES = (341, 357, 358, 359, 360)
HOUR = 3600

# Treasure in the order it is shown: four finds before the resources, eight after. The finer sets add a quality.
TREASURE_3 = [75005, 75006, 70000, 70001, 70003, 70005, 75009, 75010, 75000, 75001, 70008, 70010]
TREASURE_4 = [75007, 75008, 70011, 70013, 70014, 70015, 75011, 75012, 75002, 75003, 70016, 70020]
TREASURE_5 = [75018, 75019, 70011, 70013, 75022, 75023, 75013, 75014, 70015, 70014, 70016, 70020]
RARE_TREASURE = [75004, 75007, 70026, 70027, 70024, 70025, 75010, 75012, 70021, 70022, 70023, 70019]


def finer(treasure, qualities):
    return [find + 500 * qualities for find in treasure]


def army(tier, each):
    return {80000 + 1000 * (tier - 1) + kind: each for kind in range(4)}


def spoils(amount, treasure=None):
    """The chances of one monster add up to 1."""
    if not treasure:
        return [(resource, amount, 0.2) for resource in RESOURCES]
    finds = [(find, 1, 0.017 if place < 8 else 0.016) for place, find in enumerate(treasure)]
    return finds[:4] + [(resource, amount, 0.16) for resource in RESOURCES] + finds[4:]


# Id, level, army, spoils, about how many the map has, and the seconds a roaming one stays.
MONSTERS = [
    (30500, 1, {80000: 50, 80001: 50}, spoils(5000), 1650, None),
    (30501, 2, {80000: 133, 80001: 133, 80002: 134}, spoils(8000), 1350, None),
    (30502, 3, army(1, 300), spoils(20_000, TREASURE_3), 900, None),
    (30503, 4, army(2, 600), spoils(40_000, TREASURE_4), 450, None),
    (30504, 5, army(2, 1500), spoils(50_000, TREASURE_5), 225, None),
    (30505, 6, army(3, 2500), spoils(80_000, finer(TREASURE_3, 1)), 150, None),
    (30506, 7, army(3, 4500), spoils(120_000, finer(TREASURE_4, 1)), 100, None),
    (30507, 8, army(3, 8000), spoils(180_000, finer(RARE_TREASURE, 1)), 60, None),
    (30508, 9, army(4, 10_000), spoils(260_000, finer(TREASURE_3, 2)), 40, None),
    (30509, 10, army(4, 16_000), spoils(360_000, finer(TREASURE_4, 2)), 25, None),
    (30900, 11, army(3, 30_000), spoils(450_000, finer(TREASURE_3, 2)), 24, 2 * HOUR),
    (30903, 12, army(4, 28_000), spoils(600_000, finer(RARE_TREASURE, 2)), 16, 3 * HOUR),
    (30906, 13, army(4, 42_000), spoils(800_000, finer(TREASURE_4, 3)), 10, 4 * HOUR),
    (30909, 14, army(4, 60_000), spoils(1_000_000, finer(RARE_TREASURE, 3)), 5, 6 * HOUR),
]

# The server's own window for a monster; none of them keeps one.
NOT_TIMED = {"BeginTime": None, "EndTime": None}

IDLE_FRAMES = {30906: 8, 30909: 12}
ATTACK_FRAMES = {30909: 12}


def animation(monster):
    return {
        "MonsterID:id": monster,
        "IdleBegin": 0,
        "IdleNumber": IDLE_FRAMES.get(monster, 10),
        "AttackBegin": 0,
        "AttackNumber": ATTACK_FRAMES.get(monster, 0),
    }


def tables():
    columns = ("BlockID:id", "Lv", "Troop:pairs", "Reward:triples", "count", "Time")
    return {
        "L_Monster": [{**dict(zip(columns, monster)), **NOT_TIMED, "RefreshTime": 600, "EndRefreshTime": None}
                      for monster in MONSTERS],
        "L_MonsterAnimation": [animation(monster[0]) for monster in MONSTERS],
    }

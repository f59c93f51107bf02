"""The shops that sell for gold. An item costs the same wherever it is sold."""

from _goods import catalogue, good, priced

SPECIAL, RESOURCES, SPEED_UPS, WAR, TREASURE = range(6, 11)
ALTAR_PLAN, PRISON_PLAN, WAR_HALL_PLAN, RALLY_SLOT = range(102017, 102021)

VIP_TIME = {41004: 250, 42012: 1500, 44001: 4000}
VIP_POINTS = {97010: 150, 97012: 400, 98000: 1000}
HERO_BOOKS = {97008: 400, 97009: 1500, 98001: 5000, 98002: 18000}
GEM_CHESTS = {96000: 100, 96500: 350, 97000: 1200, 97500: 3600, 97501: 9600}
MATERIAL_CHESTS = {96001: 200, 96501: 450, 97001: 1000, 97502: 2400, 97503: 6400}
SPEED_UP_ITEMS = {46000: 5, 46005: 70, 46200: 130, 46400: 300, 46401: 650, 46402: 1000, 46403: 1500, 47000: 4400, 47001: 10000}
DAY_OF_PRODUCTION = {42007: 70, 42008: 70, 42009: 70, 42010: 70, 42011: 150}
WEEK_OF_PRODUCTION = {45002: 420, 45003: 420, 45004: 420, 45005: 420, 45006: 800}

# By the property that the item adds to, which is also its tab in the buff shop.
BUFFS = {
    455: {42015: 300, 42000: 1000, 42001: 2000, 42002: 5000},
    451: {45000: 400, 45001: 700},
    452: {42003: 400, 42004: 700},
    426: {41000: 2000, 41001: 5000},
    431: {41003: 500, 42005: 2000, 42006: 2000, 43004: 8000},
    427: {44000: 2500},
    456: {43000: 600, 43001: 3000},
    457: {41002: 200},
    422: {41007: 600},
    480: {42016: 200},
}
PEACEFUL_BUFFS = (427, 422)

# Five sizes of each resource, the larger ones a little cheaper by the unit.
PACK_SIZES = (0, 100, 200, 300, 301)
FOOD_PRICES = (15, 70, 200, 640, 1800)
OTHER_PRICES = (40, 190, 540, 1700, 4800)
PACKS = {90000: FOOD_PRICES, 91000: OTHER_PRICES, 92000: OTHER_PRICES, 93000: OTHER_PRICES, 94000: OTHER_PRICES}

PLAN_LOTS = {1: 15, 10: 140, 50: 720, 100: 1400, 500: 7000, 1000: 14000}
RALLY_SLOT_LOTS = {count: 25 * count for count in (1, 10, 50, 100, 500, 1000, 2000)}


def general_shop():
    packs = {first + size: price for first, prices in PACKS.items() for size, price in zip(PACK_SIZES, prices)}
    war_buffs = {item: price for kind in BUFFS if kind not in PEACEFUL_BUFFS for item, price in BUFFS[kind].items()}
    return [
        *priced(VIP_TIME | VIP_POINTS | HERO_BOOKS | BUFFS[427], SPECIAL),
        # From 120011: the skill reset, the quest refreshes, the teleports, the renames and the revival.
        *priced({102000: 1000, 102001: 400, 102002: 800, 102003: 500, 102004: 1500}, SPECIAL),
        *priced({102005: 40, 102007: 40, 102010: 200, 102015: 2000}, SPECIAL),
        good(40, 102025, WAR),
        *priced(dict.fromkeys((ALTAR_PLAN, PRISON_PLAN, WAR_HALL_PLAN), PLAN_LOTS[1]), SPECIAL),
        # From 120024: the three chisels.
        *priced({102011: 200, 102012: 600, 102013: 1500}, SPECIAL),
        good(RALLY_SLOT_LOTS[1], RALLY_SLOT, WAR),
        good(500, 42013, SPECIAL),
        *priced({47400: 500, 47600: 900}, SPEED_UPS),
        *priced({99500: 100, 99501: 450}, TREASURE),
        # 120033, the demolition charge, and from 120034 the packs.
        good(40, 102021, SPECIAL),
        *priced(packs | DAY_OF_PRODUCTION | WEEK_OF_PRODUCTION | BUFFS[422], RESOURCES),
        *priced(SPEED_UP_ITEMS, SPEED_UPS),
        *priced(war_buffs, WAR),
        *priced(GEM_CHESTS | MATERIAL_CHESTS, TREASURE),
    ]


def in_lots(item, lots):
    return [good(price, {item: count}) for count, price in lots.items()]


def small_bargains():
    items = (90003, 91002, 92002, 93002, 94002, 46001, 91003, 92003)
    return [good(10 + n, item, state=100 + n % 7, former=12 + n) for n, item in enumerate(items)]


def goblin_bargains():
    plans = {PRISON_PLAN: 50, WAR_HALL_PLAN: 50, ALTAR_PLAN: 50, 97501: 2}
    hoard = {97500: 2, 97502: 2, 90100: 3, 92101: 3, 91100: 3, 93100: 3, 94100: 5}
    return [
        good(2888, plans, limit=(1, 999), state=102, former=10162),
        good(12000, hoard, limit=(1, 5), state=102, former=42000),
    ]


def tables():
    return {
        "L_Shop": catalogue(120000, general_shop()),
        "L_BuffObjectShop": catalogue(122000, [row for kind in BUFFS for row in priced(BUFFS[kind], kind)]),
        "L_GetGoldShop": catalogue(123000, small_bargains()),
        "L_GoblinShop": catalogue(126000, goblin_bargains()),
        "L_BuildPrisonShop": catalogue(126500, in_lots(PRISON_PLAN, PLAN_LOTS)),
        "L_BuildBattleHallShop": catalogue(126600, in_lots(WAR_HALL_PLAN, PLAN_LOTS)),
        "L_BuildTampleShop": catalogue(126700, in_lots(ALTAR_PLAN, PLAN_LOTS)),
        "L_GemGetMoreShop": catalogue(126900, priced(GEM_CHESTS)),
        "L_MaterialGetMoreShop": catalogue(127000, priced(MATERIAL_CHESTS)),
        "L_HeroGetExpShop": catalogue(127100, priced(HERO_BOOKS)),
        "L_VipGetExpShop": catalogue(127200, priced(VIP_POINTS)),
        "L_VipActivityShop": catalogue(127250, priced(VIP_TIME)),
        "L_BattleSlotShop": catalogue(127300, in_lots(RALLY_SLOT, RALLY_SLOT_LOTS)),
    }

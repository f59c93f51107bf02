"""How long the daily, alliance and online quests run, and what they pay."""

from itertools import combinations

from _design import (
    ALLIANCE_QUESTS, DAILY_QUESTS, HERO_EXP, ONLINE_QUESTS, PACKAGES, RESOURCES,
)

LOYALTY, ALLIANCE_FUND = 362, 364
DAILY_REFRESH, ALLIANCE_REFRESH = 102001, 102002

# By quality.
DAILY_TIMES = ((175, 0.5), (585, 1.5), (1775, 2.5), (3550, 5))  # the shortest, and the step from quest to quest
ALLIANCE_TIMES = ((177, 0.5), (585, 3), (1775, 5), (3550, 10))
WORTH = (1, 2, 5, 9)

RESOURCE_PAIRS = tuple(combinations(PACKAGES, 2))
FIRST_WITH_MATERIAL = 11

# The chests of a day take turns among these; every twentieth holds a refresh.
CHEST_GIFTS = (90004, 91000, 46001, 92000, 93000, 94000, 46002, 96001, 95000, 99500)


def row(quest_id, seconds, reward):
    return {"Index:id": quest_id, "NeedTime": int(seconds), "Result:pairs": reward}


def daily(quest_id, quality, n):
    shortest, step = DAILY_TIMES[quality]
    reward = {HERO_EXP: 900 * WORTH[quality]} | dict.fromkeys(RESOURCES, (500 + 25 * n) * WORTH[quality])
    if n >= FIRST_WITH_MATERIAL:
        reward = {70000 + 500 * quality + n - FIRST_WITH_MATERIAL: 1} | reward
    return row(quest_id, shortest + step * n, reward)


def alliance(quest_id, quality, n):
    shortest, step = ALLIANCE_TIMES[quality]
    paid = [RESOURCES[n]] if n < len(RESOURCES) else RESOURCE_PAIRS[n - len(RESOURCES)]
    reward = {HERO_EXP: 800, LOYALTY: 1000, ALLIANCE_FUND: 1000} | dict.fromkeys(paid, 1800 // len(paid))
    return row(quest_id, shortest + step * n, {thing: amount * WORTH[quality] for thing, amount in reward.items()})


def online(quest_id, n):
    gift = {DAILY_REFRESH: 1} if n and n % 20 == 0 else {CHEST_GIFTS[n % len(CHEST_GIFTS)]: 1 + n // 25}
    return row(quest_id, 300 + 30 * n, gift)


def tables():
    return {
        "L_DailyQuest": [daily(quest_id, *place) for quest_id, place in DAILY_QUESTS.items()],
        "L_AllianceQuest": [alliance(quest_id, *place) for quest_id, place in ALLIANCE_QUESTS.items()],
        "L_OnlineQuest": [online(quest_id, n) for n, quest_id in enumerate(ONLINE_QUESTS)],
        "L_QuestRefresh": [
            {"Index": 0, "Cond:pairs": {DAILY_REFRESH: 1}, "NeedTime": 21600, "BaseCount": 5},
            {"Index": 1, "Cond:pairs": {ALLIANCE_REFRESH: 1}, "NeedTime": 21600, "BaseCount": 6},
        ],
    }

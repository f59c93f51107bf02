"""Seven events take turns, a day each; the personal ones are 11 to 17 and the alliances' 21 to 27."""

from datetime import datetime, timedelta

FIRST_DAY = datetime(2015, 2, 10)
DAYS_LISTED = 16

# Each day's tasks, and the points of its three tiers for a player and for an alliance.
WEEK = (
    (range(4007, 4012), (300, 800, 1500), (9000, 24000, 45000)),
    ((4001, 4002, 4004), (500, 1000, 2000), (10000, 20000, 40000)),
    ((*range(4021, 4025), 4029), (800, 2000, 4000), (16000, 40000, 80000)),
    ((4005, *range(4012, 4017)), (600, 1500, 3000), (12000, 30000, 60000)),
    ((*range(4017, 4021), *range(4025, 4029)), (1000, 2500, 4500), (20000, 50000, 90000)),
    ((4003,), (500, 1000, 1800), (10000, 20000, 36000)),
    (range(4030, 4040), (1500, 3000, 5000), (30000, 60000, 100000)),
)
# What the best of a run are sent when it ends, place by place, for players and for alliances' members.
RANK_PRIZES = (
    {342: 1000, 46200: 10, 96501: 5},
    {342: 800, 46200: 8, 96501: 4},
    {342: 600, 46200: 6, 96501: 3},
    *({342: 400, 46200: 4} for _ in range(3)),
    *({342: 200, 46003: 3} for _ in range(4)),
)
PRIZES = (
    {46001: 5},
    dict.fromkeys((46003, 90000, 91000), 3),
    dict.fromkeys((46200, 90000, 91000, 92000, 93000, 96501), 5),
)


def schedule(first_id):
    return [
        {
            "activityID": first_id + day % len(WEEK),
            "BeginTime": str(FIRST_DAY + timedelta(days=day)),
            "length": 86400,
            "EventList:ids": list(WEEK[day % len(WEEK)][0]),
        }
        for day in range(DAYS_LISTED)
    ]


def tiers(first_id, points_by_day):
    return [
        {"ActivityID": activity_id, "Activation": points, "Prize:pairs": prize}
        for activity_id, day in enumerate(points_by_day, first_id)
        for points, prize in zip(day, PRIZES)
    ]


def rank_prizes():
    return [
        {"Kind": kind, "Ranking": place, "Prize:pairs": prize}
        for kind in (1, 2)
        for place, prize in enumerate(RANK_PRIZES, 1)
    ]


def tables():
    _, personal, alliance = zip(*WEEK)
    return {
        "L_Solo_Activity": schedule(11),
        "L_AllianceActivity": schedule(21),
        "L_ActivationReward": tiers(11, personal),
        "L_AllianceActivationReward": tiers(21, alliance),
        "L_EventRankPrize": rank_prizes(),
    }

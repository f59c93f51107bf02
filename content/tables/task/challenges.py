"""The chain of limited challenges, their goals, and where each goal's go-to button leads."""

from itertools import count, islice

from _design import (
    ACADEMY, BARRACKS, BUILDING_COUNT, BUILD_TRAP, CHALLENGES, CHALLENGE_GOALS, FINISH_COUNT, FIRST_CHALLENGE, GOLD,
    LEVEL, SPEED_UPS, TRAIN, WALL, packages, rung,
)

WORLD_MAP, ANY_LEVEL = 13014, 31
PLACES = {TRAIN: BARRACKS, BUILD_TRAP: WALL, FINISH_COUNT: ACADEMY}
MATERIAL_CHESTS = (96001, 96501, 97001, 97502)


def way_to(goal):
    if goal.kind in (LEVEL, BUILDING_COUNT):
        return {"BuildID": goal.subject, "Lv": goal.amount}
    if goal.kind in PLACES:
        return {"BuildID": PLACES[goal.kind], "Lv": ANY_LEVEL}
    return {"BuildID": WORLD_MAP, "Lv": WORLD_MAP}


def challenge_rows():
    task_ids = count(min(CHALLENGE_GOALS))
    for n, (seconds, gold, goals) in enumerate(CHALLENGES):
        supplies = dict(islice(packages(3 + n // 4).items(), 1 + n // 5))
        yield {
            "ID:id": FIRST_CHALLENGE + n,
            "Trigger": [2, FIRST_CHALLENGE + n - 1, 0] if n else [1, 0, 0],
            "Rate": 1,
            "Interval": seconds,
            "FailReset": 1,
            "ListID:ids": list(islice(task_ids, len(goals))),
            "Reward:pairs": {GOLD: gold, rung(SPEED_UPS, n // 2): 2, MATERIAL_CHESTS[n // 4]: 1} | supplies,
        }


def tables():
    goals = CHALLENGE_GOALS.items()
    return {
        "L_LimitChallenge": list(challenge_rows()),
        "L_ChallengeTask": [{"TaskID:id": task_id, "Target": str(goal)} for task_id, goal in goals],
        "L_LimitedChallengeIndex": [
            {"Index": n, "TaskID:id": task_id, **way_to(goal)} for n, (task_id, goal) in enumerate(goals, 1)
        ],
    }

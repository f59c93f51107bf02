"""The empire tasks and the orders in which they are recommended."""

from itertools import zip_longest

from _design import (
    ACADEMY, BARRACKS, BATTLE_LINES, BUILDING_COUNT, BUILD_TRAP, CASTLE, CONSTRUCTION, EMBASSY, FARM, Goal,
    HOSPITAL, LEVEL, LUMBER_CAMP, MARKET, ORE_MINE, PLOT_COUNTS, QUARRY, SHRINE, SMITHY, STOREHOUSE, TASKS,
    TOP_LEVEL, TRAIN, VILLA, WALL, WATCHTOWER, train, traps,
)

# A go-to bound above every level: it leads to the best building of the type.
ANY_LEVEL = 31

# Within one level, each building follows those it needs.
BUILDING_ORDER = (
    FARM, QUARRY, BARRACKS, ACADEMY, LUMBER_CAMP, ORE_MINE, STOREHOUSE, VILLA, HOSPITAL, SMITHY, EMBASSY, SHRINE,
    WALL, WATCHTOWER,
)
# The market opens late and then catches up: its levels, by castle level.
EARLY_MARKET = {5: (1, 2, 3), 6: (4, 5), 7: (6, 7)}

# Between the rounds of building, by castle level: the other things that a newcomer should learn.
LESSONS = {
    1: [
        train(20), Goal(LEVEL, 52000, 1), Goal(LEVEL, 52001, 1),
        *(Goal(BUILDING_COUNT, field, PLOT_COUNTS[field][0]) for field in (FARM, LUMBER_CAMP, QUARRY, ORE_MINE)),
        Goal(LEVEL, 51000, 1), Goal(LEVEL, 51001, 1), traps(20),
    ],
    2: [Goal(LEVEL, 52002, 1), Goal(LEVEL, 52003, 1), Goal(BUILDING_COUNT, VILLA, 2), train(200)],
    3: [Goal(LEVEL, 50000, 1), Goal(BUILDING_COUNT, BARRACKS, 2), traps(200)],
    5: [Goal(LEVEL, 52004, 1), train(1000)],
}
PLACES = {TRAIN: BARRACKS, BUILD_TRAP: WALL, LEVEL: ACADEMY}


def recommended_goals():
    """The prison, the altar and the war hall need plans that must be bought, so they are never urged."""
    for level in range(1, TOP_LEVEL + 1):
        yield from (Goal(LEVEL, building, level) for building in (CASTLE, *BUILDING_ORDER))
        market_levels = (level,) if level > max(EARLY_MARKET) else EARLY_MARKET.get(level, ())
        yield from (Goal(LEVEL, MARKET, n) for n in market_levels)
        yield from LESSONS.get(level, ())


def way_to(task):
    if task.group != CONSTRUCTION:
        return {"BuildID:id": PLACES[task.goal.kind], "Lv": ANY_LEVEL}
    return {"BuildID:id": task.goal.subject, "Lv": task.goal.amount if task.goal.kind == LEVEL else 1}


def task_row(task):
    prize = ",".join(f"{thing}=0={amount}" for thing, amount in task.prize.items())
    return {"TaskID:id": task.id, "Type": task.group, "PTID": task.previous, "Target": str(task.goal),
            "Prize:prize": prize}


def tables():
    by_goal = {task.goal: task for task in TASKS}
    recommended = (by_goal[goal] for goal in recommended_goals() if goal in by_goal)
    battles = (task for step in zip_longest(*BATTLE_LINES) for task in step if task)
    return {
        "L_Task": [task_row(task) for task in TASKS],
        "L_TaskIndex": [{"Index": n, "TaskID:id": task.id, **way_to(task)} for n, task in enumerate(recommended, 1)],
        "L_BattleTaskIndex": [
            {"Index": n, "TaskID:id": task.id, "BuildID": "icon_attack", "Lv": 21} for n, task in enumerate(battles, 1)
        ],
    }

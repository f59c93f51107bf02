"""The names of the empire tasks and the challenges, worded from their goals. `_design.py` is the tables' own."""

from pathlib import Path

from _design import (
    BUILDING_COUNT, BUILD_TRAP, CHALLENGE_GOALS, FINISH_COUNT, FIRST_CHALLENGE, FOOD, GATHER, HEAL, KILL_MONSTER,
    KILL_TROOP, LEVEL, ORE, ORE_MINE, PLUNDER, SILVER, STONE, TASKS, TRAIN, WOOD,
)
from pipeline import load_yaml

OBJECTS = Path(__file__).parents[1]
# A file beside a file of objects, such as "combat.ar.yaml", names them in one more language and defines none.
RESEARCH_FILES = (f"research/{f.name}" for f in sorted(OBJECTS.glob("research/*.yaml")) if "." not in f.stem)
NAMED_IN = ("city/buildings.yaml", "general/properties.yaml", *RESEARCH_FILES)
LANGUAGES = ("zh", "en")

# By what a goal counts: the name and the description in each language.
DEEDS = {
    KILL_MONSTER: ("猎杀怪物 | 在世界地图上击败{n}只怪物", "Monster Hunter | Defeat {n} monster{s} on the world map"),
    FINISH_COUNT: ("勤学不辍 | 在学院完成{n}次研究", "Keen Scholar | Finish {n} research project{s} at the Academy"),
    GATHER: ("采集{it} | 在世界地图上采集{n}{it}", "Gather {it} | Gather {n} {it} on the world map"),
    PLUNDER: ("满载而归 | 从其他领主处掠夺{n}资源", "Spoils of War | Plunder {n} resources from other lords"),
    HEAL: ("救死扶伤 | 治疗{n}名伤兵", "Back to the Ranks | Heal {n} wounded troops"),
    TRAIN: ("招兵买马 | 训练{n}名士兵", "Raise an Army | Train {n} troops"),
    BUILD_TRAP: ("固若金汤 | 建造{n}个陷阱", "Man the Walls | Build {n} traps"),
    KILL_TROOP: ("沙场建功 | 消灭{n}名敌军", "Field of Glory | Defeat {n} enemy troops"),
    BUILDING_COUNT: ("扩建{it} | 拥有{n}座{it}", "Another {it} | Own {n} {it} buildings"),
}
BUILD = ("建造{it} | 建造一座{it}", "New {it} | Build a new {it}")
UPGRADE = ("{n}级{it} | 将{it}升到{n}级", "{it} {n} | Upgrade your {it} to level {n}")
RESEARCH = ("研究{it} | 在学院研究{it}", "{it} | Research {it}")
RESEARCH_FURTHER = ("{n}级{it} | 将{it}研究到{n}级", "{it} {n} | Research {it} to level {n}")

GLYPHS = {
    KILL_MONSTER: "monster-grasp", FINISH_COUNT: "quill-ink", PLUNDER: "swap-bag", HEAL: "bandage-roll",
    TRAIN: "swordman", BUILD_TRAP: "wolf-trap", KILL_TROOP: "crossed-swords",
}
GATHERING_GLYPHS = {SILVER: "two-coins", FOOD: "sickle", WOOD: "axe-in-stump", STONE: "stone-pile", ORE: "mining"}

CHALLENGE_NAMES = (
    ("第一粒种子", "The First Seed"), ("安家立业", "Settling In"), ("百业初兴", "A Busy Village"),
    ("走出城门", "Beyond the Gate"), ("更上层楼", "Higher Towers"), ("未雨绸缪", "Before the Storm"),
    ("厚积薄发", "Wit and Stone"), ("初试锋芒", "First Blood"), ("厉兵秣马", "Sharpened Steel"),
    ("边境猎手", "Border Hunter"), ("一方诸侯", "Lord of the Valley"), ("威名远扬", "A Name Abroad"),
    ("铜墙铁壁", "Walls of Iron"), ("王者之路", "The Road to the Crown"),
)


def names():
    entries = {}
    for file in NAMED_IN:
        entries |= load_yaml(OBJECTS / file)
    return {
        thing: {code: (entry[code].split(" | ") if isinstance(entry[code], str) else entry[code])[0] for code in LANGUAGES}
        for thing, entry in entries.items()
    }


def wording(goal):
    if goal.kind == LEVEL and goal.subject > ORE_MINE:
        return RESEARCH if goal.amount == 1 else RESEARCH_FURTHER
    if goal.kind in (LEVEL, BUILDING_COUNT) and goal.amount == 1:
        return BUILD
    return UPGRADE if goal.kind == LEVEL else DEEDS[goal.kind]


def objects():
    known = names()
    drawn = {}

    def picture(object_id, glyph):
        """The first object to want a glyph has it drawn, and the others share that picture."""
        owner = drawn.setdefault(glyph, object_id)
        return {"icon": {"glyph": glyph, "ground": "brown"}} if owner == object_id else {"picture": owner}

    for task_id, goal in ({task.id: task.goal for task in TASKS} | CHALLENGE_GOALS).items():
        figures = {"n": f"{goal.amount:,}", "s": "s" if goal.amount > 1 else ""}
        entry = {
            code: text.format(it=known.get(goal.subject, {}).get(code), **figures)
            for code, text in zip(LANGUAGES, wording(goal))
        }
        glyph = GATHERING_GLYPHS[goal.subject] if goal.kind == GATHER else GLYPHS.get(goal.kind)
        yield task_id, entry | (picture(task_id, glyph) if glyph else {"picture": goal.subject})

    for n, (zh, en) in enumerate(CHALLENGE_NAMES):
        yield FIRST_CHALLENGE + n, {
            "icon": {"glyph": "laurels-trophy", "ground": "orange", "mark": str(n + 1)},
            "zh": f"{zh} | 在时限内完成全部目标即可领取奖励。",
            "en": f"{en} | Reach every goal in time to win the reward.",
        }

"""The three skill trees. A hero earns far fewer points than one tree takes, so it has to choose."""

HERO_LV, SKILL_POINT = 351, 363
COMMANDER, AEDILES, VINDICATOR = 1, 2, 3

# Skill, property, levels, the gain of its first level, and the hero level and the skills that unlock it.
TREES = {
    AEDILES: [
        (53001, 417, 5, 0.002, 1, {}),  # Husbandry I
        (53002, 417, 10, 0.001, 20, {53001: 1}),  # Husbandry II
        (53003, 419, 5, 0.002, 2, {53001: 1}),  # Forestry I
        (53004, 419, 10, 0.001, 20, {53003: 1}),  # Forestry II
        (53005, 416, 5, 0.002, 4, {53001: 1}),  # Quarrying I
        (53006, 416, 10, 0.001, 22, {53005: 1}),  # Quarrying II
        (53007, 418, 5, 0.002, 6, {53005: 1}),  # Mining I
        (53008, 418, 10, 0.001, 24, {53007: 1}),  # Mining II
        (53009, 425, 5, 0.002, 8, {53003: 1}),  # Taxation I
        (53010, 425, 10, 0.001, 26, {53009: 1}),  # Taxation II
        (53011, 431, 5, 0.002, 12, {53009: 1}),  # Rationing I
        (53012, 431, 10, 0.001, 30, {53011: 1}),  # Rationing II
        (53013, 417, 10, 0.003, 36, {53002: 5}),  # Golden Harvest
        (53014, 419, 10, 0.003, 38, {53004: 5}),  # Royal Forests
        (53015, 425, 10, 0.003, 40, {53010: 5}),  # Royal Mint
    ],
    VINDICATOR: [
        (53020, 415, 5, 0.002, 1, {}),  # Masonry I
        (53021, 424, 5, 0.002, 2, {53020: 1}),  # Scholarship I
        (53022, 401, 5, 0.002, 4, {53020: 1}),  # Drill I
        (53023, 412, 5, 0.004, 6, {53022: 1}),  # Trapcraft
        (53024, 414, 5, 0.004, 8, {53023: 1}),  # Cruel Snares
        (53025, 413, 5, 0.004, 10, {53023: 1}),  # Sturdy Works
        (53026, 411, 10, 0.0015, 15, {53025: 1}),  # Hold the Walls
        (53027, 415, 10, 0.002, 20, {53020: 3}),  # Masonry II
        (53028, 424, 10, 0.002, 24, {53021: 3}),  # Scholarship II
        (53029, 401, 10, 0.002, 28, {53022: 3}),  # Drill II
        (53030, 410, 10, 0.002, 34, {53026: 3}),  # Last Stand
        (53031, 432, 10, 0.003, 40, {53030: 3}),  # Sally Forth
    ],
    COMMANDER: [
        (53040, 402, 5, 0.003, 1, {}),  # Swordsmanship
        (53041, 403, 5, 0.003, 2, {53040: 1}),  # Archery
        (53042, 404, 5, 0.003, 4, {53040: 1}),  # Horsemanship
        (53043, 405, 5, 0.003, 6, {53041: 1}),  # Siegecraft
        (53044, 420, 5, 0.005, 8, {53042: 1}),  # Baggage Train
        (53045, 422, 5, 0.005, 10, {53044: 1}),  # Foraging
        (53046, 421, 10, 0.003, 15, {53044: 1}),  # Forced March
        (53047, 411, 10, 0.002, 20, {53043: 1}),  # Shield Wall
        (53048, 410, 10, 0.002, 26, {53047: 3}),  # Endurance
        (53049, 426, 10, 0.002, 32, {53046: 3}),  # Call to Arms
        (53050, 432, 10, 0.003, 40, {53048: 3}),  # Warlord
    ],
}

# A level's whole addition, in gains of the first level: each further point is worth more than the last.
GROWTH = [1, 3, 6, 10, 15, 22, 30, 39, 49, 60]


def rows(post, skill, raises, levels, gain, hero_level, parents):
    unlock = {HERO_LV: hero_level, **parents}
    for level in range(levels + 1):
        repeats_unlock = level == 0 or (level == 1 and parents)
        yield {
            "Index:id": skill,
            "Lv": level,
            "UnlockCond:pairs": unlock if repeats_unlock else {skill: level - 1},
            "ResearchCond:pairs": {SKILL_POINT: 1} if level else None,
            "ResearchTime": 0,
            "Result:pairs": {raises: round(gain * GROWTH[level - 1], 6)} if level else None,
            "InstantCraft": None,
            "Cate": post,
        }


def tables():
    return {"L_HeroSkill": [row for post, skills in TREES.items() for skill in skills for row in rows(post, *skill)]}

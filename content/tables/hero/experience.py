"""What a hero must gather within each level. Level 50, the top, has no row."""

SKILL_POINT = 363

MILLIONS_FROM_30 = [1.2, 1.5, *[2.5] * 7, 5, 5, 7.5, 7.5, 10, 15, 20, 50, 50, 100, 200]


def experience(level):
    if level < 10:
        return 10_000 * level
    if level < 20:
        return 200_000 + 20_000 * (level - 10)
    if level < 23:
        return 500_000 + 30_000 * (level - 20)
    if level < 30:
        return 690_000 + 30_000 * (level - 23)
    return round(MILLIONS_FROM_30[level - 30] * 1_000_000)


def tables():
    return {
        "L_HeroExp": [
            {"HeroLv": level, "Exp": experience(level), "Reward:pairs": {SKILL_POINT: 2 if level == 49 else 1}}
            for level in range(1, 50)
        ]
    }

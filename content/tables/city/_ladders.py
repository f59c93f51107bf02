"""How the figures of a building grow with its level."""

import math

TOP_LEVEL = 25

# Costs and times climb steeply over the first levels, while they are still small, and ever more gently after.
EARLY_COSTS = (1, 4.5, 12, 25, 45, 73.5, 140, 229.5)
EARLY_TIMES = tuple(2**step for step in range(len(EARLY_COSTS)))


def half_up(value):
    return math.floor(value + 0.5)


def tidy(value):
    """Three significant digits."""
    return half_up(float(f"{value:.3g}"))


def _factor(early, level, last_ratio, easing):
    """The early factors, then steps whose ratio eases from the last early one toward `last_ratio`."""
    if level <= len(early):
        return early[level - 1]
    excess = early[-1] / early[-2] - last_ratio
    return early[-1] * math.prod(last_ratio + excess * easing**step for step in range(1, level - len(early) + 1))


def cost(first, level):
    amount = first * _factor(EARLY_COSTS, level, last_ratio=1.17, easing=0.75)
    return half_up(amount) if level <= len(EARLY_COSTS) else tidy(amount)


def seconds(first, level):
    time = first * _factor(EARLY_TIMES, level, last_ratio=1.12, easing=0.55)
    return half_up(time) if level <= len(EARLY_TIMES) else 60 * tidy(time / 60)


def output(first, level):
    """An hour's yield of a field. From level 8 it keeps pace with the costs: six fields pay a castle in three days."""
    amount = first * level * (level + 1) // 2
    return amount if level <= 7 else tidy(amount * 1.06 ** (level - 7))


def storage(first, level):
    """What a field stores, as hours of its own yield: enough for six fields to hold the price of the next castle."""
    if level <= 7:
        return half_up(output(first, level) * (50 if level < 7 else 62.5))
    return tidy(output(first, level) * (62.5 + 3 * (level - 7)))


def steps(early, level, step, growth=0):
    """The `early` values, then `step` more each level, the step itself rising by `growth`."""
    beyond = level - len(early)
    if beyond <= 0:
        return early[level - 1]
    return early[-1] + step * beyond + growth * beyond * (beyond - 1) // 2


def percent(points):
    return round(points / 100, 4)

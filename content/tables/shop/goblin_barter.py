"""What the goblin trades besides his two bundles, read by the sandbox alone: barters for chips or for items,
the first giving what the second costs."""

from _goods import catalogue, good

CHIPS = 366
HOUR_SPEED_UP = 46200


def tables():
    barters = [
        good(400, {HOUR_SPEED_UP: 2}, currency=CHIPS, limit=(1, 5), state=102),
        good(3, {96500: 1}, currency=HOUR_SPEED_UP, limit=(1, 3), state=102),
        good(1000, {97010: 1}, currency=CHIPS, limit=(1, 2), state=102),
    ]
    return {"L_GoblinBarter": catalogue(126100, barters)}

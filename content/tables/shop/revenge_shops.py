"""What the sandbox offers for a few hours after a setback, at a fraction of its worth."""

from _goods import catalogue, good


def bargain(price, former, contents, most):
    return good(price, contents, limit=(1, most), state=102, former=former)


def tables():
    after_defeat = [
        bargain(600, 1990, {42000: 1, 46200: 3, 46400: 2}, 2),
        bargain(1500, 5060, {45000: 1, 42003: 1, 46401: 2, 91200: 2, 92200: 2, 90200: 4}, 1),
    ]
    after_execution = [
        bargain(1000, 2400, {102015: 1, 97008: 1}, 1),
        bargain(2000, 7000, {97009: 3, 44000: 1}, 2),
    ]
    after_famine = [
        bargain(300, 1070, {90200: 5, 42007: 1}, 3),
        bargain(1400, 4900, {90301: 2, 46401: 2}, 1),
    ]
    return {
        "L_PVPLostShop": catalogue(128000, after_defeat),
        "L_HeroDeathShop": catalogue(128100, after_execution),
        "L_TroopDeathShop": catalogue(128200, after_famine),
    }

"""The sounds of the interface, and the voices of the town."""

from _instruments import chime, clangs, coins, drums, fanfare, harp, knock, knocks, rustle

from synth import drum, mix, noise, run_of, voiced

AH, EH, OH, OO = (750, 1200), (550, 1850), (480, 850), (320, 700)


def greeting(pitch, first, second):
    return run_of([voiced(pitch, 0.15, first, attack=0.02, slide=2), voiced(pitch + 3, 0.24, second, slide=-5)], 0.14)


def compose(sounds):
    sounds.add("button_common", knock(79), peak=0.2)
    sounds.add("iron_chain", clangs(88, 91, 87, 90, 85, step=0.05, ring=0.09), peak=0.12)
    crackle = [(index * 0.137 % 1.1, noise(0.02, 0.9, seed=index), 0.8) for index in range(16)]
    for name, samples in {
        "battle": mix((0, drums(43, 43, 48), 1), (0.1, clangs(86, 90, 84, step=0.17), 0.5)),
        "build": knocks(64, 66, 64, 69),
        "building_change": mix((0, rustle(1), 0.6), (0.08, knock(62), 1)),
        "building_upgrade": harp(67, 72, 76, 79, 84),
        "burning": mix((0, noise(1.5, 0.04, attack=0.2), 1), *crackle),
        "equip_gems": chime(91, 96),
        "expedition": mix((0, fanfare(55, 55, 62), 1), (0, drums(43, 43, 43, step=0.14), 1)),
        "get_gold": coins(6),
        "lose": fanfare(62, 60, 58, 55, step=0.26),
        "mail": chime(81, 88, step=0.13),
        "put_bag": mix((0, rustle(1), 0.5), (0.08, drum(52, 0.15), 1)),
        "put_into_bag": mix((0, harp(76, 83), 0.6), (0.1, drum(52, 0.15), 1)),
        "roulette_begin": knocks(*range(72, 86), step=0.06),
        "roulette_end": mix((0, knocks(84, 82, 80, step=0.15), 1), (0.45, chime(84, 91), 1)),
        "roulette_rank_0": chime(76, 79),
        "roulette_rank_1": chime(76, 79, 84),
        "roulette_rank_2": chime(76, 79, 84, 88, 91),
        "show_good": chime(79, 83, 86, 91, step=0.06),
        "time_over": chime(84, 79, 84, step=0.15),
        "victory": fanfare(60, 64, 67, 64, 72),
        "farmer": greeting(48, EH, OH),
        "man": greeting(45, AH, OH),
        "women": greeting(59, EH, OO),
        "soldier": mix((0, voiced(47, 0.2, AH, attack=0.01, slide=-3), 1), (0.12, clangs(88, ring=0.15), 0.3)),
        "cattle": voiced(45, 0.9, OO, attack=0.2, slide=-4),
        "sheep": voiced(61, 0.6, EH, slide=-1, tremble=0.05, tremble_rate=13),
    }.items():
        sounds.add(name, samples, peak=0.3)

"""What each building and each hero sounds like when opened, by id."""

from _instruments import chime, clangs, coins, drums, fanfare, harp, knocks, rustle

from synth import mix


def compose(sounds):
    for object_id, samples in {
        10000: fanfare(55, 60, 64),
        10001: harp(69, 72, 76, 81),
        10002: mix((0, fanfare(50, 57), 1), (0, drums(43, 43), 1)),
        10003: harp(62, 69, 66, 74),
        10004: chime(74, 77, 81, 86, step=0.12),
        10020: mix((0, fanfare(48, 55), 1), (0, drums(36), 0.8)),
        10021: mix((0, drums(45, 45, 50), 1), (0.2, fanfare(57, 62), 0.6)),
        10022: fanfare(62, 67, 71, step=0.16),
        20000: fanfare(60, 67, 72),
        20001: mix((0, drums(38), 1), (0.05, clangs(72, 74, 71, step=0.07, ring=0.12), 0.3)),
        20002: drums(50, 50, 45, step=0.12),
        20003: harp(72, 76, 79, step=0.12),
        20004: fanfare(65, 69),
        20005: clangs(55, 52, step=0.25, ring=0.5),
        20006: harp(67, 71, 74),
        20007: clangs(84, 84, 89),
        20008: knocks(52, 50, step=0.14),
        20009: mix((0, rustle(2), 0.5), (0.2, chime(88), 1)),
        20010: fanfare(57, 64, step=0.25),
        20011: chime(50, ring=1.4),
        20012: harp(64, 71, 76, 83),
        20013: chime(62, 69, 74, step=0.16, ring=0.9),
        20014: mix((0, drums(40, 40, 40, 45), 1), (0.3, fanfare(50), 0.5)),
        20015: mix((0, coins(3), 0.6), (0.12, harp(74, 78), 1)),
        21000: rustle(3),
        21001: knocks(57, 55, step=0.3),
        21002: knocks(83, 86, 81, step=0.16),
        21003: clangs(76, 79, step=0.28, ring=0.2),
        21004: coins(4),
        21005: harp(70, 76, 73, 79),
        21006: chime(69, 76, 81, step=0.2, ring=1),
    }.items():
        sounds.add(object_id, samples, peak=0.28)

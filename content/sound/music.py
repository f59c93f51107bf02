"""Two quiet loops in three-four time: a flute over a harp for the city, a horn over drums for the world."""

import functools

from synth import FLUTE, HORN, blown, drum, echoed, mix, struck

MAJOR, MINOR = (0, 7, 12, 16, 12, 7), (0, 7, 12, 15, 12, 7)

# A bar: the root and figure of its accompaniment, then its melody as (pitch, beats).
CITY = [
    (50, MAJOR, [(74, 2), (76, 1)]), (47, MINOR, [(78, 2), (74, 1)]),
    (43, MAJOR, [(79, 1), (78, 1), (74, 1)]), (45, MAJOR, [(76, 3)]),
    (50, MAJOR, [(74, 1), (78, 1), (81, 1)]), (43, MAJOR, [(83, 2), (79, 1)]),
    (45, MAJOR, [(81, 1.5), (79, 0.5), (76, 1)]), (50, MAJOR, [(74, 3)]),
    (47, MINOR, [(71, 2), (74, 1)]), (42, MINOR, [(73, 2), (69, 1)]),
    (43, MAJOR, [(71, 1), (74, 1), (79, 1)]), (50, MAJOR, [(78, 3)]),
    (40, MINOR, [(79, 1.5), (78, 0.5), (76, 1)]), (43, MAJOR, [(74, 2), (71, 1)]),
    (45, MAJOR, [(69, 1), (73, 1), (76, 1)]), (50, MAJOR, [(74, 3)]),
]  # fmt: skip
WORLD = [
    (45, MINOR, [(57, 2), (64, 1)]), (45, MINOR, [(64, 3)]),
    (43, MAJOR, [(62, 1), (59, 1), (55, 1)]), (45, MINOR, [(57, 3)]),
    (41, MAJOR, [(60, 2), (65, 1)]), (48, MAJOR, [(64, 2), (60, 1)]),
    (43, MAJOR, [(62, 1.5), (60, 0.5), (59, 1)]), (40, MINOR, [(59, 3)]),
    (41, MAJOR, [(69, 2), (65, 1)]), (48, MAJOR, [(67, 2), (64, 1)]),
    (43, MAJOR, [(62, 1), (64, 1), (59, 1)]), (45, MINOR, [(57, 3)]),
]  # fmt: skip


def piece(bars, beat, lead, drummed):
    """After the melody, half of the bars come again without it, to rest the ear."""
    pluck = functools.cache(lambda pitch: struck(pitch, 1.6))
    note = functools.cache(lambda pitch, beats: blown(pitch, beats * beat, lead, attack=0.09))
    parts, thud = [], drum(40, 0.4)
    for index, (root, figure, melody) in enumerate(bars + bars[: len(bars) // 2]):
        start = index * 3 * beat
        parts += [(start + i * beat / 2, pluck(root + step), 0.5 if i else 0.7) for i, step in enumerate(figure)]
        if drummed:
            parts += [(start, thud, 0.6), (start + 2.5 * beat, thud, 0.3)]
        for pitch, beats in melody if index < len(bars) else ():
            parts.append((start, note(pitch, beats), 0.3))
            start += beats * beat
    length = (index + 1) * 3 * beat
    return echoed(mix(*parts, loop=length), loop=length)


def compose(sounds):
    sounds.add("backgroundmusic", piece(CITY, 0.66, FLUTE, drummed=False), peak=0.2)
    sounds.add("worldmapBgMusic", piece(WORLD, 0.74, HORN, drummed=True), peak=0.2)

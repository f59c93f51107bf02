"""Phrases that several sounds are made of."""

from synth import BELL, HORN, METAL, STRING, blown, drum, echoed, mix, noise, run_of, struck


def chime(*pitches, step=0.08, ring=0.5):
    return echoed(run_of([struck(pitch, ring, BELL) for pitch in pitches], step))


def harp(*pitches, step=0.07):
    return echoed(run_of([struck(pitch, 0.6, STRING) for pitch in pitches], step))


def fanfare(*pitches, step=0.14):
    """The last note is held."""
    lengths = [step] * (len(pitches) - 1) + [0.55]
    return echoed(run_of([blown(p, length, HORN, 0.025) for p, length in zip(pitches, lengths)], step))


def knock(pitch):
    return mix((0, struck(pitch, 0.08, BELL), 1), (0, noise(0.03, 0.4), 0.7))


def knocks(*pitches, step=0.2):
    return run_of([knock(pitch) for pitch in pitches], step)


def clangs(*pitches, step=0.2, ring=0.35):
    return run_of([mix((0, struck(pitch, ring, METAL), 1), (0, noise(0.03, 0.8), 1)) for pitch in pitches], step)


def coins(count):
    return run_of([struck(96 + index * 5 % 7, 0.2, METAL) for index in range(count)], 0.055)


def drums(*pitches, step=0.16):
    return run_of([drum(pitch) for pitch in pitches], step)


def rustle(count):
    return run_of([noise(0.22, 0.5, attack=0.06, seed=seed) for seed in range(count)], 0.17)

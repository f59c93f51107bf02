"""A small synthesiser. A sound is a list of samples between -1 and 1; a pitch is a MIDI note number."""

import math
import random

RATE = 22050
BELL = ((1, 1), (2.76, 0.3), (5.4, 0.12))
METAL = ((1, 1), (1.48, 0.7), (2.31, 0.5), (3.7, 0.35))
STRING = ((1, 1), (2, 0.45), (3, 0.25), (4, 0.1))
FLUTE = ((1, 1), (2, 0.14), (3, 0.05))
HORN = ((1, 1), (2, 0.7), (3, 0.45), (4, 0.25), (5, 0.12))


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _times(seconds):
    return [index / RATE for index in range(int(seconds * RATE))]


def _shaped(samples, attack, release):
    """Fades both ends, which also keeps them from clicking."""
    count = len(samples)
    return [s * min(1, i / (attack * RATE), (count - i) / (release * RATE)) for i, s in enumerate(samples)]


def struck(pitch, seconds, partials=STRING):
    """Plucked or hit: the higher a partial, the sooner it dies."""
    turn = math.tau * hertz(pitch)
    audible = [(turn * n, gain, -4 * n**0.6 / seconds) for n, gain in partials if hertz(pitch) * n < RATE / 2]
    samples = [sum(g * math.sin(w * t) * math.exp(d * t) for w, g, d in audible) for t in _times(seconds)]
    return _shaped(samples, 0.003, 0.02)


def blown(pitch, seconds, partials=FLUTE, attack=0.05, slide=0, tremble=0.004, tremble_rate=5):
    """Held, with vibrato; it ends `slide` semitones from where it began."""
    samples, phase = [], 0
    for t in _times(seconds):
        wobble = 1 + tremble * math.sin(math.tau * tremble_rate * t)
        phase += math.tau * hertz(pitch + slide * t / seconds) * wobble / RATE
        samples.append(sum(gain * math.sin(phase * n) for n, gain in partials))
    return _shaped(samples, attack, seconds * 0.4)


def voiced(pitch, seconds, formants, **manner):
    """A vowel: the harmonics that lie near its formants, in hertz, are the loud ones."""
    harmonics = [
        (n, sum(1 / (1 + ((hertz(pitch) * n - f) / 130) ** 2) for f in formants) / n**0.5) for n in range(1, 16)
    ]
    return blown(pitch, seconds, harmonics, **manner)


def noise(seconds, brightness=0.3, attack=0.002, seed=1):
    """A hiss that dies away; a brightness near 0 rumbles."""
    chance, level, samples = random.Random(seed), 0, []
    for t in _times(seconds):
        level += brightness * (chance.uniform(-1, 1) - level)
        samples.append(level / brightness**0.5 * math.exp(-4 * t / seconds))
    return _shaped(samples, attack, 0.02)


def drum(pitch=45, seconds=0.3):
    thud = blown(pitch + 7, seconds, ((1, 1),), attack=0.002, slide=-12)
    return mix((0, [s * math.exp(-14 * i / RATE) for i, s in enumerate(thud)], 1.6), (0, noise(0.05, 0.15), 0.5))


def mix(*parts, loop=None):
    """Adds up (start, sound, gain). With `loop`, in seconds, what runs past the end comes round to the start."""
    length = int(loop * RATE) if loop else max(int(start * RATE) + len(sound) for start, sound, _ in parts)
    total = [0.0] * length
    for start, sound, gain in parts:
        for index, sample in enumerate(sound, int(start * RATE)):
            total[index % length] += sample * gain
    return total


def run_of(sounds, step):
    """One sound after another, `step` seconds apart."""
    return mix(*((index * step, sound, 1) for index, sound in enumerate(sounds)))


def echoed(sound, loop=None):
    return mix((0, sound, 1), (0.13, sound, 0.22), (0.29, sound, 0.12), loop=loop)

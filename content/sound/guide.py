"""The advisor's voice in the tutorial: a few murmured syllables under a soft chime, a little different for
each dialogue, so that the player hears who speaks without a word to translate."""

from _instruments import chime

from synth import mix, run_of, voiced

VOWELS = [(750, 1200), (550, 1850), (480, 850), (320, 700)]

# Dialogue sound → (pitch of the voice, the chime's notes).
VOICES = {
    4: (50, (74, 79)), 5: (50, (72, 76)), 6: (48, (74, 78)), 7: (50, (76, 79)),
    11: (48, (72, 79)), 12: (50, (71, 76)), 13: (48, (74, 81)), 14: (50, (69, 74)),
    15: (48, (76, 81)), 16: (50, (74, 77)), 17: (48, (72, 77)), 18: (50, (71, 74)),
    19: (48, (69, 76)), 20: (50, (74, 83)), 21: (48, (76, 83)), 22: (50, (72, 81)),
    23: (48, (74, 79, 83)), 24: (50, (72, 76, 79)), 25: (48, (74, 78, 81, 86)),
}  # fmt: skip


def murmur(pitch, number):
    syllables = [
        voiced(pitch + (index % 3), 0.13, VOWELS[(number + index) % len(VOWELS)], attack=0.02, slide=(-2, 3)[index % 2])
        for index in range(3)
    ]
    return run_of(syllables, 0.12)


def compose(sounds):
    for number, (pitch, notes) in VOICES.items():
        samples = mix((0, chime(*notes, step=0.1), 0.5), (0.05, murmur(pitch, number), 1))
        sounds.add(f"guide_sound_{number}", samples, peak=0.25)

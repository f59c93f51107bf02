"""An alliance's badge: a flag (1000 on) with an emblem (2000 on) over it, or one of the medals that stand alone."""

from art import palette, svg

SIDE = 100
FIRST_FLAG, FIRST_EMBLEM = 1000, 2000

SHIELD = "M12 7H88V50C88 73 70 87 50 96C30 87 12 73 12 50Z"
BANNER = "M14 6H86V95L50 81L14 95Z"
PENNON = "M13 6H87V74L50 96L13 74Z"

# The part of the cloth that takes the second colour.
DIVISIONS = {
    "plain": "",
    "pale": "M50 0H100V100H50Z",
    "bend": "M0 0L100 100H0Z",
    "quarters": "M50 0H100V46H0V100H50Z",
    "chevron": "M0 82L50 38L100 82V100H0Z",
    "stripe": "M33 0H67V100H33Z",
}

NIGHT = "#262c36"
FLAGS = [
    (SHIELD, "plain", "red", "red"),
    (SHIELD, "plain", "blue", "blue"),
    (SHIELD, "pale", "green", NIGHT),
    (SHIELD, "quarters", "red", "blue"),
    (SHIELD, "bend", "purple", NIGHT),
    (SHIELD, "chevron", "teal", "brown"),
    (BANNER, "plain", "green", "green"),
    (BANNER, "plain", "purple", "purple"),
    (BANNER, "stripe", NIGHT, "red"),
    (BANNER, "pale", "blue", "teal"),
    (BANNER, "quarters", "orange", NIGHT),
    (BANNER, "chevron", "gray", "blue"),
    (PENNON, "plain", NIGHT, NIGHT),
    (PENNON, "plain", "teal", "teal"),
    (PENNON, "bend", "red", "brown"),
    (PENNON, "stripe", "blue", "purple"),
    (PENNON, "quarters", "green", "brown"),
]

EMBLEMS = """
    lion wolf-head eagle-emblem bear-head dragon-head stag-head boar horse-head bull owl raven snake scorpion
    fox-head griffin-symbol unicorn pegasus hydra kraken-tentacle dolphin swan rooster ram-profile elephant-head
    tiger-head bat bee crossed-swords crossed-axes broadsword battle-axe trident bow-arrow warhammer spiked-mace
    visored-helm spartan-helmet gauntlet crown castle stone-tower anchor sailboat key anvil oak-leaf oak rose
    fleur-de-lys wheat sun moon flame lightning-trio snowflake-1 peaks lantern-flame
""".split()

MEDALS = """
    double-dragon winged-sword winged-emblem imperial-crown holy-grail all-seeing-eye compass triquetra ouroboros
    sea-serpent crowned-skull lotus condor-emblem sword-altar beveled-star drakkar minotaur medusa-head scales
    sun-priest laurels-trophy wyvern
""".split()
MEDAL_GROUNDS = ["red", "blue", "green", "purple", "teal", NIGHT]


def dyed(name):
    colour = palette.ground(name)
    return svg.vertical(colour, palette.darker(colour, 0.5))


def flag(outline, division, first, second):
    cloth = svg.path(outline, dyed(first))
    if DIVISIONS[division]:
        cloth += svg.path(DIVISIONS[division], dyed(second), clip_path=svg.clip(svg.path(outline)))
    edge = svg.path(outline, stroke=palette.INK, stroke_width=7, stroke_linejoin="round")
    trim = svg.path(outline, stroke=svg.vertical(*palette.TRIM), stroke_width=3.5, stroke_linejoin="round")
    return cloth + edge + trim


def medal(glyph, ground):
    middle = SIDE / 2
    rays = svg.star(middle, middle, 49, 42, svg.vertical(*palette.TRIM), tips=16, stroke=palette.INK)
    face = svg.circle(middle, middle, 38, dyed(ground), stroke=palette.INK, stroke_width=1.5)
    return rays + face + svg.glyph(glyph, 23, 23, 54)


def draw(art):
    for number, design in enumerate(FLAGS, FIRST_FLAG):
        art.picture(f"{number}.png", SIDE, SIDE, flag(*design))

    emblems = [svg.glyph(glyph, 23, 17, 54) for glyph in EMBLEMS]
    medals = [medal(glyph, MEDAL_GROUNDS[i % len(MEDAL_GROUNDS)]) for i, glyph in enumerate(MEDALS)]
    for number, body in enumerate(emblems + medals, FIRST_EMBLEM):
        art.picture(f"{number}.png", SIDE, SIDE, body)

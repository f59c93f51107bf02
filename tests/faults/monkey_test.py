"""Sets rough monkeys on the game, several at once. TAPS is their total; they take their seeds from SEED on.

Usage: monkey_test.py PROGRAMS
"""

import os
import re
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor

from programs import ENTER, PROGRAMS, SOURCES

TAPS = int(os.environ.get("TAPS", 1000))
FIRST_SEED = int(os.environ.get("SEED", 1))
JOBS = int(os.environ.get("JOBS", os.cpu_count()))
MOST_TAPS_EACH = 2500
# New and established starts take turns. Some new accounts are led through the tutorial, as a stranger's is; some
# established ones lead their alliance, whose management screens only its officers see.
STARTS = [["--start", "new"], ["--start", "established"], ["--start", "new", "--tutorial"], ["--start", "leading"]]
LANGUAGES = ["zh", "en", "ar", "de", "fr", "ru", "tr", "vn", "th"]
# A monkey that sees fewer is going round in circles, and proves nothing.
FEWEST_SCREENS = 20
# The hour that a stranger plays must see most of what there is to see.
LONG_ROUND = 100_000
LONG_ROUND_SHARE = 4 / 5
# The frame that holds the screens, the developers' login that a setting shows, and the screens that nothing
# in the game opens: the old item screen, the research and hero skill trees, the intro movie and the account
# binding.
NOT_TAPPED_TO = {
    "UINavigationController",
    "TotalController",
    "ItemsViewController",
    "CombatTechViewController",
    "WallTrapsTechViewController",
    "EconomicsTechViewController",
    "CommanderTechViewController",
    "AedilesTechViewController",
    "VindicatorTechViewController",
    "MovieScene",
    "BundingEmailController",
}


def screens_to_reach():
    """The screens, windows and scenes of the game that no other class derives from: a base, whatever its
    derived classes are called, is never what shows."""
    classes = {}
    for source in (SOURCES / "src/app").rglob("*.h"):
        for name, bases in re.findall(r"^(?:class|struct) (\w+)\b([^{;]*)\{", source.read_text(), re.M):
            classes[name] = set(re.findall(r"\w+", bases))
    derived_from = set().union(*classes.values())
    screens = {name for name in classes if re.fullmatch(r"\w+(Controller|Window|Scene)", name)}
    return screens - derived_from - NOT_TAPPED_TO


def flags_of(seed):
    """Starts and languages take turns, and meet in every pairing over as many seeds as there are pairs."""
    return [*STARTS[seed % len(STARTS)], "--language", LANGUAGES[seed % len(LANGUAGES)]]


def play(seed, taps):
    flags = flags_of(seed)
    # The tutorial comes before the first-pay offer: the monkey finds its own way through it.
    enter = ENTER[:3] if "--tutorial" in flags else ENTER
    script = "\n".join([*enter, f"monkey {seed} {taps} rough"])
    run = subprocess.run([PROGRAMS / "lantern-drive", *flags, "-"], input=script, text=True, capture_output=True)
    print(f"monkey {seed} {taps} rough with {' '.join(flags)}: exit {run.returncode}\n{run.stdout}", flush=True)
    return run


class MonkeyTest(unittest.TestCase):
    def test_its_seeds_alternate_the_starts_and_meet_every_language_with_each(self):
        seeds = range(FIRST_SEED, FIRST_SEED + len(STARTS) * len(LANGUAGES))
        pairs = {tuple(flags) for flags in map(flags_of, seeds)}
        self.assertEqual(len(pairs), len(STARTS) * len(LANGUAGES))
        grown = ["new" not in flags_of(seed) for seed in seeds]
        self.assertTrue(all(one != after for one, after in zip(grown, grown[1:])), grown)

    def test_nothing_breaks_and_input_is_never_blocked_for_good(self):
        taps = min(MOST_TAPS_EACH, TAPS // len(STARTS))
        seeds = range(FIRST_SEED, FIRST_SEED + TAPS // taps)
        screens = set()
        with ThreadPoolExecutor(JOBS) as pool:
            for seed, run in zip(seeds, pool.map(play, seeds, [taps] * len(seeds))):
                with self.subTest(seed=seed):
                    self.assertEqual(run.returncode, 0, run.stderr)
                screens.update(run.stdout.partition("reached:")[2].split())
        there = screens_to_reach()
        missed = sorted(there - screens)
        print(f"{len(seeds) * taps} taps reached {len(screens & there)} of the {len(there)} screens; missed: {missed}")
        self.assertGreaterEqual(len(screens), FEWEST_SCREENS)
        if TAPS >= LONG_ROUND:
            self.assertGreaterEqual(len(screens & there), LONG_ROUND_SHARE * len(there))


if __name__ == "__main__":
    unittest.main()

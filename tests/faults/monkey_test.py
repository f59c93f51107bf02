"""Sets rough monkeys on the game, several at once. TAPS is their total; they take their seeds from SEED on.

Usage: monkey_test.py PROGRAMS
"""

import os
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor

from programs import ENTER, PROGRAMS

TAPS = int(os.environ.get("TAPS", 1000))
FIRST_SEED = int(os.environ.get("SEED", 1))
JOBS = int(os.environ.get("JOBS", os.cpu_count()))
MOST_TAPS_EACH = 2500
STARTS = ["new", "established"]
LANGUAGES = ["en", "zh", "ar", "de", "th"]
# A monkey that sees fewer is going round in circles, and proves nothing.
FEWEST_SCREENS = 20


def play(seed, taps):
    flags = ["--start", STARTS[seed % len(STARTS)], "--language", LANGUAGES[seed % len(LANGUAGES)]]
    script = "\n".join([*ENTER, f"monkey {seed} {taps} rough"])
    run = subprocess.run([PROGRAMS / "lantern-drive", *flags, "-"], input=script, text=True, capture_output=True)
    print(f"monkey {seed} {taps} rough with {' '.join(flags)}: exit {run.returncode}\n{run.stdout}", flush=True)
    return run


class MonkeyTest(unittest.TestCase):
    def test_nothing_breaks_and_input_is_never_blocked_for_good(self):
        taps = min(MOST_TAPS_EACH, TAPS // len(STARTS))
        seeds = range(FIRST_SEED, FIRST_SEED + TAPS // taps)
        screens = set()
        with ThreadPoolExecutor(JOBS) as pool:
            for seed, run in zip(seeds, pool.map(play, seeds, [taps] * len(seeds))):
                with self.subTest(seed=seed):
                    self.assertEqual(run.returncode, 0, run.stderr)
                screens.update(run.stdout.partition("reached:")[2].split())
        print(f"{len(seeds) * taps} taps reached {len(screens)} screens")
        self.assertGreaterEqual(len(screens), FEWEST_SCREENS)


if __name__ == "__main__":
    unittest.main()

"""How the dynamic loader finds the game's symbols as it starts. The argument is the folder of the programs."""

import os
import re
import subprocess
import sys
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1))
BINDING = re.compile(r"binding file (\S+) \[\d+\] to (\S+) \[\d+\]: normal symbol `([^']+)'")


def loader_lines(program, what):
    """What the loader tells of a start that binds every symbol at once, as one that ran long enough would."""
    environment = os.environ | {"LD_DEBUG": what, "LD_BIND_NOW": "1"}
    command = [PROGRAMS / program, "--help"]
    run = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=60)
    return run.stderr.splitlines()


def library_bindings(program):
    """Which library gives each symbol that a library asks for. What the program asks for or gives itself (the
    data it copies out of a library) is left out: the two programs differ there."""
    bindings = {}
    for line in loader_lines(program, "bindings"):
        if found := BINDING.search(line):
            asker, giver, symbol = found.groups()
            if str(PROGRAMS) not in asker and str(PROGRAMS) not in giver:
                bindings[(asker, symbol)] = giver
    return bindings


class LoadingTest(unittest.TestCase):
    def test_a_symbol_is_found_among_the_first_libraries_searched(self):
        lines = loader_lines("lantern", "symbols,bindings")
        tried = sum("lookup in file=" in line for line in lines)
        bound = sum("binding file" in line for line in lines)
        self.assertGreater(bound, 10000)
        self.assertLess(tried / bound, 30, f"{tried} libraries tried for {bound} symbols")

    def test_every_symbol_binds_where_the_libraries_own_order_puts_it(self):
        # The driver's libraries stand in the order that linking them gives.
        game = library_bindings("lantern")
        driver = library_bindings("lantern-drive")
        moved = {key: (driver[key], giver) for key, giver in game.items() if driver.get(key, giver) != giver}
        self.assertGreater(len(game.keys() & driver.keys()), 10000)
        self.assertEqual(moved, {})


if __name__ == "__main__":
    unittest.main()

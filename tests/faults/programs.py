"""What the fault tests share: the programs, whose folder is the first argument, and a home to give them."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1)).resolve()
SOURCES = Path(__file__).resolve().parents[2]
HEADLESS = os.environ | {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"}
# The first-pay offer greets every player who enters, and is closed by its button.
ENTER = [
    "until btn_enter_game",
    "tap btn_enter_game",
    "until MainScene",
    "until lab_rmb",
    "tap btn_top_close",
    "until-no lab_rmb",
]


class HomeTest(unittest.TestCase):
    def setUp(self):
        self.move_home()

    def move_home(self):
        self.home = self.new_home()

    def new_home(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, program, *flags, home=None):
        """In the test's home unless told another. Its log and its output come through one pipe. It is killed at
        the end of the test, if not before."""
        home = home or self.home
        command = [PROGRAMS / program, "--language", "en", "--start", "established", "--home", home, *flags]
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "stderr": subprocess.STDOUT}
        process = self.enterContext(subprocess.Popen(command, env=HEADLESS, text=True, errors="replace", **pipes))
        self.addCleanup(process.kill)
        return process

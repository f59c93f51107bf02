"""Shows the gallery in a real window under Xvfb and works it with real mouse and key events.

The driver only reads the screen here: every input comes from xdotool. Usage: real_window.py LANTERN_DRIVE
"""

import json
import os
import subprocess
import sys
from contextlib import contextmanager

DESIGN_WIDTH, DESIGN_HEIGHT = 640, 960
DESKTOP_WIDTH, DESKTOP_HEIGHT = 1280, 800


@contextmanager
def desktop():
    screen = f"{DESKTOP_WIDTH}x{DESKTOP_HEIGHT}x24"
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", screen]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        try:
            os.environ.update(
                DISPLAY=":" + server.stdout.readline().strip(), SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy"
            )
            yield
        finally:
            server.terminate()


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True).stdout


class Game:
    def __init__(self, process):
        self.process = process
        self.play("layout gallery.json")
        self.window = xdotool("search", "--sync", "--onlyvisible", "--name", "Lantern of Moss").split()[0]
        xdotool("windowfocus", "--sync", self.window)

    def play(self, *lines):
        """Plays the lines after the pending input, and gives the boxes of the visible nodes by name."""
        print("wait 0.2", *lines, "tree", "stats", sep="\n", file=self.process.stdin, flush=True)
        boxes = {}
        for line in self.process.stdout:
            record = json.loads(line)
            if "box" not in record:
                return boxes
            boxes.setdefault(record["name"], record["box"])
        sys.exit("the driver failed")

    def size(self):
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.window).split())
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def point_at(self, name):
        x, y, width, height = self.play()[name][:4]
        across, down = self.size()
        scale = min(across / DESIGN_WIDTH, down / DESIGN_HEIGHT)
        left = across / 2 + (x + width / 2 - DESIGN_WIDTH / 2) * scale
        top = down / 2 - (y + height / 2 - DESIGN_HEIGHT / 2) * scale
        xdotool("mousemove", "--window", self.window, round(left), round(top))

    def click(self, name):
        self.point_at(name)
        xdotool("click", 1)
        self.play()


def check(game):
    assert game.size()[1] < DESKTOP_HEIGHT, "the window must fit a small desktop"

    game.click("field_name")
    xdotool("type", "Mosss")
    xdotool("key", "BackSpace")
    game.play('until field_name "Moss"')
    xdotool("key", "Escape")
    game.play()
    xdotool("type", "lost")
    game.play('expect field_name "Moss"', "expect-no row_wood/lab_owned")

    game.point_at("list_items")
    xdotool("click", "--repeat", 2, 5)
    game.play("until row_wood/lab_owned", "wait 0.5")

    xdotool("mousedown", 1)
    for _ in range(3):
        game.play()
        xdotool("mousemove_relative", 0, 30)
    game.play()
    xdotool("mouseup", 1)
    game.play("until-no row_wood/lab_owned")

    xdotool("windowmove", game.window, 0, 0, "windowsize", "--sync", game.window, 1000, 500)
    game.click("field_name")
    xdotool("key", "End", "type", "y")
    game.play('until field_name "Mossy"')


def main(driver):
    command = [driver, "--window", "--language", "en", "-"]
    with desktop(), subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as process:
        check(Game(process))
    return process.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

"""Kills the game at random moments: while it starts, while it shops and while its army marches and fights.
KILLS says how often; rounds of them in homes of their own run side by side, as many at once as JOBS says.

Usage: kill_test.py PROGRAMS
"""

import json
import os
import random
import signal
import threading
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from contextlib import suppress

from programs import ENTER, HomeTest

KILLS = int(os.environ.get("KILLS", 6))
JOBS = int(os.environ.get("JOBS", os.cpu_count()))
# The very first start has the most to write, so it is interrupted again and again.
KILLS_PER_HOME = 10
DRIVER = ["lantern-drive", "--account", "shopper", "-"]
# At its first start on a phone it enters by itself, as a guest.
REAL_GAME = ["lantern", "--platform", "android"]
ROW, PRICE = "row_120097", 100
OPEN_SHOP = [*ENTER, "until btn_items", "wait 3", "tap btn_items", "tap @items_type_treasure", f"until {ROW}"]
TO_THE_CITY = [*ENTER, "until day_1", "tap btn_return", "until building_20000"]
# The army walks to a monster, fights it and walks home, where the battle's report comes.
HUNT = [*TO_THE_CITY, "tap btn_home", "until my_city", "wait 1", "tap block_30501", "until NewMonsterInfoLayer",
        "tap btn_attack", "until MarchController", "wait 1", "tap btn_send", "until my_squad", "sandbox kingdom"]
HUNTING = [*["wait 10"] * 12, "sandbox kingdom"]
# Long after, the army is home.
AFTER_THE_HUNT = ["until btn_enter_game", "skip 600", *TO_THE_CITY[1:], "tap btn_home", "until my_city", "wait 1",
                  "expect-no my_squad", "tap btn_army", "until ArmyListController", "until @army_tip",
                  "sandbox kingdom"]


class Ended(Exception):
    """The game ended in the middle of a conversation."""


class Shopper:
    """Buys one chest after another, and remembers how many the screen has shown as owned."""

    def __init__(self, round):
        self.round, self.test = round, round.test
        self.confirmed = self.asked_for = self.wealth = None

    def look(self, game, *lines):
        """Plays the lines; gives the gold and the chests that then show."""
        with suppress(BrokenPipeError):
            os.write(game.stdin.fileno(), "\n".join([*lines, "tree", ""]).encode())
        shown, row = {}, None
        for line in game.stdout:
            if not line.startswith("{") or not line.endswith("\n"):
                self.round.log.append(line)
                continue
            node = json.loads(line)
            row = node["name"] if node["name"].startswith("row_") else row
            if node["name"] == "lab_gold" or (node["name"], row) == ("lab_own", ROW):
                shown[node["name"]] = int("".join(filter(str.isdigit, node["text"])))
            if len(shown) == 2:
                return shown["lab_gold"], shown["lab_own"]
        raise Ended

    def take_stock(self, game):
        gold, chests = self.look(game, *OPEN_SHOP)
        if self.wealth is not None:
            self.test.assertIn(chests, {self.confirmed, self.asked_for}, "a confirmed purchase is lost")
            self.test.assertEqual(gold + chests * PRICE, self.wealth, "a purchase is half saved")
        self.confirmed, self.wealth = chests, gold + chests * PRICE

    def buy(self, game):
        self.asked_for = self.confirmed + 1
        _, self.confirmed = self.look(game, f"tap {ROW}/btn_buy", "tap btn_use")
        self.test.assertEqual(self.confirmed, self.asked_for)
        self.round.purchases += 1


class Round:
    """One shopper's kills in a shop of its own. Each hunt takes a home of its own, as a monster can be hunted
    only once."""

    def __init__(self, test, kills):
        self.test, self.kills = test, kills
        self.log, self.purchases, self.marches = [], 0, 0
        self.shop = test.new_home()

    def start(self, *command, home=None):
        return self.test.start(*command, home=home or self.shop)

    def play(self, seconds, hunting_seconds):
        """Kills within the seconds that an undisturbed start and hunt take, and then visits undisturbed."""
        shopper = Shopper(self)
        for kill in self.kills:
            if kill % 3 == 2:
                self.hunt(hunting_seconds)
            elif kill % 3 == 0:
                self.kill_while_starting(seconds)
            else:
                self.kill_while_shopping(shopper)
        self.visit(shopper)
        return self

    def visit(self, shopper):
        """An undisturbed run. Gives the seconds that it took to reach the shop."""
        began = time.monotonic()
        game = self.start(*DRIVER)
        try:
            shopper.take_stock(game)
        except Ended:
            self.test.fail("the game does not start again:\n" + "".join(self.log))
        seconds = time.monotonic() - began
        self.expect_ended(game)
        return seconds

    def kill_while_starting(self, seconds):
        game = self.start(*random.choice([DRIVER, REAL_GAME]))
        with suppress(BrokenPipeError):
            os.write(game.stdin.fileno(), "\n".join([*OPEN_SHOP, ""]).encode())
        time.sleep(random.uniform(0, seconds))
        game.kill()
        self.expect_killed(game)

    def kill_while_shopping(self, shopper):
        game = self.start(*DRIVER)
        with suppress(Ended):
            shopper.take_stock(game)
            began = time.monotonic()
            shopper.buy(game)
            threading.Timer(random.uniform(0, 3 * (time.monotonic() - began)), game.kill).start()
            while True:
                shopper.buy(game)
        self.expect_killed(game)

    def kingdom(self, game, *lines):
        """Plays the lines; gives the kingdom's counts that then show."""
        with suppress(BrokenPipeError):
            os.write(game.stdin.fileno(), "\n".join([*lines, ""]).encode())
        for line in game.stdout:
            if line.startswith('{"lords"'):
                return json.loads(line)
            self.log.append(line)
        raise Ended

    def hunt(self, hunting_seconds=None):
        """Killed within the seconds that an undisturbed hunt takes, or undisturbed without them. Gives the
        seconds that the hunt took."""
        home = self.test.new_home()
        game = self.start(*DRIVER, home=home)
        try:
            reports = self.kingdom(game, *HUNT)["reports"]
        except Ended:
            self.test.fail("the army does not set out:\n" + "".join(self.log))
        began = time.monotonic()
        if hunting_seconds:
            threading.Timer(random.uniform(0, hunting_seconds), game.kill).start()
        with suppress(Ended):
            self.kingdom(game, *HUNTING)
        seconds = time.monotonic() - began
        if hunting_seconds:
            self.expect_killed(game)
        else:
            self.expect_ended(game)
        again = self.start(*DRIVER, home=home)
        try:
            after = self.kingdom(again, *AFTER_THE_HUNT)
        except Ended:
            self.test.fail("a confirmed march is lost:\n" + "".join(self.log))
        self.test.assertEqual(after["reports"], reports + 1, "the battle's report is lost or doubled")
        self.expect_ended(again)
        self.marches += 1
        return seconds

    def expect_ended(self, game):
        log, _ = game.communicate()
        self.test.assertEqual(game.returncode, 0, "".join(self.log) + log)

    def expect_killed(self, game):
        log = "".join(self.log) + game.stdout.read()
        self.test.assertEqual(game.wait(), -signal.SIGKILL, log)
        self.test.assertNotIn("damaged", log)


class KillTest(HomeTest):
    def test_it_starts_again_and_keeps_what_was_confirmed(self):
        undisturbed = Round(self, [])
        seconds = undisturbed.visit(Shopper(undisturbed))
        hunting_seconds = undisturbed.hunt()
        firsts = range(0, KILLS, KILLS_PER_HOME)
        rounds = [Round(self, range(first, min(first + KILLS_PER_HOME, KILLS))) for first in firsts]
        with ThreadPoolExecutor(max(1, min(JOBS, len(rounds)))) as pool:
            played = list(pool.map(lambda round: round.play(seconds, hunting_seconds), rounds))
        purchases = sum(round.purchases for round in played)
        marches = undisturbed.marches + sum(round.marches for round in played)
        print(f"{KILLS} kills; none of {purchases} confirmed purchases and {marches} marches was lost")


if __name__ == "__main__":
    unittest.main()

"""Starts the real game on damaged files. Usage: damage_test.py PROGRAMS"""

import re
import shutil
import sqlite3
import tempfile
import threading
import unittest
from contextlib import closing
from pathlib import Path

from programs import ENTER, PROGRAMS, HomeTest

PATIENCE = 120
# As a guest on a phone the game goes on to the city by itself.
ENTERING = ["--platform", "android"]
PAGE = 4096


def overwrite(file, offset, data):
    with file.open("r+b") as stream:
        stream.seek(offset)
        stream.write(data)


def damage_a_record(database):
    with closing(sqlite3.connect(database)) as connection, connection:
        connection.execute("UPDATE records SET bytes = x'0aff' WHERE CAST(kind AS TEXT) LIKE '%.GoodsState'")


class DamageTest(HomeTest):
    def expect_refusal(self, *words):
        game = self.start("lantern")
        log, _ = game.communicate(timeout=PATIENCE)
        self.assertEqual(game.returncode, 1, log)
        for word in words:
            self.assertIn(word, log.splitlines()[-1])

    def play_until_named(self, names, program="lantern"):
        """Closes the game once it has named them all, and gives its log."""
        game = self.start(program, *ENTERING)
        impatience = threading.Timer(PATIENCE, game.kill)
        impatience.start()
        self.addCleanup(impatience.cancel)
        log = ""
        while not all(name in log for name in names) and (line := game.stdout.readline()):
            log += line
        game.terminate()
        log += game.stdout.read()
        self.assertEqual(game.wait(), 0, log)
        return log

    def save_a_game(self, *lines):
        """The game is still running when this returns."""
        game = self.start("lantern-drive", "-")
        print(*ENTER, *lines, "tree", sep="\n", file=game.stdin, flush=True)
        self.assertTrue(any(line.startswith("{") for line in game.stdout))
        return game

    def test_a_home_that_cannot_be_written_is_named(self):
        (self.home / "file").touch()
        for self.home in (self.home / "file", Path("/proc/lantern")):
            self.expect_refusal(f"cannot write to {self.home}", "--home")

    def test_damaged_deployment_settings_stop_the_start(self):
        (self.home / "settings.json").write_text('{"Domain": ')
        self.expect_refusal("settings.json is damaged")

    def test_the_game_goes_on_without_damaged_preferences_and_state(self):
        for name in ("user.json", "localdata.sav"):
            (self.home / name).write_bytes(b"\0\xff{")
        (self.home / "settings.json").write_text('{"developer_login": "on"}')
        self.play_until_named(["user.json is damaged", "localdata.sav is damaged"])
        self.assertEqual((self.home / "user.json.damaged").read_bytes(), b"\0\xff{")

    def test_a_guest_with_damaged_preferences_comes_back_to_the_same_city(self):
        self.drive("until MainScene", "wait 3", platform=ENTERING)
        (self.home / "user.json").write_bytes(b"\0\xff{")
        self.drive(*ENTER, platform=ENTERING)
        with closing(sqlite3.connect(self.home / "sandbox.db")) as connection:
            # The kingdom's lords are accounts too, numbered from two million on.
            players = connection.execute("SELECT count(*) FROM accounts WHERE id < 2000001").fetchall()
            self.assertEqual(players, [(1,)])

    def test_a_truncated_file_in_the_update_folder_gives_way_to_the_packaged_one(self):
        piece = "ui/main_header.json"
        damaged = self.home / "upd" / piece
        damaged.parent.mkdir(parents=True)
        damaged.write_bytes((PROGRAMS.parent / "content" / piece).read_bytes()[:40])
        for _ in range(2):
            self.drive(*ENTER)
        self.assertFalse(damaged.exists())

    def drive(self, *lines, platform=()):
        game = self.start("lantern-drive", *platform, "-")
        log, _ = game.communicate("\n".join(lines) + "\n", timeout=PATIENCE)
        self.assertEqual(game.returncode, 0, log)

    def test_a_damaged_database_is_named_and_left_as_it_is(self):
        self.save_a_game().communicate()
        database = self.home / "sandbox.db"
        sound = database.read_bytes()
        damages = {
            "header": lambda: overwrite(database, 0, b"x" * 50),
            "page": lambda: overwrite(database, 3 * PAGE, b"x" * PAGE),
            "cut": lambda: database.write_bytes(sound[: 2 * PAGE]),
            "empty": lambda: database.write_bytes(b""),
            "record": lambda: damage_a_record(database),
        }
        for name, damage in damages.items():
            with self.subTest(name):
                database.write_bytes(sound)
                damage()
                before = database.read_bytes()
                self.expect_refusal("sandbox.db")
                self.assertEqual(database.read_bytes(), before)

    def test_the_journal_of_a_killed_game_is_not_poured_into_a_damaged_database(self):
        self.save_a_game().communicate()
        game = self.save_a_game("sandbox give 342 1")
        game.kill()
        game.wait()
        files = [self.home / "sandbox.db", self.home / "sandbox.db-wal"]
        overwrite(files[0], PAGE, b"x" * PAGE)
        before = [file.read_bytes() for file in files]
        self.expect_refusal("sandbox.db")
        self.assertEqual([file.read_bytes() for file in files], before)

    def test_a_second_game_on_the_same_home_is_turned_away(self):
        self.save_a_game()
        self.expect_refusal("sandbox.db", "another")

    def test_each_broken_piece_of_content_is_named_once_and_the_game_goes_on(self):
        pieces = [
            "ui/main_header.json",
            "ui/20000_3.json",
            "pictures/login_bk.qoi",
            "spriteSheet/maincitybuildings1.sheet.qoi",
            "font/power_fnt.json",
            "sound/backgroundmusic.mp3",
        ]
        damages = {
            "missing": lambda file: file.unlink(),
            "truncated": lambda file: file.write_bytes(file.read_bytes()[:40]),
            "malformed": lambda file: file.write_text('["not what it should be"]'),
        }
        for name, damage in damages.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                self.move_home()
                copy = Path(folder)
                shutil.copytree(PROGRAMS.parent / "content", copy / "content")
                (copy / "bin").mkdir()
                shutil.copy(PROGRAMS / "lantern", copy / "bin")
                for piece in pieces:
                    damage(copy / "content" / piece)

                names = [Path(piece).name.split(".")[0] for piece in pieces]
                log = self.play_until_named(names, copy / "bin/lantern")
                self.assertEqual([log.count(name) for name in names], [1] * len(names), log)
                self.assertEqual(len(re.findall("^error: ", log, re.MULTILINE)), len(names), log)


if __name__ == "__main__":
    unittest.main()

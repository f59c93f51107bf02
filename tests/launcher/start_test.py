"""Journeys that need a prepared home or a second process. The argument is the folder of the programs."""

import json
import os
import socket
import socketserver
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1))
CONTENT = PROGRAMS.parent / "content"
FILE_LIST_TOOL = Path(__file__).resolve().parents[2] / "tools/content/filelist.py"
PUBLISHER_KEY = Path(__file__).resolve().parents[1] / "support/publisher.json"
ENTER = "until btn_enter_game\ntap btn_enter_game\nuntil MainScene\n"


def free_port():
    with socket.create_server(("127.0.0.1", 0)) as probe:
        return probe.getsockname()[1]


def enter_button_reading(text):
    table = "language/local_en_us.json"
    return {table: json.dumps(json.loads((CONTENT / table).read_text()) | {"login_enter": text})}


class StartTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def driver(self, *flags):
        return [PROGRAMS / "lantern-drive", "--language", "en", "--home", self.home, *flags, "-"]

    def drive(self, script, *flags):
        run = subprocess.run(self.driver(*flags), input=script, text=True, capture_output=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def publish(self, version, files):
        shelf = self.home / "publish"
        for old in [path for path in shelf.rglob("*") if path.is_file()]:
            old.unlink()
        for name, text in files.items():
            (shelf / name).parent.mkdir(parents=True, exist_ok=True)
            (shelf / name).write_text(text)
        subprocess.run([sys.executable, FILE_LIST_TOOL, "--version", version, "--over", CONTENT, shelf], check=True)
        # The embedded sandbox is the publisher's update server, and signs with the publisher's key.
        (self.home / "sandbox.json").write_bytes(PUBLISHER_KEY.read_bytes())

    def start_sandbox(self, game_port=0):
        """Gives the address of its server list."""
        command = [PROGRAMS / "lantern-sandbox", "--home", self.home / "server", "--port", "0"]
        server = self.enterContext(
            subprocess.Popen([*command, "--game-port", str(game_port)], stdout=subprocess.PIPE, text=True)
        )
        self.addCleanup(server.terminate)
        return server.stdout.readline().split()[-1]

    def test_an_update_changes_adds_and_removes_files(self):
        self.publish("3.0.76", enter_button_reading("Ride out") | {"news/winter.txt": "snow"})
        self.drive('until ~"Downloading"\ntidy\nuntil btn_enter_game "Ride out"\n' + ENTER, "--platform", "ios")
        self.assertEqual((self.home / "upd/news/winter.txt").read_text(), "snow")

        self.publish("3.0.77", {})
        self.drive('until btn_enter_game "Enter game"\n', "--platform", "ios")
        self.assertFalse((self.home / "upd/news/winter.txt").exists())

    def test_an_unreachable_update_server_offers_to_retry(self):
        script = 'until ~"[0x01]"\ntidy\ntap btn_alert\nuntil ~"[0x01]"\n'
        self.drive(script, "--platform", "android", "--server", f"127.0.0.1:{free_port()}")

    def test_content_published_during_play_restarts_the_game_at_the_next_login(self):
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE}
        game = self.enterContext(subprocess.Popen(self.driver("--platform", "ios"), text=True, **pipes))
        print(ENTER + "wait 2\nbackground\nsandbox drop\nstats", file=game.stdin, flush=True)
        game.stdout.readline()

        self.publish("3.0.76", enter_button_reading("Ride out"))
        game.communicate('foreground\nuntil btn_enter_game "Ride out"\n' + ENTER, timeout=120)
        self.assertEqual(game.returncode, 0)

    def test_each_garbled_server_list_offers_to_retry(self):
        ok = b"HTTP/1.1 200 OK\r\n"
        answers = [
            b"",
            bytes(range(256)),
            ok + b"Content-Length: 500\r\n\r\n[",
            ok + b"Transfer-Encoding: chunked\r\n\r\nzz\r\n",
            ok + b"\r\n<html>",
        ]
        failure = "until @tip_server_list_fail\ntidy\n"
        script = "tap @update_err_OK\n".join([failure] * len(answers))

        class Garbler(socketserver.BaseRequestHandler):
            def handle(self):
                self.request.recv(4096)
                self.request.sendall(answers.pop(0))

        server = self.enterContext(socketserver.TCPServer(("127.0.0.1", 0), Garbler))
        threading.Thread(target=server.serve_forever).start()
        self.addCleanup(server.shutdown)
        self.drive(script, "--server", f"127.0.0.1:{server.server_address[1]}")
        self.assertEqual(answers, [])

    def test_the_game_logs_into_a_sandbox_in_another_process(self):
        self.drive(ENTER, "--server", self.start_sandbox())

    def test_the_game_itself_logs_into_a_sandbox_in_another_process(self):
        # As a guest on a phone it goes on to the city by itself, in a window that nobody sees.
        command = [PROGRAMS / "lantern", "--language", "en", "--home", self.home / "game", "--platform", "android"]
        headless = os.environ | {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy", "LANTERN_VERBOSE": "1"}
        pipes = {"stdout": subprocess.PIPE, "stderr": subprocess.STDOUT}
        game = self.enterContext(
            subprocess.Popen([*command, "--server", self.start_sandbox()], env=headless, text=True, **pipes)
        )
        self.addCleanup(game.kill)
        impatience = threading.Timer(120, game.kill)
        impatience.start()
        self.addCleanup(impatience.cancel)

        ready = "LoginLayer:enterMainScene"
        log = ""
        while ready not in log and (line := game.stdout.readline()):
            log += line
        game.terminate()
        self.assertIn("GWProcess  result=1", log)
        self.assertIn(ready, log)
        self.assertEqual(game.wait(), 0, log)

    def test_the_developer_logs_in_under_a_typed_name_which_is_remembered(self):
        port = free_port()
        server = self.start_sandbox(port)
        settings = {"developer_login": "on", "developer_port": str(port)}
        (self.home / "settings.json").write_text(json.dumps(settings))
        typing = "until edit_username\ntap edit_username\ntype 7\nkey return\n"
        self.drive(typing + 'tap btn_start_login\nuntil ~"Game Ready! PID: 1"\ntidy\n', "--server", server)
        self.drive('until "developer7"\n', "--server", server)


if __name__ == "__main__":
    unittest.main()

"""Journeys that need a prepared home or a second process. The argument is the folder of the programs."""

import json
import socket
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop(1))
CONTENT = PROGRAMS.parent / "content"
FILE_LIST_TOOL = Path(__file__).resolve().parents[2] / "tools/content/filelist.py"
ENTER = "until btn_enter_game\ntap btn_enter_game\nuntil MainScene\n"


def free_port():
    with socket.create_server(("127.0.0.1", 0)) as probe:
        return probe.getsockname()[1]


class StartTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def drive(self, script, *flags):
        command = [PROGRAMS / "lantern-drive", "--language", "en", "--home", self.home, *flags, "-"]
        run = subprocess.run(command, input=script, text=True, capture_output=True, timeout=120)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def publish(self, version, files):
        shelf = self.home / "publish"
        for old in [path for path in shelf.rglob("*") if path.is_file()]:
            old.unlink()
        for name, text in files.items():
            (shelf / name).parent.mkdir(parents=True, exist_ok=True)
            (shelf / name).write_text(text)
        subprocess.run([sys.executable, FILE_LIST_TOOL, "--version", version, "--over", CONTENT, shelf], check=True)

    def start_sandbox(self, game_port=0):
        """Gives the address of its server list."""
        command = [PROGRAMS / "lantern-sandbox", "--home", self.home / "server", "--port", "0"]
        server = self.enterContext(
            subprocess.Popen([*command, "--game-port", str(game_port)], stdout=subprocess.PIPE, text=True)
        )
        self.addCleanup(server.terminate)
        return server.stdout.readline().split()[-1]

    def test_an_update_changes_adds_and_removes_files(self):
        texts = "language/local_en_us.json"
        changed = json.loads((CONTENT / texts).read_text()) | {"login_enter": "Ride out"}
        self.publish("3.0.76", {texts: json.dumps(changed), "news/winter.txt": "snow"})
        self.drive('until ~"Downloading"\ntidy\nuntil btn_enter_game "Ride out"\n' + ENTER, "--platform", "ios")
        self.assertEqual((self.home / "upd/news/winter.txt").read_text(), "snow")

        self.publish("3.0.77", {})
        self.drive('until btn_enter_game "Enter game"\n', "--platform", "ios")
        self.assertFalse((self.home / "upd/news/winter.txt").exists())

    def test_an_unreachable_update_server_offers_to_retry(self):
        script = 'until ~"[0x01]"\ntidy\ntap btn_alert\nuntil ~"[0x01]"\n'
        self.drive(script, "--platform", "android", "--server", f"127.0.0.1:{free_port()}")

    def test_the_game_logs_into_a_sandbox_in_another_process(self):
        self.drive(ENTER, "--server", self.start_sandbox())

    def test_the_developer_logs_in_under_a_typed_name_which_is_remembered(self):
        port = free_port()
        server = self.start_sandbox(port)
        settings = {"developer_login": "on", "developer_port": str(port)}
        (self.home / "settings.json").write_text(json.dumps(settings))
        typing = "until edit_username\ntap edit_username\ntype 7\nkey return\n"
        self.drive(typing + 'tap btn_start_login\nuntil ~"Game Ready! PID:1"\ntidy\n', "--server", server)
        self.drive('until "developer7"\n', "--server", server)


if __name__ == "__main__":
    unittest.main()

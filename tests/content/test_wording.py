"""What the lords say in Russian: a name written into a sentence is never asked to take a case it cannot."""

import re
import unittest
from pathlib import Path

import yaml

CONTENT = Path(__file__).resolve().parents[2] / "content"
NAMES = ("fellow", "player", "name", "alliance", "city")
# A name stands alone, or after a word in the same case that is declined in its place: "города %{city}".
APPOSITION = {"город", "города", "городе", "городу", "городом", "союз", "союза", "союзу", "союзом"}


def undeclined(text):
    """The words before a name that would have to decline it."""
    found = []
    for word, name in re.findall(r"(\w+)\s+%\{(\w+)\}", text):
        if name in NAMES and word.lower() not in APPOSITION:
            found.append(f"{word} %{{{name}}}")
    return found


class RussianNamesTest(unittest.TestCase):
    def test_the_rule_sees_a_name_that_would_need_a_case(self):
        self.assertEqual(undeclined("За %{fellow}, кто удержал строй"), ["За %{fellow}"])
        self.assertEqual(undeclined("Спасибо %{fellow} за лес в %{city}."), ["Спасибо %{fellow}", "в %{city}"])
        self.assertEqual(undeclined("%{fellow}, спасибо. Спасибо, %{player}! В городе %{city}: %{name}"), [])

    def test_no_lords_line_leaves_a_name_undeclined(self):
        texts = yaml.safe_load((CONTENT / "texts/kingdom/ru.yaml").read_text(encoding="utf-8"))
        for key, text in texts.items():
            if isinstance(text, str):
                self.assertEqual(undeclined(text), [], key)


if __name__ == "__main__":
    unittest.main()

"""The steps for tables, objects and texts: what they write, and the loose ends they find."""

import contextlib
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import pipeline
from steps import literals, objects, tables, texts

SOUND = {
    "../src/app/constant/itemID.h": "",
    "../src/app/constant/ErrDefine.h": "    Err_None = 0,\n    Err_Gold = 102,\n",
    "../src/Screen.cpp": 'i18n(agreed ? "yes" : "no"); i18n("rank_" + n); name + "big.png";\n// "old.png"',
    "objects/a/things.yaml": "7: {picture: none, zh: 七, en: Seven | Lucky.}",
    "tables/a/L_Cost.csv": "# Costs.\nLv, Cond:pairs\n1,  7:500\n",
    "tables/b/ladder.py": "def tables(): return {'L_Cost': [{'Lv': 2, 'Cond:pairs': {7: 0.5}, 'Gift': [(7, 1, 1)]}]}",
    "texts/a/en.yaml": "yes: Yes\nno: No\ntip_errdefine_102: 'Need %{gold}'",
    "texts/a/zh.yaml": "yes: 是\nno: 否\ntip_errdefine_102: '需要%{gold}'",
}
# Every other language has its texts, and those with tables of their own name the objects.
SOUND |= {f"texts/a/{code}.yaml": SOUND["texts/a/en.yaml"] for code in ("ar", "de", "fr", "ru", "tr", "vn", "th")}
SOUND |= {f"objects/a/things.{code}.yaml": "7: [Sept, Heureux.]" for code in ("ar", "de", "ru", "tr", "vn", "th")}


class DataBuildTest(unittest.TestCase):
    def build(self, changes=None, draft=False):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in (SOUND | (changes or {})).items():
            path = (folder / "content" / name).resolve()
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        steps = {"literals": literals, "objects": objects, "tables": tables, "texts": texts}
        with contextlib.redirect_stdout(io.StringIO()):
            pipeline.build(steps, folder / "content", folder / "out", draft)
        return folder / "out"

    def test_features_are_joined_and_in_a_draft_english_fills_the_gaps(self):
        out = self.build()
        self.assertEqual((out / "tables/L_Cost.csv").read_text(), "Lv,Cond,Gift\n1,7:500,\n2,7:0.5,7:1:1\n")
        self.assertIn("7,Sept,Heureux.,,,\n", (out / "tables/L_Description_TH.csv").read_text())
        self.assertEqual(json.loads((out / "language/local_en_us.json").read_text())["no"], "No")
        out = self.build({"objects/a/things.th.yaml": ""}, draft=True)
        self.assertIn("7,Seven,Lucky.,,,\n", (out / "tables/L_Description_TH.csv").read_text())

    def test_a_loose_end_fails_the_build_but_not_a_draft(self):
        for name, text, message in (
            ("tables/a/L_Cost.csv", "#\nCond:pairs\n8:7", 'L_Cost.csv, row 3, column Cond: there is no object "8"'),
            ("tables/a/L_Task.csv", 'Prize:prize\n7=0=1\n"7=0=2,8=0=1"', 'row 3, column Prize: there is no object "8"'),
            ("objects/a/more.yaml", "9: {zh: 九, en: Nine}", 'there is no picture "9.png"'),
            ("texts/b/en.yaml", "maybe: Maybe", 'zh.yaml lacks the text "maybe"'),
            ("texts/a/th.yaml", "yes: ใช่\nno: ไม่", 'th.yaml lacks the text "tip_errdefine_102"'),
            ("objects/a/things.th.yaml", "", "7: no name in th"),
            ("texts/b/en.yaml", "yes: Aye", 'the text "yes" is already written'),
            ("texts/a/de.yaml", "tip_errdefine_102: '%{geld}'", "differ in the placeholders"),
            ("../src/Other.cpp", 'i18n(late ? "yes" : "never")', 'Other.cpp: there is no text "never"'),
            ("../src/Other.cpp", 'show("#flag.png")', 'there is no picture "flag.png"'),
            ("../src/app/constant/ErrDefine.h", "    Err_New = 5,", 'there is no text "tip_errdefine_5"'),
        ):
            with self.subTest(message):
                self.assertRaisesRegex(pipeline.ContentError, message, self.build, {name: text})
                self.build({name: text}, draft=True)

    def test_a_malformed_source_fails_even_a_draft(self):
        for name, text, message in (
            ("tables/a/L_Cost.csv", "Lv,Cond\n1\n", "row 2: 1 cells for 2 columns"),
            ("tables/a/L_Cost.csv", "Cond:pairs\n7:1 7\n", "row 2, column Cond: .* is not a list of pairs"),
            ("tables/a/L_Task.csv", "Prize:prize\n7=0\n", "row 2, column Prize: .* is not a list of prize"),
            ("tables/a/L_Tip.en.csv", "Tip\nScout.\n", "lacks L_Tip.zh"),
            ("objects/b/more.yaml", "7: {picture: none, zh: 七, en: Seven}", "already made by"),
            ("objects/a/things.tr.yaml", "8: [Sekiz]", "8 is no object of"),
            ("objects/b/more.yaml", "9: {zh: 九, en: Nine | One, then eight.}", 'unknown key "then eight."'),
            ("texts/b/en.yaml", "days: {one: day}", '"days" is neither a text nor plural forms'),
        ):
            with self.subTest(message):
                self.assertRaisesRegex(pipeline.ContentError, message, self.build, {name: text}, True)

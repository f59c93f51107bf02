"""The content build: what it redoes, what it refuses, and that the index finds the right pixels."""

import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import contact
import pipeline
from steps import art

SQUARES = """
from art import svg
def draw(art):
    for side, colour in ((10, "#ff0000"), (30, "#00ff00"), (20, "#0000ff")):
        art.picture(f"{side}.png", side, side, svg.rect(0, 0, side, side, colour), sheet="squares", insets=2)
    art.alias("small.png", "30.png", 5)
"""


def provide_texts(step):
    step.provide("text", "hi")
    return {"en": {"hi": "Hello " * 9}, "zh": {"hi": "好"}}


def refer_to_pictures(step):
    for path in step.sources("wanted/*"):
        step.refer("picture", path.name, path)


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(contextlib.redirect_stdout(io.StringIO()))
        self.content, self.out = folder / "content", folder / "out"
        self.steps = {
            "art": art,
            "texts": SimpleNamespace(SOURCES=(), run=provide_texts),
            "wanted": SimpleNamespace(SOURCES=("wanted",), run=refer_to_pictures),
        }

    def build(self, sources=None):
        for name, text in (sources or {}).items():
            (self.content / name).parent.mkdir(parents=True, exist_ok=True)
            (self.content / name).write_text(text)
        return pipeline.build(self.steps, self.content, self.out)

    def test_the_index_finds_each_picture_in_its_sheet(self):
        self.build({"art/a/squares.py": SQUARES})
        pictures = contact.BuiltPictures(self.out)
        for name, side, colour in (
            ("10.png", 10, (255, 0, 0)),
            ("20.png", 20, (0, 0, 255)),
            ("small.png", 5, (0, 255, 0)),
        ):
            self.assertEqual(pictures.image(name).getcolors(), [(side * side, (*colour, 255))])
        self.assertEqual(pictures.entries["10.png"]["insets"], [2, 2, 2, 2])

    def test_only_what_changed_is_redone(self):
        self.build({"art/a/squares.py": SQUARES, "art/a/icons.yaml": "axe.png: {glyph: battle-axe}"})
        self.assertEqual(self.build(), [])
        self.assertEqual(self.build({"wanted/10.png": ""}), ["wanted"])
        self.assertEqual(self.build({"art/a/icons.yaml": ""}), ["art"])
        self.assertFalse((self.out / "pictures/axe.png").exists())
        (self.out / "pictures.json").unlink()
        self.assertEqual(self.build(), ["art"])

    def test_a_caption_fits_its_box_and_falls_back_to_english(self):
        self.build({"art/a/captions.yaml": "hi.png: {caption: hi, size: [100, 30]}"})
        english, german, chinese = (
            contact.BuiltPictures(self.out, code).image("hi.png", 2) for code in ("en", "de", "zh")
        )
        left, _, right, _ = english.getchannel("A").getbbox()
        self.assertTrue(0 < left < right < 200)
        self.assertEqual(german, english)
        self.assertNotEqual(chinese, english)

    def test_faults_name_their_source_until_they_are_mended(self):
        self.build({"art/a/squares.py": SQUARES})
        for source, text, message in (
            ("wanted/40.png", "", 'wanted/40.png: there is no picture "40.png"'),
            ("art/b/i.yaml", "10.png: {glyph: anvil}", 'i.yaml: "10.png" is already drawn'),
            ("art/b/i.yaml", "a.png: {glyph: anvill}", 'i.yaml: a.png: there is no glyph "anvill"'),
            ("art/b/i.yaml", "a.png: {same: b.png}\nb.png: {same: a.png}", "i.yaml: there is no picture"),
            ("art/b/i.yaml", "a.png: &a {glyph: anvil, ground: red}\nb.png: *a", "b.png: looks just like a.png"),
        ):
            with self.subTest(message):
                self.assertRaisesRegex(pipeline.ContentError, message, self.build, {source: text})
                self.assertRaisesRegex(pipeline.ContentError, message, self.build)
                (self.content / source).unlink()
                self.build()


if __name__ == "__main__":
    unittest.main()

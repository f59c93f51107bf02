"""The content build: what it redoes, what it refuses, and that the index finds the right pixels."""

import contextlib
import ctypes
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

import contact
import pipeline
from art import qoi
from steps import art

SQUARES = """
from art import svg
def draw(art):
    for side, colour in ((10, "#ff0000"), (30, "#00ff00"), (20, "#0000ff")):
        art.picture(f"{side}.png", side, side, svg.rect(0, 0, side, side, colour), sheet="squares", insets=2)
    art.alias("small.png", "30.png", 5)
"""


# Stripes one pixel wide, each of its own colour: every row repeats the one above, which PNG packs to almost
# nothing and QOI not at all.
STRIPES = """
from art import svg
def draw(art):
    colours = (f"#{x * 53 % 256:02x}{x * 97 % 256:02x}{x * 29 % 256:02x}" for x in range(64))
    stripes = "".join(svg.rect(x, 0, 1, 32, colour) for x, colour in enumerate(colours))
    art.picture("stripes.png", 64, 32, stripes, density=1)
"""


def provide_texts(step):
    step.provide("text", "hi")
    return {"en": {"hi": "Hello " * 9}, "zh": {"hi": "好"}}


def refer_to_pictures(step):
    for path in step.sources("wanted/*"):
        step.refer("picture", path.name, path)


def decoded_by_the_game(data):
    """The RGBA bytes that SDL_image, through which the game reads pictures, makes of a file."""
    image, sdl = ctypes.CDLL("libSDL2_image-2.0.so.0"), ctypes.CDLL("libSDL2-2.0.so.0")
    sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
    image.IMG_Load_RW.restype = ctypes.c_void_p
    image.IMG_Load_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.c_void_p
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
    loaded = image.IMG_Load_RW(sdl.SDL_RWFromConstMem(data, len(data)), 1)
    rgba = sdl.SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)
    surface = SdlSurface.from_address(rgba)
    pixels = b"".join(
        ctypes.string_at(surface.pixels + row * surface.pitch, 4 * surface.w) for row in range(surface.h)
    )
    sdl.SDL_FreeSurface(loaded)
    sdl.SDL_FreeSurface(rgba)
    return pixels


SDL_PIXELFORMAT_RGBA32 = 0x16762004  # bytes red, green, blue, alpha on this little-endian machine


class SdlSurface(ctypes.Structure):
    _fields_ = [
        ("flags", ctypes.c_uint32),
        ("format", ctypes.c_void_p),
        ("w", ctypes.c_int),
        ("h", ctypes.c_int),
        ("pitch", ctypes.c_int),
        ("pixels", ctypes.c_void_p),
    ]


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

    def test_a_sheet_is_stored_as_qoi_unless_that_adds_many_bytes(self):
        self.build({"art/a/squares.py": SQUARES, "art/a/stripes.py": STRIPES})
        sheets = json.loads((self.out / "pictures.json").read_bytes())["sheets"]
        files = {name: sheet["file"] for name, sheet in sheets.items()}
        self.assertEqual(files, {"squares": "spriteSheet/squares.sheet.qoi", "stripes.png": "pictures/stripes.png"})
        self.assertEqual(contact.BuiltPictures(self.out).image("10.png").getcolors(), [(100, (255, 0, 0, 255))])
        self.assertEqual(contact.BuiltPictures(self.out).image("stripes.png").getpixel((1, 5)), (53, 97, 29, 255))

    def test_the_game_decodes_what_the_encoder_writes_to_the_pixel(self):
        # Runs longer than a chunk holds, small and larger steps, colours seen before, and changing alpha.
        image = Image.new("RGBA", (300, 40))
        image.putdata(
            [
                (0, 0, 0, 255) if x < 100 else ((x * y) % 256, (x + 3 * y) % 256, (x ^ y) % 256, 255 - (x // 50) * 40)
                for y in range(40)
                for x in range(300)
            ]
        )
        for picture in (image, image.convert("RGB")):
            with self.subTest(picture.mode):
                encoded = qoi.encode(picture)
                self.assertEqual(qoi.decode(encoded).tobytes(), picture.tobytes())
                self.assertEqual(decoded_by_the_game(encoded), picture.convert("RGBA").tobytes())

    def test_only_what_changed_is_redone(self):
        self.build({"art/a/squares.py": SQUARES, "art/a/icons.yaml": "axe.png: {glyph: battle-axe}"})
        axe = self.out / json.loads((self.out / "pictures.json").read_bytes())["sheets"]["axe.png"]["file"]
        self.assertTrue(axe.exists())
        self.assertEqual(self.build(), [])
        self.assertEqual(self.build({"wanted/10.png": ""}), ["wanted"])
        self.assertEqual(self.build({"art/a/icons.yaml": ""}), ["art"])
        self.assertFalse(axe.exists())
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

#!/usr/bin/python3
"""Lays built pictures out side by side, with their names, to be looked at."""

import argparse
import functools
import io
import json
from fnmatch import fnmatch
from pathlib import Path

from PIL import Image, ImageDraw

import pipeline
from art import palette, qoi

WIDTH = 1400
GAP = 10
LETTER_WIDTH = 6
LABEL_HEIGHT = 14


def save_sheet(named_images, file, background=palette.GROUND):
    places, x, y, row_height = [], GAP, GAP, 0
    for name, image in named_images:
        width = max(image.width, len(name) * LETTER_WIDTH)
        if x + width > WIDTH and x > GAP:
            x, y, row_height = GAP, y + row_height + GAP, 0
        places.append((name, image, x, y))
        x, row_height = x + width + GAP, max(row_height, image.height + LABEL_HEIGHT)
    page = Image.new("RGB", (WIDTH, y + row_height + GAP), background)
    for name, image, x, y in places:
        page.paste(image, (x, y + LABEL_HEIGHT), image)
        ImageDraw.Draw(page).text((x, y), name, fill=palette.TEXT)
    page.save(file)


class BuiltPictures:
    """The pictures of a built content folder, as the game would cut them from their sheets."""

    def __init__(self, folder, language="en"):
        self._folder = folder
        self._index = json.loads((folder / "pictures.json").read_bytes())
        self.entries = self._index["pictures"] | self._index["captions"][language]

    def image(self, name, scale=1):
        entry = self.entries[name]
        x, y, width, height = entry["rect"]
        size = [max(1, round(side * scale)) for side in entry["size"]]
        return self._sheet(entry["sheet"]).crop((x, y, x + width, y + height)).resize(size, Image.LANCZOS)

    @functools.cache
    def _sheet(self, name):
        data = (self._folder / self._index["sheets"][name]["file"]).read_bytes()
        return (qoi.decode(data) if qoi.is_qoi(data) else Image.open(io.BytesIO(data))).convert("RGBA")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="+", help="a picture name pattern, or a folder or file of content/art")
    parser.add_argument("-o", "--output", type=Path, default=Path("contact.png"))
    parser.add_argument("--content", type=Path, default=pipeline.DEFAULT_OUT, help="the built content")
    parser.add_argument("--language", default="en")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--background", default=palette.GROUND)
    arguments = parser.parse_args()

    pictures = BuiltPictures(arguments.content, arguments.language)
    record = json.loads(Path(f"{arguments.content}-state/art.json").read_bytes())
    names = [
        name
        for name, source in record["provided"]["picture"].items()
        if not name.endswith("_hd.png")
        and any(fnmatch(name, p) or source.startswith(f"content/art/{p}") for p in arguments.patterns)
    ]
    images = [(name.removesuffix(".png"), pictures.image(name, arguments.scale)) for name in names]
    save_sheet(images, arguments.output, arguments.background)
    print(f"{len(names)} pictures in {arguments.output}")


if __name__ == "__main__":
    main()

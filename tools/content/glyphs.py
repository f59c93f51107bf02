#!/usr/bin/python3
"""Finds glyphs by the words in their names."""

import argparse
from pathlib import Path

import contact
from art import glyphset, render, svg

SIDE = 72


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("words", nargs="+")
    parser.add_argument("-o", "--output", type=Path, help="also draw them into this PNG file")
    arguments = parser.parse_args()

    found = {word: [name for name in glyphset.all_glyphs() if word in name] for word in arguments.words}
    for word, names in found.items():
        print(f"{word}: {' '.join(names)}")
    if arguments.output:
        documents = {n: svg.document(SIDE, SIDE, svg.glyph(n, 0, 0, SIDE)) for ns in found.values() for n in ns}
        contact.save_sheet([(n, render.rasterise(d, (SIDE, SIDE))) for n, d in documents.items()], arguments.output)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Builds the game's content from its sources; docs/content.md describes both."""

import argparse
import sys
from pathlib import Path

import pipeline


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=pipeline.DEFAULT_OUT, help="the folder to build into")
    parser.add_argument("--draft", action="store_true", help="only warn of faults that the game can start with")
    arguments = parser.parse_args()
    try:
        pipeline.build(pipeline.discover_steps(), pipeline.CONTENT, arguments.out.resolve(), arguments.draft)
    except pipeline.ContentError as error:
        sys.exit(f"content: {error}")


if __name__ == "__main__":
    main()

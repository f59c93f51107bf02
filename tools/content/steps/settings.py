"""Copies the hosts, keys and signing phrases, having made sure that they parse."""

import json

from pipeline import ContentError, shown

SOURCES = ("settings.json",)


def run(step):
    for path in step.sources("settings.json"):
        try:
            json.loads(path.read_bytes())
        except ValueError as error:
            raise ContentError(f"{shown(path)}: {error}") from None
        step.write(path.name, path.read_bytes())

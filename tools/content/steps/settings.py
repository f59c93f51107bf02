"""Copies the hosts, keys and signing phrases, the client's and the sandbox's own, having made sure that they parse."""

import json

from pipeline import ContentError, shown

SOURCES = ("settings.json", "sandbox.json")


def run(step):
    for path in [*step.sources("settings.json"), *step.sources("sandbox.json")]:
        try:
            json.loads(path.read_bytes())
        except ValueError as error:
            raise ContentError(f"{shown(path)}: {error}") from None
        step.write(path.name, path.read_bytes())

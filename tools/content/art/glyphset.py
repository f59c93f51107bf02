"""The glyphs of the icon package, each a path in a square of 512."""

import functools
import json

import cache
from pipeline import ROOT, ContentError, digest

PACKAGE = "@iconify-json/game-icons"
SIDE = 512


def version():
    manifest = json.loads((ROOT / "tools/package.json").read_bytes())
    return {**manifest.get("dependencies", {}), **manifest.get("devDependencies", {})}[PACKAGE]


@functools.cache
def all_glyphs():
    """Name to SVG. The first checkout to install the package shares it with the others through the cache."""
    key = digest(PACKAGE, version())
    if not cache.path_of(key).exists():
        installed = ROOT / "tools/node_modules" / PACKAGE / "icons.json"
        if not installed.exists():
            raise ContentError(f"{PACKAGE} is not installed: run tools/setup")
        cache.store(key, installed.read_bytes())
    return {name: icon["body"] for name, icon in json.loads(cache.read(key))["icons"].items()}


def body(name):
    glyphs = all_glyphs()
    if name not in glyphs:
        import difflib

        raise ContentError(f'there is no glyph "{name}"; close are {difflib.get_close_matches(name, glyphs, 5)}')
    return glyphs[name]

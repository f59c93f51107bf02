"""Loads the Python sources under content/, which draw art and compose sound."""

import runpy
import sys

import cache


def key_of(path):
    """Changes with a generator and with the helpers beside it."""
    return cache.key_of_files([path, *path.parent.glob("_*.py")])


def load(path, function):
    """The named function of a generator. It may import the helpers of its own folder and of no other."""
    sys.path.insert(0, str(path.parent))
    try:
        return runpy.run_path(str(path))[function]
    finally:
        sys.path.pop(0)
        for helper in path.parent.glob("_*.py"):
            sys.modules.pop(helper.stem, None)

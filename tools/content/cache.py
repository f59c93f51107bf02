"""Slow results, kept outside the checkout under a key of everything that they are made from."""

import os
from pathlib import Path

from pipeline import digest

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "lantern-of-moss"


def path_of(key):
    return FOLDER / key[:2] / key


def read(key):
    return path_of(key).read_bytes()


def store(key, data):
    """Other builds may be reading the same key, so the file appears whole or not at all."""
    path = path_of(key)
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_suffix(f".{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def key_of_files(paths):
    return digest(*(path.read_bytes() for path in sorted(paths)))


def fill(make, jobs):
    """For each `key: arguments` of `jobs` that is not kept yet, keeps the bytes of make(*arguments)."""
    missing = [(make, key, arguments) for key, arguments in jobs.items() if not path_of(key).exists()]
    workers = min(len(missing), int(os.environ.get("JOBS") or os.cpu_count()))
    if not workers:
        return
    from concurrent.futures import ProcessPoolExecutor

    # Even one job gets a process: the text libraries start threads, and a later fork would hang on them.
    with ProcessPoolExecutor(workers) as pool:
        list(pool.map(_make, missing))


def _make(job):
    make, key, arguments = job
    store(key, make(*arguments))

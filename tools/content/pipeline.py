"""Runs the steps of the content build whose sources changed, and checks the references between them."""

import fcntl
import graphlib
import hashlib
import importlib
import json
import os
import time
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent.parent
CONTENT = ROOT / "content"
DEFAULT_OUT = ROOT / "build/dev/content"


class ContentError(Exception):
    """A fault in a source. The message says where, and is all that the author sees."""


def digest(*parts):
    """A short key for bytes and for anything that has a stable repr."""
    state = hashlib.blake2b(digest_size=16)
    for part in parts:
        state.update(part if isinstance(part, bytes) else repr(part).encode())
    return state.hexdigest()


def shown(place):
    """A path as its author would type it; any other description of a place as it is."""
    return str(place).removeprefix(f"{ROOT}/")


def load_yaml(path, verbatim=False):
    """With `verbatim` every value is a text, so that "No" and "10:30" stay what they are."""
    import yaml  # Slow to import, and a run with nothing to do never needs it.

    loader = "BaseLoader" if verbatim else "SafeLoader"
    try:
        return yaml.load(path.read_bytes(), Loader=getattr(yaml, f"C{loader}", getattr(yaml, loader)))
    except yaml.YAMLError as error:
        raise ContentError(f"{shown(path)}: {error}") from None


class Step:
    """What a step's run() works with: its sources, its output and the names it provides and refers to."""

    def __init__(self, content, out, results):
        self.content = content
        self.out = out
        self.written = set()
        self.provided = {}
        self.referred = {}
        self.expected = {}
        self.complaints = []
        self._results = results

    def sources(self, pattern):
        """The files under content/ that match a glob pattern, in a fixed order."""
        return sorted(path for path in self.content.glob(pattern) if path.is_file())

    def result(self, name):
        """What the run() of a step in NEEDS returned; None if there is no such step."""
        return self._results.get(name)

    def write(self, name, data):
        """Writes text or bytes to the output, leaving the file alone if it holds them already."""
        data = data.encode() if isinstance(data, str) else data
        path = self.out / name
        self.written.add(str(name))
        if not path.is_file() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)

    def write_json(self, name, value):
        self.write(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def provide(self, kind, name, where=""):
        """Declares that something exists. Two places may not provide the same thing."""
        first = self.provided.setdefault(kind, {}).setdefault(str(name), shown(where))
        if first != shown(where):
            raise ContentError(f'{shown(where)}: the {kind} "{name}" is already made by {first}')

    def refer(self, kind, name, where=""):
        """Declares that the build is broken unless some step provides this."""
        self.referred.setdefault(kind, {}).setdefault(str(name), shown(where))

    def expect(self, kind, name, where=""):
        """Like refer(), but the game can start without it: a draft only warns of it."""
        self.expected.setdefault(kind, {}).setdefault(str(name), shown(where))

    def complain(self, fault):
        """A fault that the game can start with: a draft only warns of it."""
        self.complaints.append(fault)


def discover_steps():
    paths = sorted((TOOLS / "steps").glob("[!_]*.py"))
    return {path.stem: importlib.import_module(f"steps.{path.stem}") for path in paths}


def build(steps, content, out, draft=False):
    """Brings `out` up to date. Returns the names of the steps that had to run."""
    state = out.with_name(out.name + "-state")
    state.mkdir(parents=True, exist_ok=True)
    needs = {name: [n for n in getattr(step, "NEEDS", ()) if n in steps] for name, step in steps.items()}
    tools = _stamps(TOOLS)
    records, ran = {}, []
    with open(state / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for name in graphlib.TopologicalSorter(needs).static_order():
            sources = [_stamps(content / source) for source in steps[name].SOURCES]
            key = digest(tools, sources, [records[need]["resultKey"] for need in needs[name]])
            path = state / f"{name}.json"
            record = _read_record(path)
            if record.get("key") != key or not all(os.path.exists(f"{out}/{f}") for f in record["written"]):
                step = Step(content, out, {need: records[need]["result"] for need in needs[name]})
                record = _run(name, steps[name], step, record, path, key)
                ran.append(name)
            records[name] = record
    _check_references(records.values(), draft)
    return ran


def _stamps(root):
    """The size and time of every file at or below a path."""
    paths = [str(root)] if root.is_file() else []
    for folder, _, names in os.walk(root):
        if not folder.endswith("__pycache__"):
            paths += [f"{folder}/{name}" for name in names]
    return [(path, (status := os.stat(path)).st_size, status.st_mtime_ns) for path in sorted(paths)]


def _read_record(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError):
        return {}


def _run(name, module, step, previous, path, key):
    started = time.monotonic()
    result = module.run(step)
    for stale in set(previous.get("written", ())) - step.written:
        (step.out / stale).unlink(missing_ok=True)
    record = {
        "key": key,
        "written": sorted(step.written),
        "provided": step.provided,
        "referred": step.referred,
        "expected": step.expected,
        "complaints": step.complaints,
        "result": result,
        "resultKey": digest(result),
    }
    text = json.dumps(record)
    path.write_text(text)
    print(f"content: {name}, {len(step.written)} files in {time.monotonic() - started:.1f} s", flush=True)
    return json.loads(text)  # So that a fresh result and a remembered one look alike.


def _check_references(records, draft):
    provided, faults, loose_ends = {}, [], []
    for record in records:
        for kind, names in record["provided"].items():
            known = provided.setdefault(kind, {})
            faults += [f'{names[n]}: the {kind} "{n}" is already made by {known[n]}' for n in names if n in known]
            known.update(names)
    for record in records:
        faults += _missing(record["referred"], provided)
        loose_ends += _missing(record["expected"], provided) + record["complaints"]
    if not draft:
        faults += loose_ends
    elif loose_ends:
        print(f"content: {len(loose_ends)} loose ends, such as {loose_ends[0]}; tools/content/build.py lists them")
    if faults:
        raise ContentError(f"{len(faults)} broken references\n" + "\n".join(faults))


def _missing(wanted, provided):
    return [
        f'{where}: there is no {kind} "{name}"'
        for kind, names in wanted.items()
        for name, where in names.items()
        if name not in provided.get(kind, {})
    ]

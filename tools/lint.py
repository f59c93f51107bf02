"""Runs clang-tidy over the game, the sandbox and the driver. The argument is a folder in which they are built.

A file that passed is not looked at again until it, a header of ours that it includes, or the checks change.
"""

import functools
import hashlib
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(sys.argv[1]).resolve()
PASSED = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "lantern-of-moss/lint"
PRECOMPILED = BUILD / "lint.pch"
LANGUAGE = ["-std=c++20", "-pthread", "-w", "-DFMT_SHARED"]


def inputs_of_objects():
    """Each object file's sources and headers, as the compiler reported them."""
    listing = subprocess.check_output(["ninja", "-C", BUILD, "-t", "deps"], text=True)
    blocks = [block.splitlines() for block in listing.split("\n\n") if block.strip()]
    return {lines[0].split(":")[0]: [line.strip() for line in lines[1:]] for lines in blocks}


@functools.cache
def digest_of(name):
    path = BUILD / name
    return b"" if name.startswith("/usr/") or "cmake_pch" in name else hashlib.sha256(path.read_bytes()).digest()


def search_flags(words):
    """The flags of a compiler's command that say where headers are."""
    system = [f"-isystem{folder}" for flag, folder in zip(words, words[1:]) if flag == "-isystem"]
    return [word for word in words if word.startswith("-I")] + system


def object_of(entry):
    """The object file that a compile command writes."""
    words = shlex.split(entry["command"])
    return words[words.index("-o") + 1]


def lint(entry, inputs):
    """What clang-tidy has to say of one file; nothing if it passes."""
    words = shlex.split(entry["command"])
    names = [str(ROOT / ".clang-tidy"), *inputs[object_of(entry)]]
    stamp = PASSED / hashlib.sha256(b"".join(sorted(map(digest_of, names)))).hexdigest()
    if stamp.exists():
        return ""

    flags = [*LANGUAGE, *search_flags(words), "-include-pch", PRECOMPILED]
    run = subprocess.run(["clang-tidy-19", "--quiet", entry["file"], "--", *flags], capture_output=True, text=True)
    if run.returncode != 0:
        return run.stdout or run.stderr
    stamp.touch()
    return ""


def main():
    PASSED.mkdir(parents=True, exist_ok=True)
    common = BUILD / "CMakeFiles/lantern_pch.dir/cmake_pch.hxx"
    subprocess.run(["clang++-19", *LANGUAGE, "-x", "c++-header", common, "-o", PRECOMPILED], check=True)

    ours = tuple(f"{ROOT}/{folder}/" for folder in ("src", "sandbox", "tools"))
    entries = [e for e in json.loads((BUILD / "compile_commands.json").read_text()) if e["file"].startswith(ours)]
    inputs = inputs_of_objects()
    unbuilt = [e["file"] for e in entries if object_of(e) not in inputs]
    if unbuilt:
        sys.exit(f"{len(unbuilt)} files are not built in {BUILD} yet, such as {unbuilt[0]}: build every target first")
    print(f"Linting {len(entries)} files", flush=True)
    with ThreadPoolExecutor(int(os.environ.get("JOBS") or os.cpu_count())) as pool:
        complaints = set(pool.map(functools.partial(lint, inputs=inputs), entries))
    sys.exit("".join(sorted(complaints)) or None)


if __name__ == "__main__":
    main()

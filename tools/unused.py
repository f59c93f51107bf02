"""Lists the public functions of the managers that nothing in the game or its tests calls.

A function that stays on purpose says why in its comment, which starts with "Kept:". The exit status is 1 while the
list is not empty.
"""

import re
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
CALLERS = (SOURCES, ROOT / "tests")
MANAGERS = SOURCES / "app" / "models"

CLASS = re.compile(r"^class (\w+)\b[^;]*: public (?:\w+::)*\w*(?:Manager|Mgr)\b", re.M)
MEMBER = re.compile(r"^    (?!return\b|using\b|friend\b|template\b)[^/(=]*?\b([A-Za-z_]\w*)\(")
WORD = re.compile(r"[A-Za-z_]\w*")


def public_functions(header):
    """(class, function, line, kept) for each public function that a manager's header declares."""
    lines = header.read_text().splitlines()
    text = "\n".join(lines)
    for match in CLASS.finditer(text):
        owner = match.group(1)
        first = text[: match.start()].count("\n")
        yield from _members(owner, lines, first, header)


def _members(owner, lines, first, header):
    public = False
    for number in range(first + 1, len(lines)):
        line = lines[number]
        if line.startswith("};"):
            return
        if line.strip() in ("public:", "protected:", "private:"):
            public = line.strip() == "public:"
            continue
        member = MEMBER.match(line)
        if not public or not member or "override" in line or "= delete" in line:
            continue
        name = member.group(1)
        if name in (owner, "operator") or name.startswith("~"):
            continue
        yield owner, name, f"{header.relative_to(ROOT)}:{number + 1}", _is_kept(lines, number)


def _is_kept(lines, number):
    while number > 0 and lines[number - 1].strip().startswith("//"):
        number -= 1
        if "Kept:" in lines[number]:
            return True
    return "Kept:" in lines[number]


def uses():
    """How often each word appears in the game's sources and tests."""
    words = Counter()
    for folder in CALLERS:
        for path in folder.rglob("*"):
            if path.suffix in (".h", ".cpp"):
                words.update(WORD.findall(path.read_text()))
    return words


def definitions(owner, name):
    pattern = re.compile(rf"\b{owner}::{name}\(")
    return sum(len(pattern.findall(path.read_text())) for path in MANAGERS.rglob("*.cpp"))


def main():
    words = uses()
    unused = []
    for header in sorted(MANAGERS.rglob("*.h")):
        for owner, name, where, kept in public_functions(header):
            if kept:
                continue
            declarations = sum(1 for _, other, _, _ in public_functions(header) if other == name)
            if words[name] - declarations - definitions(owner, name) <= 0:
                unused.append(f"{where}: {owner}::{name} is called by nothing")
    print("\n".join(unused))
    return 1 if unused else 0


if __name__ == "__main__":
    sys.exit(main())

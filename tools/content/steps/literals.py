"""Finds the text keys and picture names that the C++ spells out, so that the reference check covers them."""

import re

SOURCES = ("../src",)

LITERALS = {
    # Both keys of a choice count; a key that is only the start of a longer one does not.
    "text": re.compile(r'\bi18n\(\s*(?:[^"(),?;]+\?\s*)?"(\w+)"(?:\s*:\s*"(\w+)")?\s*[,)]'),
    "picture": re.compile(r'(?<!\+ )"#?([A-Za-z0-9]\w*\.png)"'),
}
COMMENT = re.compile(r"^\s*//.*", re.MULTILINE)
ERROR_CODE = re.compile(r"^ +(?!Err_None)\w+ = (\d+),", re.MULTILINE)


def run(step):
    code = (step.content / "../src").resolve()
    for path in sorted([*code.rglob("*.cpp"), *code.rglob("*.h")]):
        source = COMMENT.sub("", path.read_text())
        for kind, pattern in LITERALS.items():
            for match in pattern.finditer(source):
                for name in filter(None, match.groups()):
                    step.expect(kind, name, path)
    errors = code / "app/constant/ErrDefine.h"
    for number in ERROR_CODE.findall(errors.read_text()):
        step.expect("text", f"tip_errdefine_{number}", errors)

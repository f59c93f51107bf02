"""The game's languages, read from the header that the game itself uses."""

import re
from typing import NamedTuple

from pipeline import ROOT

HEADER = "../src/app/constant/Language.h"
WRITTEN_IN_FULL = ("zh", "en")
FALLBACK = "en"


class Language(NamedTuple):
    table: str
    suffix: str


def all_languages():
    """Code -> the name of its language table and the suffix of its translated tables."""
    header = (ROOT / "content" / HEADER).read_text()
    rows = re.findall(r'\{Language::\w+, "(\w+)", "\w+", "(\w+)", "(\w*)"', header)
    return {code: Language(table, suffix) for code, table, suffix in rows}


def table_suffixes():
    """Code -> suffix, for the languages that have translated tables of their own."""
    owners = {}
    for code, language in all_languages().items():
        owners.setdefault(language.suffix, code)
    return {code: suffix for suffix, code in owners.items()}

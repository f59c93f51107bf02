"""Gathers the data tables of all features, from CSV files and from formulas; docs/tables.md describes both."""

import csv
import re
from collections import defaultdict

import generators
import languages
from pipeline import ContentError, shown
from sheets import cell_text, write_table

SOURCES = ("tables", languages.HEADER)

# For each mark that a column may carry: every how many numbers of a cell an object id comes. A prize is
# written "id=0=count,id=0=count".
ID_STRIDES = {"id": 1, "good": 1, "ids": 1, "pairs": 2, "triples": 3, "prize": 3}


class Table:
    def __init__(self):
        self.columns = []
        self.rows = []
        self.goods = {}

    def add(self, step, headings, rows, where):
        self.columns += [heading.partition(":")[0] for heading in headings]
        for place, row in rows:
            for heading, value in row.items():
                _note_references(step, heading, cell_text(value), f"{where}, row {place}")
            self.rows.append({heading.partition(":")[0]: value for heading, value in row.items()})
            for heading in row:
                if heading.endswith(":good"):
                    self.goods[str(row[heading])] = _numbers(cell_text(self.rows[-1]["Result"]))[:2]


def run(step):
    """Returns the goods that are described like what they sell, each with that object and its count."""
    tables = defaultdict(Table)
    for path in step.sources("tables/**/*.csv"):
        tables[path.stem].add(step, *_read_csv(path), shown(path))
    for path in step.sources("tables/**/[!_]*.py"):
        for name, rows in generators.load(path, "tables")().items():
            tables[name].add(step, (), enumerate(rows, 1), f"{shown(path)}: {name}")
    for name, table in _with_translations(tables).items():
        write_table(step, name, table.rows, table.columns)
    return {"goods": {good: sold for table in tables.values() for good, sold in table.goods.items()}}


def _read_csv(path):
    """The headings, and each row with its line number."""
    with open(path, newline="", encoding="utf-8") as file:
        reader = csv.reader(("\n" if line.startswith("#") else line for line in file), skipinitialspace=True)
        lines = [(reader.line_num, cells) for cells in reader if cells]
    if not lines:
        raise ContentError(f"{shown(path)}: the file has no heading")
    headings = [heading.strip() for heading in lines[0][1]]
    for number, cells in lines:
        if len(cells) != len(headings):
            raise ContentError(f"{shown(path)}, row {number}: {len(cells)} cells for {len(headings)} columns")
    return headings, [(number, dict(zip(headings, map(str.strip, cells)))) for number, cells in lines[1:]]


def _numbers(text, mark=None):
    return re.split(r"[=,]", text) if mark == "prize" else re.findall(r"[^ :\[\]]+", text)


def _note_references(step, heading, text, where):
    column, _, mark = heading.partition(":")
    if not mark:
        return
    where = f"{where}, column {column}"
    if mark == "picture":
        return step.expect("picture", text, where)
    if mark not in ID_STRIDES:
        raise ContentError(f'{where}: the mark "{mark}" is none of picture, {", ".join(ID_STRIDES)}')
    numbers = _numbers(text, mark)
    if len(numbers) % ID_STRIDES[mark]:
        raise ContentError(f'{where}: "{text}" is not a list of {mark}')
    for object_id in numbers[:: ID_STRIDES[mark]]:
        if object_id != "0":
            step.expect("object", object_id, where)


def _with_translations(tables):
    """Turns "L_Tip.zh" and "L_Tip.en" into one table for each suffix, English standing in for what is missing."""
    named = {name: table for name, table in tables.items() if "." not in name}
    for base in {name.partition(".")[0] for name in tables if "." in name}:
        for code in languages.table_suffixes():
            if f"{base}.{code}" not in tables:
                raise ContentError(f"the translated table {base} lacks {base}.{code}")
        for code, suffix in languages.table_suffixes().items():
            named[base + suffix] = tables.get(f"{base}.{code}", tables[f"{base}.{languages.FALLBACK}"])
    return named

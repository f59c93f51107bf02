"""Turns content/objects into the description tables, and hands the icons it orders to the art step."""

import re

import generators
import languages
from pipeline import ContentError, load_yaml, shown
from sheets import write_table

RANGES = "../src/app/constant/itemID.h"
SOURCES = ("objects", RANGES, languages.HEADER)
NEEDS = ("tables",)

TEXT_COLUMNS = ("Name", "Des", "Tip", "MoreInfo")
PLAIN_GROUND = "teal"


def run(step):
    qualities = _read_qualities(step.content / RANGES)
    rows = {code: {} for code in languages.table_suffixes()}
    icons = {}
    for path in _object_files(step):
        entries = _read_entries(path)
        translations = _read_translations(path, rows, entries)
        for object_id, entry in entries.items():
            entry = entry | translations.get(object_id, {})
            where = f"{shown(path)}: {object_id}"
            step.provide("object", object_id, path)
            _check(step, entry, rows, where)
            stem = _picture_stem(step, object_id, entry, where)
            if "icon" in entry:
                icon = _icon(entry["icon"], _ground(object_id, qualities))
                icons.setdefault(shown(path), {})[f"{stem}.png"] = icon
            for code, table in rows.items():
                table[str(object_id)] = {"Index": object_id, "Icon": stem, **_texts(entry, code)}
    _describe_goods(step, rows)
    for code, suffix in languages.table_suffixes().items():
        write_table(step, f"L_Description{suffix}", rows[code].values(), ("Index", *TEXT_COLUMNS, "Icon"))
    return {"icons": icons}


def _describe_goods(step, rows):
    for good, (sold, count) in step.result("tables")["goods"].items():
        step.provide("object", good, "a shop's catalogue")
        for table in rows.values():
            if sold in table:
                name = table[sold]["Name"] + (f" ×{int(count):,}" if int(count) > 1 else "")
                table[good] = table[sold] | {"Index": good, "Name": name}


def _object_files(step):
    """The files that define objects; `items.ar.yaml` beside them holds the names of their objects in one language."""
    files = step.sources("objects/**/*.yaml") + step.sources("objects/**/[!_]*.py")
    return [path for path in files if "." not in path.stem]


def _read_translations(path, codes, entries):
    """Object id -> {code: texts} from the translation files beside a file of objects."""
    translations = {}
    for code in codes:
        if code in languages.WRITTEN_IN_FULL:
            continue
        beside = path.with_name(f"{path.stem}.{code}.yaml")
        if not beside.is_file():
            continue
        for object_id, texts in (load_yaml(beside) or {}).items():
            if object_id not in entries:
                raise ContentError(f"{shown(beside)}: {object_id} is no object of {shown(path)}")
            translations.setdefault(object_id, {})[code] = texts
    return translations


def _read_entries(path):
    return (load_yaml(path) or {}) if path.suffix == ".yaml" else dict(generators.load(path, "objects")())


def _check(step, entry, codes, where):
    for key in set(entry) - {"icon", "picture", *codes}:
        raise ContentError(f'{where}: unknown key "{key}"')
    for code in codes:
        if not entry.get(code):
            step.complain(f"{where}: no name in {code}")


def _texts(entry, code):
    texts = entry.get(code, entry[languages.FALLBACK])
    return dict(zip(TEXT_COLUMNS, texts.split(" | ") if isinstance(texts, str) else texts))


def _picture_stem(step, object_id, entry, where):
    stem = entry.get("picture", object_id)
    if stem == "none":
        return None
    step.expect("picture", f"{stem}.png", where)
    return stem


def _icon(icon, ground):
    look = {"glyph": icon} if isinstance(icon, str) else icon
    return look if "same" in look else {"ground": ground, **look}


def _read_qualities(header):
    rows = re.findall(r"\{(\d+), (\d+)\}, Colors::(\w+)", header.read_text())
    return [(range(int(first), int(last) + 1), colour.lower()) for first, last, colour in rows]


def _ground(object_id, qualities):
    return next((colour for ids, colour in qualities if object_id in ids), PLAIN_GROUND)

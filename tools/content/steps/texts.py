"""Joins the texts of all features into one table for each language."""

import re

import languages
from pipeline import ContentError, load_yaml, shown

SOURCES = ("texts", languages.HEADER)

PLURAL_FORMS = {"zero", "one", "two", "few", "many", "other"}
PLACEHOLDER = re.compile(r"(?<!%)%[{<] *(\w+)")


def run(step):
    known = languages.all_languages()
    texts = {code: {} for code in known}
    homes = {}
    for path in sorted(step.sources("texts/**/*.yaml"), key=lambda path: path.parent.name != "general"):
        if path.stem not in known:
            raise ContentError(f'{shown(path)}: the name is none of {", ".join(known)}')
        _add_file(step, path, texts[path.stem], homes)
    for key, home in homes.items():
        _check_translations(step, key, texts, home)
        step.provide("text", key, home)
    for code, language in known.items():
        step.write_json(f"language/{language.table}.json", texts[code])
    return {code: {key: _plain(text) for key, text in table.items()} for code, table in texts.items()}


def _add_file(step, path, table, homes):
    for key, text in (load_yaml(path, verbatim=True) or {}).items():
        if not _is_text(text):
            raise ContentError(f'{shown(path)}: "{key}" is neither a text nor plural forms with "other"')
        home = homes.setdefault(key, path.parent)
        if key in table:
            step.complain(f'{shown(path)}: the text "{key}" is already written in {shown(home)}')
        table.setdefault(key, text)


def _is_text(text):
    if isinstance(text, dict):
        return "other" in text and set(text) <= PLURAL_FORMS and all(map(_is_text, text.values()))
    return isinstance(text, str) and text != ""


def _plain(text):
    return text["other"] if isinstance(text, dict) else text


def _check_translations(step, key, texts, home):
    for code in texts:
        if key not in texts[code]:
            step.complain(f'{shown(home)}/{code}.yaml lacks the text "{key}"')
    placeholders = {frozenset(PLACEHOLDER.findall(_plain(table[key]))) for table in texts.values() if key in table}
    if len(placeholders) > 1:
        step.complain(f'{shown(home)}: the languages differ in the placeholders of "{key}"')

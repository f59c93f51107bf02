"""Packs the launcher's texts and the loading tips, in every language, into launcher.zip."""

import csv
import io
import json
import zipfile

import languages

SOURCES = ("tables",)
NEEDS = ("texts", "tables")

KEY_PREFIXES = ("STR_LCHER_", "UPDATE_ERR_")


def run(step):
    texts = step.result("texts")
    package = io.BytesIO()
    with zipfile.ZipFile(package, "w") as archive:
        for code, language in languages.all_languages().items():
            own = {key: text for key, text in (texts["en"] | texts[code]).items() if key.startswith(KEY_PREFIXES)}
            # An entry made from a bare ZipInfo carries no date, so the same texts give the same bytes.
            archive.writestr(zipfile.ZipInfo(f"{code}.json"), json.dumps(own | _tips(step, language)), zipfile.ZIP_DEFLATED)
    step.write("launcher.zip", package.getvalue())


def _tips(step, language):
    with open(step.out / f"tables/L_Tip{language.suffix}.csv", encoding="utf-8") as table:
        return {f"tip_{row['Index']}": row["Tip"] for row in csv.DictReader(table)}

"""Compiles content/layouts to the JSON files of the folder "ui"; see docs/layouts.md."""

SOURCES = ("layouts",)


def run(step):
    from layout import document, source  # Brings in YAML, which a run with nothing to do can spare.

    library = source.Library(*step.sources(f"layouts/{source.STYLES_FILE}"))
    for path in step.sources("layouts/**/*.yaml"):
        if path.name == source.STYLES_FILE:
            continue
        try:
            layout = document.compile_layout(library.read(path), library.palette, step.refer)
        except (AttributeError, TypeError, ValueError) as error:
            raise source.LayoutError(path, f"a value is of the wrong kind ({error})") from error
        step.provide("layout", f"{path.stem}.json", path)
        step.write_json(f"ui/{path.stem}.json", layout)

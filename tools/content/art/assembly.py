"""From the sources in content/art to the files that the game reads. Each stage is kept in the cache."""

import pickle
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path

import cache
import generators
from art import captions, glyphset, packing, render, storage
from art.studio import DENSITY, LARGE_ICON, Picture, Studio
from pipeline import ContentError, digest, load_yaml, shown

LIBRARY = Path(__file__).parent
RIGHT_TO_LEFT = {"ar"}


@dataclass
class Rendered:
    """A picture, where its pixels are kept, and the part of the index that lists it."""

    picture: Picture
    key: str
    listing: dict
    file: str = None  # what it is packed into, when not its sheet or its own name


def assemble(step):
    """Returns the size of every picture, for the steps that need them."""
    studios = _run_sources(step)
    index = {"sheets": {}, "pictures": {}, "captions": {language: {} for language in captions.LANGUAGE_SHEETS}}
    for path, studio in studios.items():
        _declare(step, path, studio)
    texts = step.result("texts") or {}
    rendered = _render_pictures(studios, index) + _render_captions(studios, index, texts)
    rendered += _render_spoken_icons(studios, index, texts)
    _write_sheets(step, rendered, index)
    _add_aliases(studios, index["pictures"])
    _add_spoken_large_icons(studios, index["captions"])
    step.write_json("pictures.json", index)
    listed = {**index["pictures"], **index["captions"]["en"]}
    return {"sizes": {name: entry["size"] for name, entry in listed.items()}}


def _run_sources(step):
    library = digest(cache.key_of_files(LIBRARY.glob("*.py")), glyphset.version())
    paths = step.sources("art/**/[!_]*.py") + step.sources("art/**/*.yaml")
    keys = {path: digest(library, generators.key_of(path)) for path in paths}
    cache.fill(_run_source, {key: (path,) for path, key in keys.items()})
    for path, lines in (step.result("objects") or {}).get("icons", {}).items():
        keys[path] = digest(library, lines)
        cache.fill(_run_source, {keys[path]: (path, lines)})
    return {path: pickle.loads(cache.read(key)) for path, key in keys.items()}


def _run_source(path, lines=None):
    """Draws a generator, a file of icon lines, or the given lines that an object file asked for."""
    studio = Studio()
    if lines is None and path.suffix == ".yaml":
        lines = load_yaml(path) or {}
    try:
        if lines is None:
            generators.load(path, "draw")(studio)
        else:
            studio.entries(lines)
    except ContentError as error:
        raise ContentError(f"{shown(path)}: {error}") from None
    return pickle.dumps(studio)


def _declare(step, path, studio):
    names = [picture.name for picture in studio.pictures] + [entry[0] for entry in studio.aliases + studio.captions]
    for name in names:
        if name in step.provided.get("picture", ()):
            raise ContentError(f'{shown(path)}: "{name}" is already drawn by {step.provided["picture"][name]}')
        step.provide("picture", name, path)
    for kind, folder, name, data in studio.files:
        step.provide(kind, f"{name}.json" if kind == "layout" else name, path)
        step.write_json(f"{folder}/{name}.json", data)
    for kind, name in studio.references:
        step.refer(kind, name, path)


def _render_pictures(studios, index):
    renderer = cache.key_of_files([LIBRARY / "render.py"])
    jobs, rendered = {}, []
    for picture in (picture for studio in studios.values() for picture in studio.pictures):
        key = digest(renderer, picture.document.encode(), picture.pixels, picture.opaque)
        jobs[key] = (picture.document, picture.pixels, picture.opaque)
        rendered.append(Rendered(picture, key, index["pictures"]))
    cache.fill(render.picture, jobs)
    return rendered


def _render_captions(studios, index, texts):
    renderer = cache.key_of_files(LIBRARY / name for name in ("render.py", "captions.py", "palette.py", "svg.py"))
    jobs, rendered = {}, []
    for name, text_key, size, style in (caption for studio in studios.values() for caption in studio.captions):
        for language, sheet in captions.LANGUAGE_SHEETS.items():
            # A key that English lacks too is reported by the reference check.
            words = texts.get(language, {}).get(text_key) or texts.get("en", {}).get(text_key, text_key)
            picture = Picture(name, size, "", DENSITY, sheet)
            key = digest(renderer, words, size, style)
            jobs[key] = (words, size, style, picture.pixels)
            rendered.append(Rendered(picture, key, index["captions"][language]))
    cache.fill(captions.picture, jobs)
    return rendered


def _render_spoken_icons(studios, index, texts):
    """Each language's own words for the marks that tell a time; English reads the mark as it is written."""
    renderer = cache.key_of_files(LIBRARY / name for name in ("render.py", "icons.py", "palette.py", "svg.py"))
    jobs, rendered = {}, []
    for icon in (icon for studio in studios.values() for icon in studio.spoken_icons):
        for language in captions.LANGUAGE_SHEETS.keys() - {"en"}:
            # A key that a language lacks is reported by the texts step.
            form = texts.get(language, {}).get(icon.text_key) or texts["en"][icon.text_key]
            words = form.replace("%{count}", str(icon.count))
            picture = Picture(icon.name, (icon.size, icon.size), icon.document(words, language in RIGHT_TO_LEFT))
            key = digest(renderer, picture.document.encode(), picture.pixels)
            jobs[key] = (picture.document, picture.pixels, False)
            stem = (icon.sheet or icon.name).removesuffix(".png")
            rendered.append(Rendered(picture, key, index["captions"][language], f"{stem}.{language}.png"))
    cache.fill(render.picture, jobs)
    return rendered


def _add_spoken_large_icons(studios, captions_of):
    for icon in (icon for studio in studios.values() for icon in studio.spoken_icons if icon.large_name):
        for listing in captions_of.values():
            if icon.name in listing:
                listing[icon.large_name] = listing[icon.name] | {"size": (LARGE_ICON, LARGE_ICON)}


def _write_sheets(step, rendered, index):
    sheets = defaultdict(list)
    for item in rendered:
        sheets[item.file or item.picture.sheet or item.picture.name].append(item)
    jobs, kept = {}, {}
    for name, items in sheets.items():
        kept[name], places = _arrange(name, items, jobs)
        step.provide("sheet", name)
        for item in items:
            entry = {"sheet": name, "rect": (*places[item.key], *item.picture.pixels), "size": item.picture.size}
            item.listing[item.picture.name] = entry | ({"insets": item.picture.insets} if item.picture.insets else {})
    cache.fill(render.sheet, jobs)
    storer = cache.key_of_files(LIBRARY / name for name in ("storage.py", "qoi.py"))
    stored = {name: digest(storer, key) for name, key in kept.items()}
    cache.fill(storage.stored, {stored[name]: (key,) for name, key in kept.items()})
    for name, items in sheets.items():
        data = cache.read(stored[name])
        stem = f"spriteSheet/{name}.sheet" if items[0].picture.sheet else f"pictures/{name.removesuffix('.png')}"
        file = stem + storage.ending(data)
        index["sheets"][name] = {"file": file} | ({"opaque": True} if all(i.picture.opaque for i in items) else {})
        step.write(file, data)


def _arrange(name, items, jobs):
    """Returns the key of the sheet's image and the place of each picture's key; equal pictures share a place."""
    sizes = {item.key: item.picture.pixels for item in items}
    if len(sizes) == 1:
        return items[0].key, {items[0].key: (0, 0)}
    packed = packing.pack(list(sizes.values()))
    if packed is None:
        raise ContentError(f'the sheet "{name}" is over {packing.MAX_SIDE} pixels a side: split it')
    size, corners = packed
    job = (size, [(key, *corner) for key, corner in zip(sizes, corners)])
    jobs[digest(job)] = job
    return digest(job), dict(zip(sizes, corners))


def _add_aliases(studios, pictures):
    aliases = {name: (original, size, path) for path, s in studios.items() for name, original, size in s.aliases}

    def resolve(name, seen):
        if name not in pictures:
            original, size, path = aliases[name]
            if original in seen or (original not in pictures and original not in aliases):
                raise ContentError(f'{shown(path)}: there is no picture "{original}" for "{name}"')
            entry = resolve(original, {*seen, name})
            pictures[name] = entry | ({"size": size} if size else {})
        return pictures[name]

    for name in aliases:
        resolve(name, set())

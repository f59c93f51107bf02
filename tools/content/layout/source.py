"""Reads layout sources and resolves their styles, pieces and repeats into trees of widgets."""

import difflib
import re
from dataclasses import dataclass, field
from pathlib import Path

import yaml
from pipeline import ContentError, shown

STYLES_FILE = "styles.yaml"
CONTAINERS = ("row", "column", "grid", "stack")

_PLACEMENT = {"name", "size", "w", "h", "at", "offset", "margin", "hidden", "tag", "z", "rotation", "opacity"}
_ARRANGEMENT = {"pad", "gap", "align", "justify", "columns", "stretch", "keepOrder"}
_TYPE = {"font", "fontSize", "color", "outline"}
_PICTURE = {"picture", "slice"}

#: What each kind of widget understands besides its placement and the arrangement of its children.
KINDS = {
    "box": _PICTURE | {"color", "gradient", "clip", "touch", "mirror"},
    "image": _PICTURE | {"fit", "flipX", "flipY", "mirror", "color", "touch"},
    "label": _TYPE | {"text", "literal", "lines", "textAlign", "valign"},
    "digits": {"literal", "picture", "cell", "first"},
    "bitmap": {"literal", "font"},
    "button": _TYPE | _PICTURE | {"text", "literal", "pressed", "disabled", "disabledColor", "icon", "flipX", "mirror"},
    "check": {"picture", "mark"},
    "progress": _PICTURE | {"percent", "reverse"},
    "range": _PICTURE | {"fill", "thumb", "percent"},
    "input": _TYPE | _PICTURE | {"placeholder", "limit", "password", "lines", "textAlign"},
    "scroll": {"direction", "bounce"},
    "list": {"direction", "bounce"},
    "recycler": {"direction", "bounce"},
    "pages": set(),
    "particles": {"file"},
}


class LayoutError(ContentError):
    """A mistake in a layout source. The message starts with its file and line."""

    def __init__(self, where, message):
        super().__init__(f"{shown(where)}: {message}")


class _Mapping(dict):
    """A YAML mapping that remembers where it was written."""

    where = ""

    def replaced(self, items):
        copy = _Mapping(items)
        copy.where = self.where
        return copy


@dataclass
class Widget:
    kind: str
    props: dict
    where: str
    container: str = "stack"
    children: list = field(default_factory=list)

    def get(self, key, default=None):
        value = self.props.get(key)
        return default if value is None else value

    def error(self, message):
        return LayoutError(self.where, f"{self.get('name', self.kind)}: {message}")


def suggestion(word, choices):
    close = difflib.get_close_matches(str(word), list(choices), n=1)
    return f" (did you mean '{close[0]}'?)" if close else ""


def read_yaml(path):
    class Loader(getattr(yaml, "CSafeLoader", yaml.SafeLoader)):
        pass

    def mapping(loader, node):
        result = _Mapping(loader.construct_mapping(node, deep=True))
        result.where = f"{path}:{node.start_mark.line + 1}"
        if len(result) != len(node.value):
            raise LayoutError(result.where, "a key is written twice")
        return result

    Loader.add_constructor("tag:yaml.org,2002:map", mapping)
    try:
        content = yaml.load(Path(path).read_text(encoding="utf-8"), Loader)
    except yaml.YAMLError as error:
        raise LayoutError(path, error) from error
    if not isinstance(content, _Mapping):
        raise LayoutError(path, "expected a mapping")
    return content


def _substitute(value, arguments):
    """Replaces $name and ${name}. A value that is one reference alone keeps the argument's type."""
    if isinstance(value, _Mapping):
        # A repeat inside a repeat has a $n and an $item of its own.
        own = ("n", "item") if "each" in value else ()
        inner = {name: argument for name, argument in arguments.items() if name not in own}
        return value.replaced(
            {key: _substitute(item, arguments if key == "each" else inner) for key, item in value.items()}
        )
    if isinstance(value, list):
        return [_substitute(item, arguments) for item in value]
    if not isinstance(value, str):
        return value
    if value.startswith("$") and value[1:] in arguments:
        return arguments[value[1:]]

    def argument(match):
        return str(arguments.get(match[1] or match[2], match[0]))

    return re.sub(r"\$(?:\{(\w+)\}|([A-Za-z]+))", argument, value)


def _repeats(spec):
    """The copies that `each` asks for: $n counts from 1, $item is the entry, a mapping names its own."""
    if "each" not in spec:
        return [spec]
    entries = spec["each"]
    if isinstance(entries, int):
        entries = range(1, entries + 1)
    elif not isinstance(entries, list):
        raise LayoutError(spec.where, "'each' takes a count or a list")
    body = spec.replaced({key: value for key, value in spec.items() if key != "each"})
    return [
        _substitute(body, {"n": number, **(entry if isinstance(entry, dict) else {"item": entry})})
        for number, entry in enumerate(entries, 1)
    ]


def _split_size(spec):
    props = dict(spec)
    if "size" in props:
        size = props.pop("size")
        if isinstance(size, list) and len(size) != 2:
            raise LayoutError(spec.where, "'size' is one length or [width, height]")
        width, height = size if isinstance(size, list) else (size, size)
        props = {"w": width, "h": height, **props}
    return props


def _extended(styles, additions):
    """A name is never redefined, since the pieces that use it would change with it."""
    for name, style in additions.items():
        if not isinstance(style, _Mapping):
            raise LayoutError(additions.where, f"the style '{name}' must be a mapping")
        if name in styles or name in KINDS or name in CONTAINERS:
            raise LayoutError(style.where, f"the style '{name}' exists already")
    return {**styles, **additions}


class Library:
    """The palette and the styles. A style with children is a reusable piece.

    A layout sees the shared styles, those of the styles.yaml beside it and its own, and no other feature's.
    """

    def __init__(self, shared_file):
        content = read_yaml(shared_file)
        self.palette = content.pop("palette", {})
        self._shared = _extended({}, content)
        self._by_folder = {shared_file.parent: self._shared}

    def read(self, path):
        """The widget tree of one layout file."""
        spec = read_yaml(path)
        styles = _extended(self._styles_in(path.parent), spec.pop("styles", {}))
        return self._widget(spec, styles)

    def _styles_in(self, folder):
        if folder not in self._by_folder:
            file = folder / STYLES_FILE
            self._by_folder[folder] = _extended(self._shared, read_yaml(file) if file.exists() else {})
        return self._by_folder[folder]

    def _widget(self, spec, styles):
        kind, props = self._resolve(spec, styles, ())
        widget = Widget(kind, props, spec.where)
        containers = [key for key in CONTAINERS if key in props]
        if len(containers) > 1:
            raise widget.error(f"both '{containers[0]}' and '{containers[1]}': nest one inside the other")
        known = KINDS[kind] | _PLACEMENT | _ARRANGEMENT | set(CONTAINERS)
        for key in props:
            if key not in known:
                raise widget.error(f"a {kind} has no '{key}'{suggestion(key, [*known, *styles, *KINDS])}")
        if containers:
            widget.container = containers[0]
            widget.children = self._children(widget, props.pop(widget.container) or [], styles)
        return widget

    def _children(self, parent, specs, styles):
        if not isinstance(specs, list):
            raise parent.error(f"'{parent.container}' takes a list of widgets")
        children = []
        for spec in specs:
            if isinstance(spec, str) and (spec in styles or spec in KINDS):
                spec = _Mapping({spec: None})
                spec.where = parent.where
            if not isinstance(spec, _Mapping):
                raise parent.error(f"'{spec}' is not a widget{suggestion(spec, styles)}")
            children += [self._widget(copy, styles) for copy in _repeats(spec)]
        return children

    def _resolve(self, spec, styles, trail):
        """Follows the first key of `spec` through the styles down to a kind, merging their settings."""
        props = _split_size(spec)
        head = next(iter(spec), None)
        if head not in KINDS and head not in styles:
            return "box", props
        name = props.pop(head)
        if isinstance(name, (list, dict)):
            raise LayoutError(spec.where, f"'{head}' takes a name; children go under 'row' or 'column'")
        if name is not None:
            props["name"] = name
        if head in KINDS:
            return head, props
        if head in trail:
            raise LayoutError(spec.where, f"the style '{head}' is made of itself")

        style = styles[head]
        arguments = {key: props.pop(key, default) for key, default in style.get("params", {}).items()}
        body = style.replaced({key: value for key, value in style.items() if key != "params"})
        kind, inherited = self._resolve(_substitute(body, arguments), styles, (*trail, head))
        return kind, {**inherited, **props}

"""Gives every widget of a tree its box. Boxes count from the top left corner of the parent."""

import math
import re
from dataclasses import dataclass

from .source import Widget

X, Y = 0, 1
#: A little more than the game's 1.25, so that rounding never makes a text shrink.
LINE_HEIGHT = 1.3
SCROLLING = ("scroll", "list", "recycler")
_ROUNDING = 0.5
_ALIGNMENTS = {"start": 0, "left": 0, "top": 0, "center": 0.5, "end": 1, "right": 1, "bottom": 1}
_CORNERS = {
    "top-left": (0, 0), "top": (0.5, 0), "top-right": (1, 0),
    "left": (0, 0.5), "center": (0.5, 0.5), "right": (1, 0.5),
    "bottom-left": (0, 1), "bottom": (0.5, 1), "bottom-right": (1, 1),
}  # fmt: skip


@dataclass
class Box:
    widget: Widget
    origin: list
    size: list
    #: The space that the children are arranged in: larger than `size` where they scroll.
    inner: list
    children: list


def choice(widget, key, table, default):
    value = widget.get(key, default)
    if not isinstance(value, str) or value not in table:
        raise widget.error(f"'{key}' is one of {', '.join(table)}")
    return table[value]


def _numbers(widget, key, counts):
    value = widget.get(key, 0)
    values = value if isinstance(value, list) else [value]
    if len(values) not in counts or not all(isinstance(item, (int, float)) for item in values):
        raise widget.error(f"'{key}' takes {' or '.join(map(str, counts))} numbers")
    return values * (max(counts) // len(values))


def edges(widget, key, axis):
    """The two sides along `axis` of `pad` or `margin`, which are written as in CSS."""
    top, right, bottom, left = _numbers(widget, key, (1, 2, 4))
    return (left, right) if axis == X else (top, bottom)


def _gap(widget, axis):
    return _numbers(widget, "gap", (1, 2))[axis]


def _length(widget, axis):
    return widget.get("wh"[axis])


def _main_axis(widget):
    return {"row": X, "column": Y}.get(widget.container)


def scroll_axis(widget):
    """The axis along which a scrolling widget moves, or None for both."""
    default = "horizontal" if widget.container == "row" else "vertical"
    return choice(widget, "direction", {"vertical": Y, "horizontal": X, "both": None}, default)


def _natural(widget, axis):
    """The length that the widget asks for, or None when it takes what its parent offers."""
    length = _length(widget, axis)
    if length is not None:
        return length if isinstance(length, (int, float)) else None
    if widget.kind in ("label", "input") and axis == Y:
        text = math.ceil(widget.get("fontSize", 20) * LINE_HEIGHT) * widget.get("lines", 1)
        return text + sum(edges(widget, "pad", Y))
    if widget.kind in (*SCROLLING, "pages"):
        return None
    return _content(widget, axis)


def _outer(widget, axis):
    length = _natural(widget, axis)
    return None if length is None else length + sum(edges(widget, "margin", axis))


def _flowing(widget):
    """The children that take room. One placed with `at` floats over a row, column or grid."""
    return [child for child in widget.children if widget.container == "stack" or "at" not in child.props]


def _content(widget, axis):
    """The length that holds the children, or None when some of them fill."""
    children = _flowing(widget)
    lengths = [_outer(child, axis) for child in children]
    known = [length for length in lengths if length is not None]
    across_a_row = widget.container == "row" and axis == Y
    if not known or (len(known) < len(lengths) and not across_a_row):
        return None
    if widget.container == "grid":
        count = _grid_shape(widget)[axis]
        total = max(known) * count + _gap(widget, axis) * (count - 1)
    elif axis == _main_axis(widget):
        total = sum(known) + _gap(widget, axis) * (len(known) - 1)
    else:
        total = max(known)
    return total + sum(edges(widget, "pad", axis))


def _grid_shape(widget):
    columns = widget.get("columns")
    if not isinstance(columns, int) or columns < 1:
        raise widget.error("a grid needs 'columns'")
    return columns, math.ceil(len(_flowing(widget)) / columns)


def _request(widget, axis, room):
    """(fixed length, share of what is left) of a child in a parent that offers `room`."""
    length = _length(widget, axis)
    if not isinstance(length, str):
        natural = _natural(widget, axis)
        return (0, 1) if natural is None else (natural, 0)
    if match := re.fullmatch(r"([\d.]+)%", length):
        return room * float(match[1]) / 100, 0
    if match := re.fullmatch(r"fill(?: ([\d.]+))?", length):
        return 0, float(match[1] or 1)
    raise widget.error(f"'{length}' is not a length: write a number, 'fill', 'fill 2' or '50%'")


def _check_fit(widget, axis, needed, room):
    if needed > room + _ROUNDING:
        raise widget.error(f"needs {needed:g} points of {('width', 'height')[axis]} but has {room:g}")


def _align(child, axis, start, room, alignment):
    """(origin, length) of a child alone in a slot."""
    before, after = edges(child, "margin", axis)
    room -= before + after
    fixed, share = _request(child, axis, room)
    length = room if share else fixed
    if "at" not in child.props:
        _check_fit(child, axis, length, room)
    return start + before + (room - length) * alignment, length


def _along(widget, axis, start, room):
    children = _flowing(widget)
    gap = _gap(widget, axis)
    gaps = gap * (len(children) - 1)
    requests = [_request(child, axis, room - gaps) for child in children]
    margins = [edges(child, "margin", axis) for child in children]
    needed = gaps + sum(fixed for fixed, _ in requests) + sum(map(sum, margins))
    _check_fit(widget, axis, needed, room)

    spare = room - needed
    shares = sum(share for _, share in requests)
    if not shares and widget.get("justify") == "spread" and len(children) > 1:
        gap += spare / (len(children) - 1)
    elif not shares:
        default = "center" if axis == X and widget.kind not in SCROLLING else "start"
        start += spare * choice(widget, "justify", {**_ALIGNMENTS, "spread": 0.5}, default)

    spans = []
    for (fixed, share), (before, after) in zip(requests, margins):
        length = fixed + (spare * share / shares if share else 0)
        spans.append((start + before, length))
        start += before + length + after + gap
    return spans


def _across(widget, axis, start, room):
    alignment = choice(widget, "align", _ALIGNMENTS, "center")
    spans = []
    for child in _flowing(widget):
        is_group = child.kind == "box" and child.children and _length(child, axis) is None
        if is_group and axis == X:
            before, after = edges(child, "margin", axis)
            spans.append((start + before, room - before - after))
        else:
            spans.append(_align(child, axis, start, room, alignment))
    return spans


def _in_cells(widget, axis, start, room):
    columns, rows = _grid_shape(widget)
    count = (columns, rows)[axis]
    gap = _gap(widget, axis)
    cell = (room - gap * (count - 1)) / max(count, 1)
    return [
        _align(child, axis, start + (index % columns, index // columns)[axis] * (cell + gap), cell, 0.5)
        for index, child in enumerate(_flowing(widget))
    ]


def _floating(child, axis, start, room):
    if not isinstance(child.get("at"), list):
        return _align(child, axis, start, room, choice(child, "at", _CORNERS, "center")[axis])
    indent = _numbers(child, "at", (2,))[axis]
    return _align(child, axis, start + indent, room - indent, 0)


def _spans(widget, axis, length):
    """(origin, length) of every child along one axis."""
    before, after = edges(widget, "pad", axis)
    room = length - before - after
    if widget.container == "stack" or widget.kind == "pages":
        return [_floating(child, axis, before, room) for child in widget.children]
    if widget.container == "grid":
        arrange = _in_cells
    else:
        arrange = _along if axis == _main_axis(widget) else _across
    flowing = iter(arrange(widget, axis, before, room))
    return [
        _floating(child, axis, 0, length) if "at" in child.props else next(flowing)
        for child in widget.children
    ]


def _place(widget, origin, size):
    if min(size) < 0:
        raise widget.error("there is no room left for it")
    inner = list(size)
    if widget.kind in SCROLLING and widget.children:
        for axis in (X, Y):
            if scroll_axis(widget) in (axis, None):
                inner[axis] = _content(widget, axis)
                if inner[axis] is None:
                    raise widget.error("what scrolls cannot fill: give every child a size")

    children = []
    for child, across, down in zip(widget.children, _spans(widget, X, inner[X]), _spans(widget, Y, inner[Y])):
        shift = _numbers(child, "offset", (1, 2))
        children.append(_place(child, [across[0] + shift[X], down[0] + shift[Y]], [across[1], down[1]]))
    return Box(widget, origin, size, inner, children)


def arrange(root, extra_height=0):
    """The boxes of a layout on a screen that is `extra_height` higher than the design."""
    size = [_natural(root, X), _natural(root, Y)]
    if None in size:
        raise root.error(f"the root needs a {'width' if size[X] is None else 'height'}: set 'size', 'w' or 'h'")
    if root.get("stretch"):
        size[Y] += extra_height
    return _place(root, [0, 0], size)

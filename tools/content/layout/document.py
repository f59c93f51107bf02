"""Writes arranged widgets as the JSON document of the game's layout loader."""

import json
import re

from .geometry import LINE_HEIGHT, SCROLLING, X, Y, arrange, choice, edges, scroll_axis
from .source import suggestion

MIN_FONT_SIZE = 16
MIN_BUTTON_HEIGHT = 44
#: Boxes are linear in the screen's height, so arranging once more at any other height gives their slopes.
_PROBE_HEIGHT = 1000
_ACROSS = {"left": 0, "center": 1, "right": 2}
_DOWN = {"top": 0, "center": 1, "bottom": 2}
_SCROLL_DIRECTIONS = {Y: 1, X: 2, None: 3}


def compile_layout(root, palette, refer):
    """The document of a widget tree. Calls refer(kind, name, where) for each picture, text and font it uses."""
    box = arrange(root)
    writer = _Writer(palette, refer)
    tree = writer.node(box, arrange(root, _PROBE_HEIGHT), None, None)
    return {"designWidth": box.size[X], "designHeight": box.size[Y], "widgetTree": tree}


def _anchor(widget):
    """Containers stand on their bottom left corner; the rest scale and turn about their middle."""
    return 0 if widget.kind in ("box", "pages", *SCROLLING) else 0.5


def _position(box, parent):
    """Where the box's anchor lies from its parent's anchor, with y pointing up."""
    if parent is None:
        return [_anchor(box.widget) * length for length in box.size]
    corner = (box.origin[X], parent.inner[Y] - box.origin[Y] - box.size[Y])
    return [
        corner[axis] + _anchor(box.widget) * box.size[axis] - _anchor(parent.widget) * parent.size[axis]
        for axis in (X, Y)
    ]


def _turns_round(parent):
    """Whether the children of a row or grid change places when it reads from the right."""
    if parent is None or parent.widget.container not in ("row", "grid"):
        return False
    return parent.widget.kind not in SCROLLING and not parent.widget.get("keepOrder")


def _places_mirrored(parent):
    """Whether a box's children, each placed where it says, change sides when it reads from the right."""
    return parent is not None and parent.widget.kind == "box" and bool(parent.widget.get("mirror"))


def _mirrored_x(box, parent):
    """Where the anchor of a child of a row, a grid or a mirrored box lies when it reads from the right; None
    elsewhere."""
    turns = _turns_round(parent) and "at" not in box.widget.props
    if not turns and not _places_mirrored(parent):
        return None
    corner = parent.inner[X] - box.origin[X] - box.size[X]
    return corner + _anchor(box.widget) * box.size[X] - _anchor(parent.widget) * parent.size[X]


def _tidy(options):
    return {
        key: round(value, 4) if isinstance(value, float) else value
        for key, value in options.items()
        if value is not None
    }


class _Writer:
    """One method for each kind of widget, giving the loader's class name and that class's options."""

    def __init__(self, palette, refer):
        self.palette = palette
        self.refer = refer

    def node(self, box, taller, parent, taller_parent, mirrored=False):
        """`mirrored`: whether the box lies in a row or grid that changes sides when it reads from the right,
        so that its texts' left and right change too. The pieces of one figure keep theirs."""
        widget = box.widget
        classname, options = getattr(self, f"_{widget.kind}")(widget, box)
        x, y = _position(box, parent)
        mirrored_x = _mirrored_x(box, parent)
        mirrored = (mirrored or mirrored_x is not None) and not (parent and parent.widget.get("keepOrder"))
        common = {
            "name": None if widget.get("name") is None else str(widget.get("name")),
            "x": x,
            "mirroredX": mirrored_x,
            "mirrorAlign": (mirrored and classname == "Label") or None,
            "y": y,
            "width": box.size[X],
            "height": box.size[Y],
            "anchorPointX": _anchor(widget),
            "anchorPointY": _anchor(widget),
            "stretchY": (_position(taller, taller_parent)[Y] - y) / _PROBE_HEIGHT or None,
            "stretchHeight": (taller.size[Y] - box.size[Y]) / _PROBE_HEIGHT or None,
            "visible": not widget.get("hidden"),
            "tag": widget.get("tag"),
            "ZOrder": widget.get("z", 0),
            "rotation": widget.get("rotation"),
            "opacity": widget.get("opacity"),
            "flipX": widget.get("flipX"),
            "flipY": widget.get("flipY"),
            "mirror": None if widget.kind == "box" else widget.get("mirror"),
            "touchAble": widget.get("touch"),
        }
        children = [
            self.node(child, tall, box, taller, mirrored) for child, tall in zip(box.children, taller.children)
        ]
        return {"classname": classname, "options": _tidy({**common, **options}), "children": children}

    def _picture(self, widget, key="picture"):
        name = widget.get(key)
        if name is None:
            return None
        name = str(name) if "." in str(name) else f"{name}.png"
        self.refer("picture", name, widget.where)
        return {"path": name}

    def _file(self, widget, key, kind):
        name = widget.get(key)
        if name is None:
            raise widget.error(f"it needs a '{key}'")
        self.refer(kind, name.split(".")[0], widget.where)
        return name

    def _text_key(self, widget, key):
        name = widget.get(key)
        if name is not None:
            self.refer("text", name, widget.where)
        return name

    def _caption(self, widget):
        literal = widget.get("literal")
        return {"textKey": self._text_key(widget, "text"), "text": None if literal is None else str(literal)}

    def _color(self, widget, value, prefix, opacity_key=None):
        if value is None:
            return {}
        code = self.palette.get(value, value)
        if not re.fullmatch(r"#([0-9a-fA-F]{2}){3,4}", str(code)):
            raise widget.error(f"there is no colour '{value}'{suggestion(value, self.palette)}")
        red, green, blue, *opacity = bytes.fromhex(code[1:])
        color = {f"{prefix}R": red, f"{prefix}G": green, f"{prefix}B": blue}
        return {**color, opacity_key: opacity[0] if opacity else 255} if opacity_key else color

    def _type(self, widget, color_prefix):
        size = widget.get("fontSize", 20)
        if size < MIN_FONT_SIZE:
            raise widget.error(f"text of size {size} cannot be read on a phone")
        return {
            "fontSize": size,
            "fontName": widget.get("font"),
            "outline": widget.get("outline"),
            **self._color(widget, widget.get("color", "text"), color_prefix),
        }

    def _box(self, widget, _):
        options = {
            "clipAble": widget.get("clip"),
            "backGroundImageData": self._picture(widget),
            "backGroundScale9Enable": widget.get("slice", True) if widget.get("picture") else None,
        }
        if gradient := widget.get("gradient"):
            top, bottom = gradient
            options |= self._color(widget, top, "bgStartColor", "bgColorOpacity")
            options |= {"colorType": 2, **self._color(widget, bottom, "bgEndColor")}
        elif widget.get("color"):
            options |= {"colorType": 1, **self._color(widget, widget.get("color"), "bgColor", "bgColorOpacity")}
        return "Panel", options

    def _image(self, widget, _):
        return "ImageView", {
            "fileNameData": self._picture(widget),
            "scale9Enable": widget.get("slice"),
            "keepAspect": widget.get("fit", not widget.get("slice")),
            **self._color(widget, widget.get("color"), "color"),
        }

    def _label(self, widget, box):
        options = self._type(widget, "color")
        if box.size[Y] < options["fontSize"] or box.size[X] < options["fontSize"]:
            raise widget.error(f"a box of {box.size[X]:g} by {box.size[Y]:g} is too small for its text")
        one_line = box.size[Y] < 2 * options["fontSize"] * LINE_HEIGHT
        return "Label", {
            **options,
            **self._caption(widget),
            "hAlignment": choice(widget, "textAlign", _ACROSS, "left"),
            "vAlignment": choice(widget, "valign", _DOWN, "center" if one_line else "top"),
            "areaWidth": box.size[X],
            "areaHeight": box.size[Y],
        }

    def _digits(self, widget, _):
        width, height = widget.get("cell", (0, 0))
        return "LabelAtlas", {
            "stringValue": str(widget.get("literal", "")),
            "charMapFileData": self._picture(widget),
            "itemWidth": width,
            "itemHeight": height,
            "startCharMap": str(widget.get("first", "0")),
        }

    def _bitmap(self, widget, _):
        return "LabelBMFont", {**self._caption(widget), "fileNameData": {"path": self._file(widget, "font", "font")}}

    def _button(self, widget, box):
        if box.size[Y] < MIN_BUTTON_HEIGHT:
            raise widget.error(f"a button is at least {MIN_BUTTON_HEIGHT} high, not {box.size[Y]:g}")
        return "Button", {
            "normalData": self._picture(widget),
            "pressedData": self._picture(widget, "pressed"),
            "disabledData": self._picture(widget, "disabled"),
            "iconData": self._picture(widget, "icon"),
            "scale9Enable": widget.get("slice"),
            **self._type(widget, "textColor"),
            **self._color(widget, widget.get("disabledColor"), "disabledTextColor"),
            **self._caption(widget),
        }

    def _check(self, widget, _):
        return "CheckBox", {
            "backGroundBoxData": self._picture(widget),
            "frontCrossData": self._picture(widget, "mark"),
            "scale9Enable": False,
        }

    def _progress(self, widget, _):
        return "LoadingBar", {
            "textureData": self._picture(widget),
            "scale9Enable": widget.get("slice", True),
            "percent": widget.get("percent", 0),
            "direction": 1 if widget.get("reverse") else 0,
        }

    def _range(self, widget, _):
        return "Slider", {
            "barFileNameData": self._picture(widget),
            "progressBarData": self._picture(widget, "fill"),
            "ballNormalData": self._picture(widget, "thumb"),
            "scale9Enable": True,
            "percent": widget.get("percent", 0),
        }

    def _input(self, widget, _):
        return "TextField", {
            **self._type(widget, "color"),
            "hAlignment": choice(widget, "textAlign", _ACROSS, "left"),
            "backGroundImageData": self._picture(widget),
            "placeHolderKey": self._text_key(widget, "placeholder"),
            "passwordEnable": widget.get("password"),
            "maxLengthEnable": widget.get("limit") is not None,
            "maxLength": widget.get("limit"),
            "multiLine": widget.get("lines", 1) > 1,
        }

    @staticmethod
    def _scrolling(widget):
        return {"direction": _SCROLL_DIRECTIONS[scroll_axis(widget)], "bounceEnable": widget.get("bounce", True)}

    def _rows(self, widget):
        if any(sum(edges(widget, "pad", axis)) for axis in (X, Y)):
            raise widget.error("a list has no 'pad': give it a 'margin'")
        return {**self._scrolling(widget), "itemsMargin": widget.get("gap")}

    def _scroll(self, widget, box):
        inner = {"innerWidth": box.inner[X], "innerHeight": box.inner[Y]}
        return "ScrollView", {**self._scrolling(widget), **inner}

    def _list(self, widget, _):
        return "ListView", self._rows(widget)

    def _recycler(self, widget, _):
        if widget.children:
            raise widget.error("the rows of a recycler come from code")
        return "ListViewEx", self._rows(widget)

    def _pages(self, *_):
        return "PageView", {}

    def _particles(self, widget, _):
        file = self._file(widget, "file", "particles")
        return "CustomParticleWidget", {"customProperty": json.dumps({"PlistFile": file})}

"""SVG as strings that are joined with +. The y axis points down.

Every shape takes further SVG attributes as keywords, with _ for -: `stroke`, `stroke_width`, `opacity`. Gradients,
filters and clips are returned as references; document() adds the definitions that a picture turns out to use.
"""

import math
import re
from html import escape

from art import glyphset, palette
from pipeline import digest

_definitions = {}


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, body="", **attributes):
    pairs = "".join(f' {k.replace("_", "-")}="{number(v)}"' for k, v in attributes.items() if v is not None)
    return f"<{tag}{pairs}>{body}</{tag}>" if body else f"<{tag}{pairs}/>"


def define(tag, body, **attributes):
    name = "d" + digest(tag, body, attributes)[:10]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def document(width, height, body):
    used = "".join(_definitions[name] for name in sorted(set(re.findall(r"url\(#(d\w{10})\)", body))))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" preserveAspectRatio="none" '
        f'stroke-linejoin="round" stroke-linecap="round"><defs>{used}</defs>{body}</svg>'
    )


def _stops(stops):
    """A stop is a colour, spaced evenly, or (offset, colour) or (offset, colour, opacity)."""
    full = [(i / (len(stops) - 1), s) if isinstance(s, str) else s for i, s in enumerate(stops)]
    return "".join(element("stop", offset=s[0], stop_color=s[1], stop_opacity=(*s, 1)[2]) for s in full)


def vertical(*stops):
    return define("linearGradient", _stops(stops), x2=0, y2=1)


def horizontal(*stops):
    return define("linearGradient", _stops(stops))


def radial(*stops, cx=0.5, cy=0.5, r=0.5):
    return define("radialGradient", _stops(stops), cx=cx, cy=cy, r=r)


def glow(colour, opacity=1):
    """A fill that fades from the middle to nothing."""
    return radial((0, colour, opacity), (0.45, colour, opacity * 0.4), (1, colour, 0))


def blur(deviation):
    """For the attribute `filter`."""
    blurring = element("feGaussianBlur", stdDeviation=deviation)
    return define("filter", blurring, x="-50%", y="-50%", width="200%", height="200%")


def clip(shape):
    """For the attribute `clip_path`."""
    return define("clipPath", shape)


def group(body, **attributes):
    return element("g", "".join(body), **attributes)


def placed(body, x=0, y=0, scale=1, turn=0, flip=False, **attributes):
    """Mirrors, scales and turns (clockwise, in degrees) about the origin, then moves."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale:.4f} {scale:.4f})"
    return group(body, transform=transform, **attributes)


def rect(x, y, width, height, fill="none", radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(commands, fill="none", **attributes):
    return element("path", d=commands, fill=fill, **attributes)


def through(points):
    """Path commands for straight lines through points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points, fill="none", **attributes):
    return path(through(points) + "Z", fill, **attributes)


def line(points, colour, width=1, **attributes):
    return path(through(points), stroke=colour, stroke_width=width, **attributes)


def star(x, y, outer, inner, fill, tips=5, **attributes):
    corners = [((outer, inner)[i % 2], math.pi * i / tips) for i in range(tips * 2)]
    return polygon([(x + r * math.sin(a), y - r * math.cos(a)) for r, a in corners], fill, **attributes)


def text(words, x, y, size, fill=palette.TEXT, anchor="middle", outline=0, font=palette.SANS, **attributes):
    """Bold text whose baseline is at y."""
    if outline:
        attributes = {"stroke": palette.INK, "stroke_width": outline * 2, "paint_order": "stroke", **attributes}
    style = {"font_size": size, "font_family": font, "font_weight": "bold", "text_anchor": anchor}
    return element("text", escape(str(words)), x=x, y=y, fill=fill, **style, **attributes)


def glyph(name, x, y, size, tint="gold", flip=False, shadow=True):
    """A glyph of the icon package in a square whose top left is (x, y)."""
    shape = glyphset.body(name)
    body = shape.replace("currentColor", vertical(*palette.tint(tint)))
    if shadow:
        dark = shape.replace("currentColor", palette.INK)
        body = placed(dark, y=10, opacity=0.5, stroke=palette.INK, stroke_width=16) + body
    return placed(body, x + size if flip else x, y, size / glyphset.SIDE, flip=flip)

"""What isometric solids are made of: a colour, and a pattern drawn in the plane of a face with y pointing up."""

import math
from dataclasses import dataclass
from typing import Callable

from art import palette, svg

BEAM = "#6a4426"


@dataclass(frozen=True)
class Material:
    colour: str
    pattern: Callable = None
    outlined: bool = True

    @property
    def edge(self):
        return palette.mix(self.colour, "#241a18", 0.62)

    def plain(self):
        return Material(self.colour)


def _steps(low, high, step):
    """Multiples of `step`, so that the patterns of neighbouring faces line up."""
    return [index * step for index in range(math.floor(low / step) - 1, math.ceil(high / step) + 1)]


def _courses(width, height, joints, variety):
    """Staggered rows of blocks, a few of them lighter or darker than the rest."""

    def pattern(box, chance):
        left, foot, right, top = box
        rows, ticks, tones = "", "", ["", ""]
        for y in _steps(foot, top, height):
            rows += f"M{left:.1f} {y}H{right:.1f}"
            for x in _steps(left, right, width):
                x += round(y / height) % 2 * width / 2
                ticks += f"M{x} {y}v{height}"
                if chance.random() < 0.45:
                    tones[chance.randrange(2)] += f"M{x} {y}h{width}v{height}h{-width}z"
        body = svg.path(tones[0], "#fff8e0", fill_opacity=variety * 1.3)
        body += svg.path(tones[1], "#30201c", fill_opacity=variety)
        body += svg.path(rows, stroke="#2a1c18", stroke_width=0.8, stroke_opacity=joints)
        return body + svg.path(ticks, stroke="#2a1c18", stroke_width=0.6, stroke_opacity=joints * 0.65)

    return pattern


masonry = _courses(11, 6, 0.2, 0.1)
paving = _courses(12, 12, 0.16, 0.07)
cobbles = _courses(9, 7, 0.17, 0.09)
tiles = _courses(6, 5.5, 0.34, 0.11)
boards = _courses(60, 4.5, 0.45, 0.12)


def planks(box, chance):
    left, foot, right, top = box
    seams = "".join(f"M{x} {foot:.1f}V{top:.1f}" for x in _steps(left, right, 4.5))
    return svg.path(seams, stroke="#2a1a10", stroke_width=0.7, stroke_opacity=0.4)


def straw(box, chance):
    left, foot, right, top = box
    body = ""
    for colour in ("#fff0b0", "#7a5420"):
        stalks = "".join(
            f"M{x + chance.uniform(0, 2):.1f} {y + chance.uniform(-1, 1):.1f}v{chance.uniform(2, 7):.1f}"
            for y in _steps(foot, top, 8)
            for x in _steps(left, right, 2.6)
        )
        body += svg.path(stalks, stroke=colour, stroke_width=0.6, stroke_opacity=0.42)
    return body


def framing(box, chance):
    left, foot, right, top = box
    bays = max(1, round((right - left) / 14))
    beams = "".join(f"M{left + (right - left) * i / bays:.1f} {foot:.1f}V{top:.1f}" for i in range(bays + 1))
    beams += "".join(f"M{left:.1f} {foot + y:.1f}H{right:.1f}" for y in range(5, int(top - foot), 18))
    return svg.path(beams, stroke=BEAM, stroke_width=1.9)


def stripes(box, chance):
    left, foot, right, top = box
    return svg.path("".join(f"M{x} {foot:.1f}V{top:.1f}h4.5V{foot:.1f}z" for x in _steps(left, right, 9)), "#fbf2dc")


def roofing(colour):
    return Material(colour, tiles)


STONE = Material("#d9d0bd", masonry)
MARBLE = Material("#f2ecdf", masonry)
FIELDSTONE = Material("#b9ae98", masonry)
DARK_STONE = Material("#858794", masonry)
BRICK = Material("#b8694a", masonry)
PAVING = Material("#c4bba6", paving)
PLASTER = Material("#f6e9c8")
HALF_TIMBER = Material("#f6e6bf", framing)
LOGS = Material("#b07a44", boards)
PLANKS = Material("#b98650", planks)
WOOD = Material("#8f6035")
IRON = Material("#5b6270")
GOLD = Material("#f0c14b")
THATCH = Material("#d9ac52", straw)

BLUE = roofing("#3b76c0")
RED = roofing("#c2452f")
CRIMSON = roofing("#8f2833")
ORANGE = roofing("#dd7a35")
TEAL = roofing("#2f9c8e")
PURPLE = roofing("#7b4dba")
GREEN = roofing("#5c8f3c")
SLATE = roofing("#566178")
SHINGLE = roofing("#a06f3d")

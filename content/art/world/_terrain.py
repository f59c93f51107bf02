"""The pieces of the world map and where they lie. The map file and the pieces' pictures both come from here.

A piece is one 200 by 200 picture whose lower half is a tile's diamond. Ground pieces cover the whole diamond;
decorations stand on plain ground. Water and rock stop armies and cities: they are the map's mask.
"""

import math
import random
from dataclasses import dataclass

SIDE = 351
TILE = (200, 100)
PLAIN = "world_map_ground.png"
BORDER_BASE = 100000
# The border ring: the two sides along x share one picture, the two along y another, and each corner has its own.
BORDERS = {1: "y_side", 3: "x_side", 4: "top", 5: "right", 7: "left", 8: "bottom"}
SEED = 20261228
THRONE = (175, 175)
THRONE_CLEARING = 14


@dataclass(frozen=True)
class Piece:
    picture: str
    kind: str
    variant: int
    blocks: bool = False


def _pieces():
    ground = [("grass", 6), ("field", 6), ("water", 8)]
    decorations = [("forest", 10), ("hills", 6), ("rock", 6)]
    pieces = [Piece(PLAIN, "plain", 0)]
    for prefix, kinds in (("CD", ground), ("TD", decorations)):
        number = 0
        for kind, count in kinds:
            for variant in range(count):
                number += 1
                pieces.append(Piece(f"{prefix}_{number}.png", kind, variant, kind in ("water", "rock")))
    return pieces


PIECES = _pieces()


def index_of(kind, variant):
    """The piece index in the map file, counted from 1."""
    return next(n for n, piece in enumerate(PIECES, 1) if piece.kind == kind and piece.variant == variant)


def border_picture(code):
    return f"WorldMapCityWall_{BORDER_BASE + code}.png"


class _Noise:
    """Smooth values from 0 to 1, from a grid of random ones `cell` tiles apart."""

    def __init__(self, chance, cell):
        self._cell = cell
        count = SIDE // cell + 3
        self._grid = [[chance.random() for _ in range(count)] for _ in range(count)]

    def at(self, x, y):
        gx, gy = x / self._cell, y / self._cell
        ix, iy = int(gx), int(gy)
        fx, fy = _smooth(gx - ix), _smooth(gy - iy)
        row, below = self._grid[ix], self._grid[ix + 1]
        top = row[iy] + (row[iy + 1] - row[iy]) * fy
        bottom = below[iy] + (below[iy + 1] - below[iy]) * fy
        return top + (bottom - top) * fx


def _smooth(t):
    return t * t * (3 - 2 * t)


def _field(chance, cells):
    layers = [_Noise(chance, cell) for cell in cells]
    weights = [1 / (n + 1) for n in range(len(cells))]
    total = sum(weights)
    return lambda x, y: sum(w * layer.at(x, y) for w, layer in zip(weights, layers)) / total


def layers():
    """The ground and the decoration of every tile, tile (x, y) at x * SIDE + y, as piece indices (0: none)."""
    chance = random.Random(SEED)
    wet, wooded, hilly, stony, farmed = (_field(chance, (23, 9)) for _ in range(5))
    ground, decoration = [0] * (SIDE * SIDE), [0] * (SIDE * SIDE)
    for x in range(SIDE):
        for y in range(SIDE):
            tile = x * SIDE + y
            ground[tile] = 1
            if math.hypot(x - THRONE[0], y - THRONE[1]) < THRONE_CLEARING:
                continue
            roll = chance.random()
            if wet(x, y) > 0.7:
                ground[tile] = index_of("water", chance.randrange(8))
            elif stony(x, y) > 0.72 and roll < 0.6:
                decoration[tile] = index_of("rock", chance.randrange(6))
            elif wooded(x, y) > 0.6 and roll < 0.55:
                decoration[tile] = index_of("forest", chance.randrange(10))
            elif hilly(x, y) > 0.66 and roll < 0.4:
                decoration[tile] = index_of("hills", chance.randrange(6))
            elif farmed(x, y) > 0.68 and roll < 0.5:
                ground[tile] = index_of("field", chance.randrange(6))
            elif roll < 0.07:
                ground[tile] = index_of("grass", chance.randrange(6))
            elif roll < 0.085:
                decoration[tile] = index_of("forest", chance.randrange(10))
    return ground, decoration

"""Lays out the world map from content/art/world/_terrain.py into "map/world_map", the file that the map view draws
and the server reads its mask from.

The file, all numbers little-endian:
    "LMAP", u16 version 1, u16 width, u16 height, u16 tile width, u16 tile height,
    u16 piece count, then per piece: u16 first id, u8 flags (1: water or rock), u8 name length, the name;
    u8 layer count, then per layer: u8 name length, the name, and width * height u8 piece indices,
    the entry of tile (x, y) at x * height + y, 0 for none.
"""

import struct

import generators

SOURCES = ("art/world/_terrain.py",)
VERSION = 1
BLOCKS = 1


def run(step):
    terrain = generators.load(step.content / "art/world/_terrain.py", "layers").__globals__
    pieces, side = terrain["PIECES"], terrain["SIDE"]
    out = bytearray(b"LMAP")
    out += struct.pack("<HHHHHH", VERSION, side, side, *terrain["TILE"], len(pieces))
    for first_id, piece in enumerate(pieces, 1):
        name = piece.picture.encode()
        out += struct.pack("<HBB", first_id, BLOCKS if piece.blocks else 0, len(name)) + name
        step.refer("picture", piece.picture, step.content / "art/world/_terrain.py")
    ground, decoration = terrain["layers"]()
    out += struct.pack("<B", 2)
    for name, data in ((b"ground", ground), (b"decoration", decoration)):
        out += struct.pack("<B", len(name)) + name + bytes(data)
    step.write("map/world_map", bytes(out))

"""The mini map: the world map's diamond in small, one pixel a tile, in the colours of its pieces."""

import base64
import io

import _terrain as terrain
from PIL import Image

from art import svg

WIDTH, HEIGHT = 1024, 512
COLOURS = {
    "plain": (114, 170, 72),
    "grass": (123, 178, 76),
    "field": (205, 170, 80),
    "water": (74, 166, 208),
    "forest": (58, 118, 60),
    "hills": (140, 190, 96),
    "rock": (150, 146, 134),
}
THRONE = (240, 200, 90)


def tiles_picture():
    ground, decoration = terrain.layers()
    image = Image.new("RGB", (terrain.SIDE, terrain.SIDE))
    pixels = image.load()
    for x in range(terrain.SIDE):
        for y in range(terrain.SIDE):
            index = decoration[x * terrain.SIDE + y] or ground[x * terrain.SIDE + y]
            pixels[y, x] = COLOURS[terrain.PIECES[index - 1].kind]
    tx, ty = terrain.THRONE
    for dx in range(-2, 3):
        for dy in range(-2, 3):
            pixels[ty + dy, tx + dx] = THRONE
    out = io.BytesIO()
    image.save(out, "PNG")
    return base64.b64encode(out.getvalue()).decode()


def draw(art):
    k = WIDTH / terrain.SIDE
    # Tile (x, y) is the pixel in row x and column y; the diamond's top corner is tile (0, 0).
    matrix = f"matrix({k / 2} {k / 4} {-k / 2} {k / 4} {WIDTH / 2} 0)"
    tiles = svg.element(
        "image", width=terrain.SIDE, height=terrain.SIDE, href=f"data:image/png;base64,{tiles_picture()}",
        transform=matrix, image_rendering="optimizeSpeed",
    )  # fmt: skip
    rim = svg.polygon([(0, HEIGHT / 2), (WIDTH / 2, 0), (WIDTH, HEIGHT / 2), (WIDTH / 2, HEIGHT)], stroke="#d19a35", stroke_width=4)
    art.picture("minimap.png", WIDTH, HEIGHT, tiles + rim, sheet="minimap", density=1)

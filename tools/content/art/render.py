"""Turns SVG into PNG files and PNG files into sheets."""

import struct
import zlib

from PIL import Image, ImageFilter

import cache


def rasterise(document, pixels):
    import cairo
    import gi

    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg

    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *pixels)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = pixels
    Rsvg.Handle.new_from_data(document.encode()).render_document(cairo.Context(surface), viewport)
    return Image.frombuffer("RGBA", pixels, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def picture(document, pixels, opaque):
    image = rasterise(document, pixels)
    return _png(image.convert("RGB") if opaque else _bled(image))


def sheet(size, places):
    """Puts kept pictures, given as (key, x, y), on one image."""
    images = [(Image.open(cache.path_of(key)), x, y) for key, x, y in places]
    page = Image.new("RGB" if all(image.mode == "RGB" for image, _, _ in images) else "RGBA", size)
    for image, x, y in images:
        # Shifted copies underneath repeat the edges, so that filtering never picks up a neighbour.
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            page.paste(image, (x + dx, y + dy))
    return _png(page)


def _bled(image):
    """Gives clear pixels the colour of their neighbours; black ones would darken the outline when filtered."""
    alpha = image.getchannel("A")
    spread = image.convert("RGBa").filter(ImageFilter.BoxBlur(1)).convert("RGBA")
    spread.paste(image, mask=alpha.point(lambda value: 255 if value else 0))
    spread.putalpha(alpha)
    return spread


def _png(image):
    """Leaves every row unfiltered, which Pillow cannot be told to do. This flat art packs as small without a
    filter, and the game decodes it twice as fast."""
    channels = {"RGB": 3, "RGBA": 4}[image.mode]
    width, height = image.size
    stride = width * channels
    pixels = image.tobytes()
    rows = b"".join(b"\0" + pixels[row * stride : (row + 1) * stride] for row in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2 if channels == 3 else 6, 0, 0, 0)
    signature = b"\x89PNG\r\n\x1a\n"
    return signature + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows)) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

"""Writes pictures as QOI ("Quite OK Image"), which the game decodes several times faster than PNG.

The format: a 14-byte header ("qoif", width and height as big-endian 32-bit numbers, the channels and the colour
space), then one chunk for each pixel or run of pixels, then seven zero bytes and a one. A chunk gives a pixel as a
run of the one before, as a place in a table of 64 pixels seen before (placed by a hash of each), as a small
difference from the one before, or whole. The Pillow of Debian 12 can neither read nor write it.
"""

import re
import struct

from PIL import Image

_RUN, _INDEX, _DIFF, _LUMA, _RGB, _RGBA = 0xC0, 0x00, 0x40, 0x80, 0xFE, 0xFF
_LONGEST_RUN = 62
_END = b"\0" * 7 + b"\1"
# A pixel and the ones after it that repeat it. Each match starts where the last ended, four bytes at a time.
_REPEATS = re.compile(rb"(.{4})\1*", re.DOTALL)


def encode(image):
    """The bytes of a QOI file of an RGB or RGBA Pillow image."""
    channels = {"RGB": 3, "RGBA": 4}[image.mode]
    width, height = image.size
    pixels = (image if channels == 4 else image.convert("RGBA")).tobytes()
    header = b"qoif" + struct.pack(">IIBB", width, height, channels, 0)
    return header + _chunks(pixels) + _END


def is_qoi(data):
    return data[:4] == b"qoif"


def decode(data):
    """A Pillow image of the bytes of a QOI file: RGB or RGBA, as its header says."""
    if not is_qoi(data):
        raise ValueError("not a QOI file")
    width, height, channels, _ = struct.unpack(">IIBB", data[4:14])
    pixels = bytearray(width * height * 4)
    seen = [(0, 0, 0, 0)] * 64
    red, green, blue, alpha = 0, 0, 0, 255
    place, at = 0, 14
    while place < len(pixels):
        byte = data[at]
        at += 1
        run = 1
        if byte == _RGB:
            red, green, blue = data[at : at + 3]
            at += 3
        elif byte == _RGBA:
            red, green, blue, alpha = data[at : at + 4]
            at += 4
        elif byte & 0xC0 == _INDEX:
            red, green, blue, alpha = seen[byte]
        elif byte & 0xC0 == _DIFF:
            red = (red + (byte >> 4 & 3) - 2) % 256
            green = (green + (byte >> 2 & 3) - 2) % 256
            blue = (blue + (byte & 3) - 2) % 256
        elif byte & 0xC0 == _LUMA:
            dg = (byte & 0x3F) - 32
            second = data[at]
            at += 1
            red = (red + dg + (second >> 4) - 8) % 256
            green = (green + dg) % 256
            blue = (blue + dg + (second & 0x0F) - 8) % 256
        else:
            run = (byte & 0x3F) + 1
        seen[(red * 3 + green * 5 + blue * 7 + alpha * 11) % 64] = (red, green, blue, alpha)
        pixels[place : place + 4 * run] = bytes((red, green, blue, alpha)) * run
        place += 4 * run
    image = Image.frombytes("RGBA", (width, height), bytes(pixels[: width * height * 4]))
    return image if channels == 4 else image.convert("RGB")


def _chunks(pixels):
    out = bytearray()
    seen = [b"\0\0\0\0"] * 64
    previous = b"\0\0\0\xff"
    for repeats in _REPEATS.finditer(pixels):
        pixel = repeats.group(1)
        count = (repeats.end() - repeats.start()) // 4
        if pixel != previous:
            _add_pixel(out, pixel, previous, seen)
            count -= 1
        _add_run(out, count)
        previous = pixel
    return bytes(out)


def _add_run(out, count):
    while count > 0:
        length = min(count, _LONGEST_RUN)
        out.append(_RUN | (length - 1))
        count -= length


def _add_pixel(out, pixel, previous, seen):
    red, green, blue, alpha = pixel
    place = (red * 3 + green * 5 + blue * 7 + alpha * 11) % 64
    if seen[place] == pixel:
        out.append(_INDEX | place)
        return
    seen[place] = pixel
    if alpha != previous[3]:
        out.append(_RGBA)
        out += pixel
        return
    dr = _signed(red - previous[0])
    dg = _signed(green - previous[1])
    db = _signed(blue - previous[2])
    dr_dg = _signed(dr - dg)
    db_dg = _signed(db - dg)
    if -3 < dr < 2 and -3 < dg < 2 and -3 < db < 2:
        out.append(_DIFF | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2))
    elif -33 < dg < 32 and -9 < dr_dg < 8 and -9 < db_dg < 8:
        out.append(_LUMA | (dg + 32))
        out.append((dr_dg + 8) << 4 | (db_dg + 8))
    else:
        out.append(_RGB)
        out += pixel[:3]


def _signed(difference):
    """A difference of two bytes as a signed byte holds it: wrapped round to -128 to 127."""
    return (difference + 128) % 256 - 128

"""Chooses the form in which the game reads each sheet: QOI, or the PNG that it is kept as."""

import io

from PIL import Image

import cache
from art import qoi

# The game decodes QOI three to seven times as fast as PNG, but QOI packs clear and flat areas less tightly, and
# every start with a full update folder hashes every byte of it. A picture is stored as QOI where that adds at
# most this many bytes for each of its pixels, which keeps most of what the decoding gains for a quarter of
# the bytes that storing every picture so would add.
MOST_BYTES_ADDED_A_PIXEL = 0.3


def stored(key):
    """The kept PNG of that key, as the game is to read it: in QOI where that adds few bytes."""
    png = cache.read(key)
    image = Image.open(io.BytesIO(png))
    encoded = qoi.encode(image)
    added = len(encoded) - len(png)
    return encoded if added <= MOST_BYTES_ADDED_A_PIXEL * image.width * image.height else png


def ending(data):
    """The file name ending of a stored picture."""
    return ".qoi" if qoi.is_qoi(data) else ".png"

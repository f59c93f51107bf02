"""Pictures of texts, shrunk until they fit their box."""

from art import palette, render, svg

LANGUAGE_SHEETS = {"zh": "zn", **{code: code for code in ("en", "ar", "de", "fr", "ru", "tr", "vn", "th")}}
OUTLINE = 1.5


def picture(words, size, style, pixels):
    width, height = size
    font, fill = (palette.SERIF, svg.vertical(*palette.TRIM)) if style == "title" else (palette.SANS, palette.TEXT)
    font_size = height * 0.7
    font_size *= min(1, (width - 4 * OUTLINE) / _width(words, font, font_size))
    body = svg.text(words, width / 2, height / 2 + font_size * 0.36, font_size, fill, outline=OUTLINE, font=font)
    return render.picture(svg.document(width, height, body), pixels, False)


def _width(words, font, font_size):
    room = (round(font_size * (len(words) + 2) * 1.2), round(font_size * 2))
    trial = svg.document(*room, svg.text(words, room[0] / 2, font_size * 1.3, font_size, font=font))
    left, _, right, _ = render.rasterise(trial, room).getbbox() or (0, 0, 1, 1)
    return right - left

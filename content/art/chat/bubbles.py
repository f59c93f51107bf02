"""The speech bubbles of the chat, and the rank marks that stand before a member's name."""

from art import palette, svg

OWN = ("#3c648f", "#2a4869")
OTHER = palette.ROW
RANKS = ("I", "II", "III", "IV")


def bubble(fill, tail_on_left):
    """A rounded plate with its tail at the top, towards the speaker's portrait."""
    body = svg.rect(6, 1, 84, 62, svg.vertical(*fill), radius=12, stroke="#1b232b", stroke_width=1.5)
    tip = [(7, 12), (0, 8), (7, 22)] if tail_on_left else [(89, 12), (96, 8), (89, 22)]
    return body + svg.polygon(tip, svg.vertical(*fill))


def rank_mark(numeral):
    """A small gold shield that carries the rank's numeral."""
    shield = svg.path("M2 3 L26 3 L26 15 Q26 25 14 29 Q2 25 2 15 Z", svg.vertical(*palette.TRIM),
                      stroke=palette.TRIM_DARK, stroke_width=1.5)
    return shield + svg.text(numeral, 14, 20, 11, fill="#3a2a10")


def draw(art):
    art.picture("chat_bubble_own.png", 96, 64, bubble(OWN, False), insets=(16, 24, 16, 14))
    art.picture("chat_bubble_other.png", 96, 64, bubble(OTHER, True), insets=(16, 24, 16, 14))
    for rank, numeral in enumerate(RANKS, start=1):
        art.picture(f"roma_{rank}.png", 28, 32, rank_mark(numeral))

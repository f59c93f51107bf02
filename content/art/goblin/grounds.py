"""The daily bonus's ground of a day claimed, and its marks; the day to claim and the days to come lie on the event
rows' yellow and green grounds."""

from art import palette, svg

DAYS = {
    "activity_gray_bk.png": (("#3a4149", "#262b31"), "#56606a"),
}


def draw(art):
    for name, (fill, edge) in DAYS.items():
        body = svg.rect(1, 1, 94, 94, svg.vertical(*fill), 12, stroke=edge, stroke_width=2)
        art.picture(name, 96, 96, body, "goblin", insets=16)
    slot = svg.rect(1, 1, 84, 84, svg.radial("#1f2730", palette.WELL, r=0.7), 10, stroke=palette.TRIM_DARK, stroke_width=2)
    art.picture("bonus_slot.png", 86, 86, slot, "goblin")
    tick = svg.circle(18, 18, 16, svg.vertical(*palette.BUTTONS["green"]), stroke=palette.INK, stroke_width=1.5)
    tick += svg.path("M10 18l6 6l11 -12", stroke="#ffffff", stroke_width=4, stroke_linecap="round", stroke_linejoin="round")
    art.picture("bonus_check.png", 36, 36, tick, "goblin")

"""The pictures of the gold offers: the first-pay pack and the rows' grounds, the bonus and limit badges, the ribbon
under each theme's caption, and the digits of amounts and bonuses."""

from art import palette, svg

SHEET = "firstspend"
THEMES = range(200, 207)
ROW_WIDTH = 612
EVENT_COLOURS = {
    200: ("#f2c25c", "#b4741a"),
    201: ("#e0604c", "#8f271d"),
    202: ("#528bc4", "#27507f"),
    203: ("#a274d6", "#5a348f"),
    204: ("#74b84e", "#35762a"),
    205: ("#d2782a", "#7d4313"),
    206: ("#25918a", "#145450"),
}


def draw(art):
    draw_first_pay(art)
    draw_row_grounds(art)
    draw_badges(art)
    for theme in THEMES:
        draw_ribbon(art, theme)
    # Figures are grouped as the player's language writes them.
    art.font("recharge_gold_fnt", "0123456789,.\u00a0", 30, palette.TITLE, font=palette.SERIF, advance=digit_width)
    art.font("recharge_percent_fnt", "0123456789%+", 20, "#ffffff", advance=digit_width)


def digit_width(character):
    return {",": 0.3, "%": 0.8}.get(character, 0.6)


def draw_first_pay(art):
    rays = "".join(
        svg.polygon([(60, 60), (60 + 58 * dx, 60 + 58 * dy), (60 + 58 * dy, 60 - 58 * dx)], svg.glow("#ffe9a0", 0.35))
        for dx, dy in ((1, 0.35), (-1, -0.35), (0.35, -1), (-0.35, 1))
    )
    chest = svg.circle(60, 62, 50, svg.radial(palette.GROUNDS["orange"], "#5a2f0c"), stroke=svg.vertical(*palette.TRIM),
                       stroke_width=4)  # fmt: skip
    art.picture("firstpay_icon.png", 120, 120, chest + rays + svg.glyph("open-treasure-chest", 18, 16, 84), SHEET)
    tick = svg.circle(32, 32, 28, svg.radial(*palette.BUTTONS["gold"]), stroke=svg.vertical(*palette.TRIM), stroke_width=3)
    art.picture("dui.png", 64, 64, tick + svg.glyph("two-coins", 10, 10, 44, tint="white"), SHEET)


def draw_row_grounds(art):
    """Rows stretch; an event's row is taller and has a warmer band along its top."""
    for name, height, band in (("paycellbg_small.png", 132, palette.ROW[0]), ("paycellbg_big.png", 172, "#5a3f25")):
        ground = svg.rect(1, 1, 98, height - 2, svg.vertical(band, palette.ROW[1]), radius=12, stroke=palette.ROW_EDGE,
                          stroke_width=2)  # fmt: skip
        shine = svg.rect(4, 4, 92, 18, svg.vertical("#ffffff", palette.ROW[1]), radius=9, opacity=0.08)
        art.picture(name, 100, height, ground + shine, SHEET, insets=(16, 30, 16, 16))


def draw_badges(art):
    ribbon = svg.path("M4 4H60V44L32 58L4 44z", svg.vertical(*palette.BUTTONS["red"]), stroke="#ffd2c4", stroke_width=2)
    art.picture("pay_badge_bonus.png", 64, 62, ribbon, SHEET)
    pill = svg.rect(2, 2, 72, 26, svg.vertical(*palette.BUTTONS["red"]), radius=13, stroke="#ffd2c4", stroke_width=2)
    art.picture("pay_badge_pill.png", 76, 30, pill, SHEET)
    plate = svg.rect(2, 2, 116, 32, svg.vertical(*palette.BUTTONS["purple"]), radius=16, stroke=palette.TRIM[0],
                     stroke_width=2)  # fmt: skip
    art.picture("pay_badge_limit.png", 120, 36, plate, SHEET, insets=(18, 0, 18, 0))


def draw_ribbon(art, event):
    """The ground under the caption of an offer's pop-up; each theme has its sheet."""
    colours = EVENT_COLOURS[event]
    tails = svg.polygon([(0, 18), (40, 14), (40, 66), (0, 62), (16, 40)], svg.vertical(*colours[::-1]))
    tails += svg.polygon([(440, 18), (400, 14), (400, 66), (440, 62), (424, 40)], svg.vertical(*colours[::-1]))
    band = svg.rect(24, 6, 392, 62, svg.vertical(*colours), radius=8, stroke=svg.vertical(*palette.TRIM), stroke_width=3)
    art.picture(f"{event}_title_bg.png", 440, 74, tails + band, f"{event}_title")
    art.caption(f"{event}_title.png", f"recharge_event_{event}", (360, 44), style="title")

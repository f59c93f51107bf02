"""The goblin's wheel: the board that its slots lie on, the grounds of the prizes by rank, the glow of the slot
that the light stands on, and the back of a card."""

from art import palette, svg

RANKS = {
    "roulette_plain_bk.png": ("#3b4754", "#1d252d", "#66778a"),
    "roulette_purple_bk.png": ("#9a5ad8", "#3f1d66", "#d0a6ff"),
    "roulette_orange_bk.png": ("#f0a040", "#7a3a0c", "#ffd48a"),
}


def draw(art):
    board = svg.rect(2, 2, 428, 428, svg.vertical("#3b2a1a", "#1f150c"), 26, stroke=palette.TRIM[1], stroke_width=4)
    board += svg.rect(14, 14, 404, 404, "none", 20, stroke=palette.TRIM_DARK, stroke_width=2)
    for n in range(12):
        board += svg.circle(216, 216, 60 + 4 * (n % 2), "none", stroke=palette.TRIM_DARK, stroke_width=1, opacity=0.25)
    board += svg.circle(216, 216, 98, svg.radial("#4a3621", "#24180d", r=0.6), stroke=palette.TRIM[1], stroke_width=3)
    board += svg.star(216, 216, 110, 94, palette.TRIM[1], tips=24, opacity=0.35)
    art.picture("roulette_board.png", 432, 432, board, density=1)

    for name, (middle, edge, rim) in RANKS.items():
        ground = svg.rect(2, 2, 92, 92, svg.radial(middle, edge, r=0.66), 12, stroke=rim, stroke_width=3)
        art.picture(name, 96, 96, ground, "roulette")
    glow = svg.rect(2, 2, 100, 100, svg.radial("#fff6c8", "#e09a2a", r=0.7), 16, stroke="#ffffff", stroke_width=4)
    art.picture("roulette_select.png", 104, 104, glow, "roulette")
    back = svg.rect(2, 2, 92, 92, svg.vertical(*palette.BUTTONS["blue"]), 12, stroke=palette.TRIM[1], stroke_width=3)
    back += svg.rect(12, 12, 72, 72, "none", 8, stroke=palette.TRIM[0], stroke_width=2, opacity=0.7)
    back += svg.glyph("goblin-head", 24, 24, 48)
    art.picture("roulette_card_back.png", 96, 96, back, "roulette")

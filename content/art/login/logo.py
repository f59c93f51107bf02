"""The game's name under its lantern, and the lantern's light as the launcher's progress bar."""

from art import palette, svg

SIZE = (560, 270)
BAR = (460, 36)
MOSS = ("#c8f078", "#4f9638")


def lantern():
    """Hangs from its origin, 120 high."""
    gold, edge = svg.vertical(*palette.TRIM), {"stroke": palette.INK, "stroke_width": 1.5}
    body = svg.circle(0, 72, 78, svg.glow("#c8ff70", 0.6)) + svg.circle(0, 12, 9, stroke=gold, stroke_width=3.5)
    body += svg.path("M-29 46H29L21 104H-21Z", svg.radial("#ffffe8", "#d4f77c", "#4f9638", cy=0.58, r=0.62), **edge)
    body += svg.path("M0 96C-17 90 -7 72 1 58C4 72 17 88 0 96Z", "#ffffff", opacity=0.92)
    body += svg.path("M-29 46L-21 104M29 46L21 104M-13 46L-10 104M13 46L10 104", stroke="#b9852c", stroke_width=2.6)
    body += svg.path("M-37 48Q-14 38 -7 20H7Q14 38 37 48Z", gold, **edge) + svg.path(
        "M-27 103H27L18 114H7L0 122L-7 114H-18Z", gold, **edge
    )
    tufts = (
        (-30, 47, 7),
        (-21, 42, 8),
        (-12, 35, 6),
        (-31, 56, 4),
        (-20, 51, 4.5),
        (-32, 63, 2.6),
        (22, 103, 6),
        (14, 106, 4.5),
        (24, 111, 3),
    )
    body += "".join(svg.circle(x, y, r + 0.8, "#1d3d1c") for x, y, r in tufts)
    return body + "".join(svg.circle(x, y, r, svg.vertical("#8cc84c", "#3f8232")) for x, y, r in tufts)


def logo(name, size, spacing):
    middle, gold = SIZE[0] / 2, svg.vertical("#fffbe0", "#f6d478", "#c4862a")
    vine = svg.path("M52 0C90 -26 120 22 160 0S206 -6 222 2", stroke="#d9aa48", stroke_width=2.2)
    for x, y, turn in ((74, -9, -50), (104, -2, 50), (136, 7, -35), (166, -3, 35), (190, -7, -30)):
        vine += svg.placed(
            svg.path("M0 0Q9 -8 20 0Q9 7 0 0Z", svg.vertical(*MOSS), stroke="#1d3d1c", stroke_width=0.7),
            x,
            y,
            turn=turn,
        )
    body = (
        svg.placed(vine, middle, 118)
        + svg.placed(vine, middle, 118, flip=True)
        + svg.placed(lantern(), middle, 8, 1.15)
    )
    style = {"font": palette.SERIF, "letter_spacing": spacing}
    body += svg.text(name, middle, 228, size, "#000000", outline=5, filter=svg.blur(4), opacity=0.7, **style)
    body += svg.text(name, middle, 224, size, gold, outline=3, **style)
    rule = svg.rect(70, 251, 420, 2, svg.horizontal((0, "#d19a35", 0), (0.5, "#fff1b8"), (1, "#d19a35", 0)))
    return body + rule + svg.star(middle, 252, 7, 5, palette.TRIM[0], tips=2)


def draw(art):
    art.picture("logo_en.png", *SIZE, logo("Lantern of Moss", 62, 0))
    art.picture("logo.png", *SIZE, logo("苔之灯", 76, 16))
    art.picture("logo_ar.png", *SIZE, logo("فانوس الطحلب", 64, 0))
    art.picture("logo_vn.png", *SIZE, logo("Đèn Lồng Rêu", 62, 0))
    art.alias("logo_tr.png", "logo_en.png")

    width, height = BAR
    track = svg.rect(
        1.5, 1.5, width - 3, height - 3, palette.WELL, 16.5, stroke=svg.vertical(*palette.TRIM), stroke_width=2.5
    )
    light = svg.rect(6, 6, width - 12, height - 12, svg.vertical(*MOSS), 12) + svg.rect(
        12, 8, width - 24, 9, "#ffffff", 4.5, opacity=0.25
    )
    art.picture("logo/logo_dark.png", *BAR, track)
    art.picture("logo/logo_bright.png", *BAR, light)

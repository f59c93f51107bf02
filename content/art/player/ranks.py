"""The pictures of the rankings: the band over a list, and the medals of the first three places."""

from art import palette, svg

MEDALS = {1: ("#ffe27a", "#c9952c"), 2: ("#f2f4f7", "#9aa4b0"), 3: ("#f0b27a", "#a0602c")}


def draw(art):
    band = svg.rect(1, 1, 126, 62, svg.vertical("#3b4653", "#1f272f"), radius=10, stroke=palette.TRIM_DARK, stroke_width=2)
    band += svg.rect(6, 6, 116, 4, svg.horizontal(*palette.TRIM), radius=2, opacity=0.7)
    art.picture("rank_header_bk.png", 128, 64, band, insets=16)
    for place, (light, dark) in MEDALS.items():
        medal = svg.path("M16 2L24 22H40L48 2", palette.darker(dark, 0.2)) + svg.path("M22 2L28 20H36L42 2", "#3b8fe0")
        medal += svg.circle(32, 38, 22, svg.vertical(light, dark), stroke=palette.darker(dark, 0.4), stroke_width=2)
        medal += svg.circle(32, 38, 16, "none", stroke=palette.lighter(light, 0.3), stroke_width=1.5)
        medal += svg.text(str(place), 32, 46, 22, fill=palette.darker(dark, 0.55), font=palette.SERIF)
        art.picture(f"num{place}.png", 64, 64, medal)

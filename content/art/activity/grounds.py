"""The grounds of the event list's rows: green while an event runs, yellow once it has ended. The daily bonus lays
its day to claim on the yellow and its days to come on the green."""

from art import svg

# Name: fill from top to bottom, edge.
GROUNDS = {
    "activity_green_bk.png": (("#2f4a37", "#223629"), "#4f7a52"),
    "activity_yellow_bk.png": (("#7a5e26", "#4a3816"), "#c9973a"),
}


def draw(art):
    for name, (fill, edge) in GROUNDS.items():
        body = svg.rect(0.75, 0.75, 94.5, 94.5, svg.vertical(*fill), 12, stroke=edge, stroke_width=1.5)
        art.picture(name, 96, 96, body, "ui_res_2", insets=12.5)
    draw_glow(art)


def draw_glow(art):
    """The glow at the end of an event's filled bar."""
    body = svg.circle(24, 24, 23, svg.radial((0, "#fff6c8"), (0.35, "#f6dc94", 0.8), (1, "#d19a35", 0)))
    art.picture("activity_light.png", 48, 48, body, "ui_res_2")

"""The three pictures of the world map's introduction: gathering, hunting monsters and the lords' cities."""

from art import iso, props, svg
from art import architecture as a
from art import materials as m

SIZE = (460, 220)


def backdrop():
    sky = svg.rect(0, 0, *SIZE, svg.vertical("#9fd3ef", "#d8eef7"), 12)
    hills = svg.path("M0 150Q120 100 230 140T460 130V220H0Z", "#86bf58")
    field = svg.path("M0 175Q200 150 460 170V220H0Z", "#72aa48")
    return sky + hills + field + svg.rect(1, 1, SIZE[0] - 2, SIZE[1] - 2, stroke="#d19a35", stroke_width=2, radius=12)


def placed(scene, x, y, scale):
    return svg.placed(scene.body(), x, y, scale)


def gathering():
    s = iso.Scene(1)
    props.yard(s, 40, "#9c8a5a")
    for x, y in ((-14, -12), (14, -14), (0, 10), (18, 14)):
        props.heap(s, x, y, 9, "#e9c44e")
    props.log_pile(s, -26, 22, 3, 24)
    return placed(s, 300, 170, 1.3) + svg.glyph("wheat", 40, 40, 90) + svg.glyph("wood-pile", 140, 60, 70)


def hunting():
    s = iso.Scene(2)
    props.yard(s, 30, "#8a9a5a")
    body = placed(s, 320, 170, 1.2)
    return body + svg.glyph("wolf-head", 260, 40, 110, tint="silver") + svg.glyph("crossed-swords", 60, 50, 100)


def town():
    s = iso.Scene(3)
    props.court(s, 44)
    a.tower(s, -36, -36, 7, 30, m.STONE, m.BLUE)
    a.rampart(s, (-30, -36), (30, -36), 22, m.STONE, thickness=8)
    a.rampart(s, (-36, -30), (-36, 30), 22, m.STONE, thickness=8)
    a.keep(s, 0, 0, 34, 34, 44, m.STONE)
    a.tower(s, 36, 36, 8, 32, m.STONE, m.BLUE)
    return placed(s, 230, 175, 1.2) + svg.glyph("crown", 30, 40, 80) + svg.glyph("castle", 360, 40, 80)


def draw(art):
    for name, picture in (("collection_resources", gathering), ("attacks_monster", hunting), ("town_introduced", town)):
        art.picture(f"{name}.png", *SIZE, backdrop() + picture(), density=1.5)

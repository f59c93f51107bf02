"""The city's ground in tiles, its empty plots, and "changjing.json", the layout that the city view pans."""

import math

import _plan as plan
from _landscape import Landscape
from _models import CASTLE_LIFT, DENSITY, PLOT_LIFT, WALKER

from art import iso, palette, props, stage, svg
from art import materials as m

COLUMNS, ROWS = 4, 3
OVERLAP = 4  # Tiles overlap, so that no seam opens at any zoom.
PLOT_BUTTON = (160, 160)  # Buttons of this size cover the town without overlapping.
CASTLE_BUTTON = (400, 330)
INNER, OUTER, BUILT = "inner_building_block.png", "outer_builiding_block.png", "building_block_tranparent.png"
FILE_LENGTH, FILE_GAP = 4, 18


def draw(art):
    draw_plots(art)
    fountains = [stage.marker(f"img_lion_{n}", *lifted(place, 26)) for n, place in enumerate(plan.FOUNTAINS, 3)]
    children = [*draw_tiles(art), *fountains, stage.layer("waterfall_lion"), *routes(), *plot_buttons()]
    art.layout("changjing", (plan.SIDE, plan.SIDE), children)


def lifted(place, lift):
    x, y = plan.in_layout(*place)
    return x, y + lift


def draw_tiles(art):
    landscape, nodes = Landscape(), []
    width, height = math.ceil(plan.SIDE / COLUMNS), math.ceil(plan.SIDE / ROWS)
    for index in range(COLUMNS * ROWS):
        left, top = index % COLUMNS * width, index // COLUMNS * height
        size = (min(width + OVERLAP, plan.SIDE - left), min(height + OVERLAP, plan.SIDE - top))
        name = f"city_ground_{index + 1}"
        art.picture(
            f"{name}.png", *size, landscape.body(left, top, *size), f"maincity{index + 1}", density=1, opaque=True
        )
        nodes.append(stage.image(name, f"{name}.png", left + size[0] / 2, plan.SIDE - top - size[1] / 2, size))
    return nodes


def draw_plots(art):
    inner, outer = iso.Scene(1), iso.Scene(2)
    props.court(inner, 37, m.Material("#c2b79c"))
    inner.lay(svg.rect(-27, -27, 54, 54, "#ab9466", 3, stroke="#8c7c5c"), 0, 0, 1, 1)
    props.yard(outer, 38, "#ad8f5c")
    outer.lay(svg.rect(-29, -29, 58, 58, stroke="#efe0b4", stroke_width=0.9, stroke_dasharray="4 3"), 0, 0, 1, 1)
    for x, y, _ in iso.square(0, 0, 58, 58):
        outer.beam((x, y, 0), (x, y, 8), "#d8b478", 1.6)
    for name, scene in ((INNER, inner), (OUTER, outer)):
        body = scene.body() + svg.glyph("hammer-nails", -15, -18, 30)
        art.picture(
            name,
            *PLOT_BUTTON,
            svg.placed(body, PLOT_BUTTON[0] / 2, PLOT_BUTTON[1] / 2 + PLOT_LIFT),
            "maincity13",
            DENSITY,
        )
    light = palette.TRIM[0]
    outline = [(120, 100), (228, 154), (120, 208), (12, 154)]
    halo = svg.polygon(outline, stroke=light, stroke_width=8, filter=svg.blur(4))
    patch = svg.polygon(outline, light, fill_opacity=0.3, stroke=light, stroke_width=2.5)
    art.picture("plot_chosen.png", 240, 248, halo + patch, density=DENSITY)
    art.picture(BUILT, *PLOT_BUTTON, "", "maincity13", density=0.05)


def plot_buttons():
    """A building takes its button's depth. The wall's is the lowest: nothing comes close enough to hide behind it."""
    plots = [(plan.FIRST_OUTER_TAG + n, OUTER, place) for n, place in enumerate(plan.OUTER_PLOTS)]
    plots += [(plan.FIRST_INNER_TAG + n, INNER, place) for n, place in enumerate(plan.INNER_PLOTS)]
    buttons = []
    for index, (tag, picture, place) in enumerate(plots, 1):
        lift, size = (CASTLE_LIFT, CASTLE_BUTTON) if place == (0, 0) else (PLOT_LIFT, PLOT_BUTTON)
        picture = BUILT if place == (0, 0) else picture
        buttons.append(
            stage.button(f"btn_ground_{index}", picture, *lifted(place, lift), size, tag=tag, ZOrder=depth(place))
        )
    wall_tag = plan.FIRST_INNER_TAG + len(plan.INNER_PLOTS)
    for index, place, options in (
        (len(plots) + 1, plan.GATE, {"tag": wall_tag, "ZOrder": 1}),
        (len(plots) + 2, plan.PRAYER_SITE, {"ZOrder": depth(plan.PRAYER_SITE)}),
    ):
        buttons.append(stage.button(f"btn_ground_{index}", BUILT, *lifted(place, 14), (80, 80), **options))
    return buttons


def depth(place):
    return round(plan.on_ground(*place)[1])


def routes():
    """A container stands at the start of its first route. A walker's feet are half its picture above its place."""

    def container(kind, number, paths):
        x, y = lifted(next(iter(paths.values()))[0], -WALKER[1] / 2)
        markers = []
        for path_number, ends in paths.items():
            for word, end in zip(("start", "end"), ends):
                end_x, end_y = lifted(end, -WALKER[1] / 2)
                markers.append(stage.marker(f"{kind}_{word}_{path_number}", end_x - x, end_y - y))
        return stage.layer(f"{kind}_walking_{number}", markers, x, y)

    nodes = [container("people", n, {n: route}) for n, route in enumerate(plan.PEOPLE_ROUTES, 1)]
    for number, (first, start, end) in enumerate(plan.SOLDIER_FILES, len(nodes) + 1):
        dx, dy = (FILE_GAP * (a != b) for a, b in zip(start, end))
        file = {first + n: [(x + dx * n, y + dy * n) for x, y in (start, end)] for n in range(FILE_LENGTH)}
        nodes.append(container("people", number, file))
    return nodes + [container("animal", n, {n: route}) for n, route in enumerate(plan.ANIMAL_ROUTES, 1)]

"""The buildings of the fields. Each draws its model `tier`, from 1, on a plot that reaches 48 each way."""

from art import architecture as a
from art import iso, props, svg
from art import materials as m


def windmill(s, x, y, height):
    s.loft(iso.ring(x, y, 14, 0, 8, 0.5), iso.ring(x, y, 9, height, 8, 0.5), m.PLASTER)
    s.sprite(a.door(7, 12), x + 9, y + 9, 0, 5, 14)
    s.cone(x, y, 12, 20, m.RED, height)
    cloth = svg.path("M0 -8h8V-32h-8zM0 -14h8M0 -20h8M0 -26h8", "#fbf2dc", stroke=m.BEAM, stroke_width=0.6)
    sail = cloth + svg.line([(0, 0), (0, -33)], m.BEAM, 1.5)
    sails = "".join(svg.placed(sail, turn=28 + 90 * quarter) for quarter in range(4))
    s.walls(x, y, 1, 26, 0)[0].put(sails + svg.circle(0, 0, 2.4, m.BEAM), z=height)
    s.cover([(x - 34, y + 13, height + 20), (x, y + 13, height + 40)])


def farm(s, tier):
    props.yard(s)
    if tier > 1:
        windmill(s, -30, -30, 32 + tier * 7)
    else:
        props.heap(s, -34, -30, 8, "#e2b84e")
    if tier == 3:
        a.house(s, 16, -28, 46, 28, 24, m.HALF_TIMBER, m.RED)
        a.chimney(s, 28, -25, 34, 10, 5)
    else:
        a.house(s, 10 + tier * 3, -28, 36, 26, 19, m.HALF_TIMBER, m.THATCH)
    if tier == 3:
        props.crop(s, -16, 20, 54, 44)
        props.crop(s, 31, 20, 24, 44, "#6cb444", 4)
    else:
        props.crop(s, -12 + tier * 6, 20, 58 + tier * 12, 44)
    if tier == 1:
        props.heap(s, 38, 14, 5, "#e2b84e")
    s.mark("fire", 0, 20)


def logging_field(s, tier):
    props.yard(s, colour="#a98b5a")
    for x, y, height in ((-38, -38, 66), (-12, -42, 54), (-42, -12, 50)):
        props.pine(s, x, y, height)
    a.house(s, 12, -20, 34 + tier * 5, 28, (19, 22, 38)[tier - 1], m.LOGS, m.roofing("#96502f"))
    if tier > 1:
        bench, _ = s.box(-26, 20, 28, 8, 7, m.PLANKS)
        bench.put(svg.star(0, 0, 8, 6.5, "#dfe5ea", 14, stroke="#59606c", stroke_width=0.5), z=8)
        a.canopy(s, -26, 14, 30, 20, 24, m.SHINGLE)
    else:
        props.stump(s, -28, 18)
        s.sprite(
            svg.path("M0 0L7 -11", stroke=m.BEAM, stroke_width=1.5) + svg.path("M-3 -3l6 2l-2 3l-5 -1z", "#d5dae0"),
            -28,
            18,
            5,
            8,
            12,
        )
    props.stump(s, -18, 38)
    if tier == 3:
        props.crane(s, 40, -2, 50, m.LOGS)
    props.log_pile(s, 16, 25, 2 + min(tier, 2), 30)


def quarry(s, tier):
    stone = m.Material("#ddd8cb")
    props.yard(s, colour="#bfb6a2")
    props.rock(s, -22, -24, 27, 38 + tier * 9, "#b8b3a8", cap="#79ad4c")
    props.rock(s, 14, -30, 19, 24 + tier * 6, "#b8b3a8")
    props.rock(s, -31, 10, 17, 20 + tier * 5, "#b8b3a8")
    cut = m.Material(stone.colour, m.paving)
    s.box(-8, -8, 30, 30, 24, cut, top=cut)
    s.box(12, -8, 12, 26, 12, cut)
    s.box(-8, 13, 26, 12, 12, cut)
    if tier == 3:
        a.house(s, -30, 34, 24, 18, 18, m.FIELDSTONE, m.SLATE)
    if tier > 1:
        props.crane(s, 36, -18, 34 + tier * 8, stone)
    for x, y, z in ((24, 34, 0), (36, 34, 0), (30, 34, 8), (8, 38, 0))[: tier + 1]:
        s.box(x, y, 10, 12, 8, stone, z)
    s.mark("img_minera", 20, 16)
    s.mark("fire", -8, -8, 24)


def adit(s, x, y):
    """The timbered mouth of a mine, with rails that lead out to the lower left."""
    sleepers = "".join(f"M{x - 7} {level}h14" for level in range(y, 46, 5))
    rails = svg.path(f"M{x - 4} {y}V46M{x + 4} {y}V46", stroke="#4b4f59", stroke_width=1.2)
    s.lay(svg.path(sleepers, stroke=m.BEAM, stroke_width=2) + rails, 0, 0, 1, 1)
    mouth, _ = s.box(x, y - 6, 24, 12, 22, m.LOGS)
    mouth.put(svg.rect(-8.5, -18, 17, 18, svg.radial("#6a3c14", "#120c08", cy=0.8)))
    s.box(x, y - 5, 29, 14, 3, m.PLANKS, 22)
    s.mark("fire", x, y - 10, 26)


def ore_mine(s, tier):
    props.yard(s, colour="#908a86")
    props.rock(s, -16, -20, 31, 42 + tier * 8, "#6f7688")
    props.rock(s, -33, 12, 14, 20, "#6f7688")
    if tier > 1:
        top = (26, -24, 44 + tier * 7)
        for x, y, _ in sorted(iso.square(26, -24, 22, 22), key=sum):
            s.beam((x, y, 0), top, m.WOOD.colour, 2.2)
        s.box(26, -24, 15, 15, 2, m.PLANKS, 24)
        s.walls(26, -24, 1, 3, 0)[0].put(props.wheel(10, "#3f444e"), z=top[2])
        s.cover([(26, -24, top[2] + 14)])
    else:
        props.rock(s, 22, -26, 16, 22, "#6f7688")
    for x, y, z, height in (
        (-20, -12, 38 + tier * 6, 16),
        (-12, -16, 38 + tier * 6, 11),
        (-32, 20, 12, 15),
        (12, -6, 0, 17),
        (18, -4, 0, 11),
    ):
        props.crystal(s, x, y, height, "#86bdf2", z)
    adit(s, -8, 14)
    if tier == 3:
        s.box(32, 18, 20, 20, 16, m.BRICK)[0].put(a.arch(9, 10, "#ffa030"))
        a.chimney(s, 32, 18, 16, 20, 9, smoke=0.8)
    else:
        props.rock(s, 32, 20, 9, 9, "#86a8d0")
    props.cart(s, -8, 35, "#86bdf2", m.IRON)
    s.mark("img_minera", 16, 30)


def gold_mine(s, _):
    props.yard(s, colour="#cfa862")
    props.rock(s, 12, -26, 24, 54, "#c08a4a")
    props.rock(s, -24, -20, 24, 40, "#c08a4a")
    for x, y, z in ((14, -14, 42), (26, -16, 14), (-26, -6, 28), (-38, -4, 6)):
        props.rock(s, x, y, 5, 7, "#ffd23e", z)
    adit(s, -8, 8)
    _, right = a.hall(s, 30, 8, 22, 24, 26, m.STONE, m.roofing("#eab63e"), 18)
    right.put(props.wheel(9), z=9)
    props.cart(s, -8, 32, "#ffd23e")
    for x, y, radius in ((26, 34, 7), (37, 36, 4), (-34, 28, 5)):
        props.heap(s, x, y, radius, "#ffcf38")
        s.sprite(svg.star(0, 0, 4.5, 1, "#ffffff", 4), x, y + 2, radius * 1.8, 5, 5)


def cemetery(s, _):
    props.yard(s, colour="#6f8f58")
    s.lay(svg.rect(-22, 0, 12, 46, "#b5b0a2"), 0, 0, 1, 1)
    props.pine(s, -40, -38, 62, "#28584a", width=0.16)
    a.tower(s, -16, -36, 8, 64, m.DARK_STONE, m.SLATE)
    left, _ = a.house(s, -16, -16, 32, 40, 28, m.Material("#b8bac0", m.masonry), m.SLATE, "y", 24)
    left.put(a.roundel("laurels", "#39404c", 4.5), z=35)
    props.pine(s, 38, -40, 52, "#28584a", width=0.16)
    s.box(22, -20, 13, 13, 6, m.MARBLE)
    s.loft(iso.square(22, -20, 8, 8, 6), iso.square(22, -20, 3, 3, 44), m.MARBLE.plain())
    for x, y in ((14, 4), (-36, 24), (32, 4), (4, 26), (20, 26), (36, 26)):
        s.box(x, y + 5, 8, 12, 1.5, m.Material("#8f9296"))
        stone = a.arch(8, 12, "#d6d8da", stroke="#63676e", stroke_width=0.7) + svg.path(
            "M-2 -7h4M-2 -4.5h4", stroke="#63676e", stroke_width=0.6
        )
        s.walls(x, y - 2, 8, 1, 0)[0].put(stone)
    props.fence(s, (45, -30), (45, 45), (-6, 45), colour="#474b55")
    props.lantern(s, -28, 43)


def goblin_shop(s, _):
    props.yard(s)
    s.lay(svg.rect(-24, 14, 30, 28, "#9a3040", stroke=m.GOLD.colour, stroke_width=2), 0, 0, 1, 1)
    a.pavilion(s, -12, -14, 28, "#6f3fae", "#9cc83e", "img_qizhilanb")
    props.barrel(s, 34, -30)
    props.crate(s, -38, 26)
    props.heap(s, -8, 32, 4.5, "#ffcf38")
    props.crystal(s, -18, 34, 10, "#f06ad0")
    s.beam((34, 10, 0), (34, 10, 32), m.WOOD.colour, 3)
    s.mark("img_goblin", 34, 10, 34)
    props.lantern(s, 16, 42)

"""The buildings inside the wall. Each draws its model `tier`, from 1, on a plot that reaches 48 each way."""

from art import architecture as a
from art import iso, props, svg
from art import materials as m

BLUE_FLAG, GOLD_FLAG, RED_FLAG = "img_qizhilana", "img_qizhilanb", "img_qizired"


def walling(tier):
    return (m.HALF_TIMBER, m.HALF_TIMBER, m.STONE)[tier - 1]


def grounds(s, tier):
    if tier == 1:
        props.yard(s)
    else:
        props.court(s)


def castle(s, tier):
    reach, height, radius = ((76, 32, 15), (83, 37, 16), (89, 42, 16), (94, 46, 17))[tier - 1]
    wall = m.MARBLE if tier == 4 else m.STONE
    inner = reach - radius + 3

    def corner(x, y, extra):
        a.tower(s, x * reach, y * reach, radius, height + extra, wall, m.BLUE, flag=BLUE_FLAG)

    props.court(s, reach + 26)
    props.bed(s, 0, 0, 2 * inner, 2 * inner, flowers=False)
    props.bed(s, 0, reach + 15, 2 * inner - 16, 10)
    a.tower(s, -reach, -reach, radius - 3, height + 6, wall)
    a.rampart(s, (-inner, -reach), (inner, -reach), height, wall)
    a.rampart(s, (-reach, -inner), (-reach, inner), height, wall)
    corner(-1, 1, 30)
    corner(1, -1, 30)
    _palace(s, tier, wall)
    front, _ = a.rampart(s, (-inner, reach), (inner, reach), height, wall)
    for share in (0.2, 0.5, 0.8):
        front.put(a.banner(m.BLUE.colour, height * 0.62), share, height - 4)
    a.rampart(s, (reach, -inner), (reach, -20), height, wall)
    _, gate = a.keep(s, reach + 2, 0, 24, 44, height + 16, wall, windows=False)
    gate.put(a.grating(20, 28))
    gate.put(a.roundel("crown", m.BLUE.colour, 5.5), z=height + 5)
    if tier > 2:
        a.hall(s, reach + 2, 0, 14, 30, 8, wall, m.BLUE, 18, height + 16)
    a.rampart(s, (reach, 22), (reach, inner), height, wall)
    corner(1, 1, 12)
    for y in (-19, 19):
        props.brazier(s, reach + 21, y)
    s.mark("img_soldiera", reach + 20, -32)
    s.mark("img_soldierb", reach + 20, 34)


def _palace(s, tier, wall):
    """The keep in the castle's court, which gains wings, storeys and spires."""
    side, height = ((66, 76), (72, 86), (76, 98), (80, 108))[tier - 1]
    x = y = -12
    half, upper = side / 2, side - 28
    left, right = a.keep(s, x, y, side, side, height, wall)
    for side_wall in (left, right):
        side_wall.put(a.banner(m.RED.colour, 30, "lion"), z=height - 6)
    if tier > 2:
        a.tower(s, x - half, y + half, 8, 44, wall, m.BLUE, height - 18)
        a.tower(s, x + half, y - half, 8, 44, wall, m.BLUE, height - 18)
    if tier == 1:
        a.hall(s, x, y, upper + 4, upper + 4, 22, m.HALF_TIMBER, m.BLUE, 38, height, entrance=None)
        a.flagpole(s, x, y, height + 59, GOLD_FLAG)
    else:
        a.keep(s, x, y, upper, upper, 16 + tier * 6, wall, height)
        spire = m.roofing("#eab63e") if tier == 4 else m.BLUE
        a.tower(s, x, y, 10 + tier, 14 + tier * 6, wall, spire, height + 16 + tier * 6, GOLD_FLAG)
    a.house(s, x - 8, y + half + 17, 34, 34, height * 0.56, walling(min(tier + 1, 3)), m.BLUE, "y")
    if tier > 1:
        a.house(s, x + half + 17, y - 8, 34, 34, height * 0.56, wall, m.BLUE, "x")


def barracks(s, tier):
    props.yard(s)
    if tier == 3:
        a.tower(s, -34, -34, 11, 74, m.STONE, m.RED, flag=RED_FLAG)
    left, _ = a.house(s, -4, -27, 64, 30, (22, 26, 42)[tier - 1], (m.LOGS, m.HALF_TIMBER, m.STONE)[tier - 1], m.RED)
    if tier == 1:
        a.pavilion(s, -30, 20, 13, m.RED.colour, flag=RED_FLAG)
    else:
        a.house(s, -30, 14, 26, 44, 22, walling(tier), m.RED, "y")
        a.tower(s, 35, -28, 10, 26 + tier * 12, m.STONE, flag=RED_FLAG)
    for x in (2, 7, 12, 17):
        s.beam((x, -5, 0), (x, -8, 19), "#cfd5dc", 0.7)
    props.fence(s, (-1, -6), (20, -6), height=11)
    rings = "".join(
        svg.ellipse(0, -11, r * 0.9, r, c) for r, c in ((7, "#d9ac52"), (5.4, "#fff"), (3.8, "#c2452f"), (1.6, "#fff"))
    )
    s.sprite(svg.path("M-5 0L0 -14L5 0", stroke=m.BEAM, stroke_width=1.5) + rings, 36, 2, 0, 8, 19)
    props.fence(s, (45, -10), (45, 45), (14, 45))
    s.mark("img_muren", 6, 14)
    s.mark("img_soldierc", 24, 18)


def hospital(s, tier):
    grounds(s, tier)
    cross = svg.circle(0, 0, 6.5, "#ffffff", stroke=m.TEAL.colour) + svg.path(
        "M-3.4 0H3.4M0 -3.4V3.4", stroke="#2f9c58", stroke_width=2.6
    )
    wall, height = m.MARBLE if tier == 3 else m.PLASTER, (22, 26, 40)[tier - 1]
    props.bed(s, 30, 28, 24, 28)
    a.house(s, 0, -20, 58 + tier * 8, 34, height, wall, m.TEAL, entrance=None)
    if tier > 1:
        a.cupola(s, -6, -20, 5 + tier * 1.5, 15, wall, m.TEAL, height + 17)
    left, _ = a.house(s, -8, 12, 32, 30, height, wall, m.TEAL, "y")
    left.put(cross, z=height + 4)
    if tier > 1:
        a.pavilion(s, -36, 34, 8, m.TEAL.colour)
    props.tree(s, 38, 6, 26, "#e89ab4")


def embassy(s, tier):
    props.court(s)
    height, width = (24, 28, 40)[tier - 1], (46, 62, 72)[tier - 1]
    s.lay(svg.rect(-10, 10, 12, 38, "#b5362e", stroke=m.GOLD.colour), 0, 0, 1, 1)
    a.hall(s, -4, -18, width, 42, height, m.MARBLE, m.BLUE, 12)
    a.cupola(s, -4, -18, 8 + tier * 2.5, 12 + tier * 2, m.MARBLE, m.GOLD if tier == 3 else m.BLUE, height + 6)
    left, _ = a.portico(s, -4, 12, 34, 18, 21, m.BLUE)
    left.put(svg.circle(0, 0, 2.6, m.GOLD.colour), z=6)
    for y, flag in zip((-30, -2, 26), (RED_FLAG, GOLD_FLAG, BLUE_FLAG)):
        a.flagpole(s, 42, y, 0, flag, 36)
    for x in (-24, 16):
        props.pine(s, x, 38, 24, width=0.2)


def prison(s, tier):
    props.court(s, material=m.Material("#94928e"))
    height = 22 + tier * 10
    if tier == 3:
        a.tower(s, -32, -34, 11, 84, m.DARK_STONE, m.SLATE)
    left, right = a.keep(s, -8, -12, 52, 48, height, m.DARK_STONE, windows=False)
    left.put(a.grating(14, 20))
    for level in range(14, height - 10, 18):
        for wall, share in ((left, 0.17), (left, 0.83), (right, 0.3), (right, 0.7)):
            wall.put(a.grating(6, 9), share, level)
    if tier > 1:
        a.tower(s, 22, -34, 10, height + 16, m.DARK_STONE, m.SLATE)
        a.tower(s, -35, 14, 9, height + 8, m.DARK_STONE)
    s.box(30, 22, 18, 18, 2, m.WOOD)
    for x, y, _ in sorted(iso.ring(30, 22, 9), key=sum):
        s.beam((x, y, 2), (x, y, 20), "#4a4f5a", 0.6)
    s.cone(30, 22, 10.5, 9, m.IRON, 20)
    props.fence(s, (45, -44), (45, 45), (8, 45), colour="#474b55", height=11)
    props.brazier(s, -20, 26)
    s.mark("img_soldiera", -2, 32)


def villa(s, tier):
    grounds(s, tier)
    props.bed(s, 24, 27, 36, 30)
    props.tree(s, -36, -34, 44)
    if tier == 3:
        a.tower(s, -28, -22, 9, 72, m.PLASTER, m.ORANGE)
    height = (24, 42, 44)[tier - 1]
    a.house(s, 8, -20, 50, 34, height, m.HALF_TIMBER, m.ORANGE, entrance=None)
    a.chimney(s, 22, -16, height + 13)
    a.house(s, -14, 10, 28, 30 + tier * 2, (22, 24, 42)[tier - 1], m.PLASTER, m.ORANGE, "y")
    if tier > 1:
        props.pool(s, 24, 26, 9)
    props.bush(s, 41, 6)
    props.fence(s, (44, 12), (44, 44), (6, 44), colour="#fff8e8", height=7)
    s.mark("img_womana", -6, 40)


def smithy(s, tier):
    props.yard(s, colour="#9d8c74")
    height = (22, 26, 40)[tier - 1]
    if tier == 3:
        a.chimney(s, -30, -38, 0, 84, 11)
    left, _ = a.house(s, -14, -16, 44 + tier * 4, 38, height, m.FIELDSTONE, m.SLATE)
    s.loft(iso.square(26, -12, 28, 28), iso.square(26, -12, 28, 28, 22), m.BRICK)
    s.loft(iso.square(26, -12, 28, 28, 22), iso.square(26, -12, 13, 13, 38), m.BRICK)
    a.chimney(s, 26, -12, 38, 14 + tier * 9, 13, smoke=1)
    hearth = a.arch(17, 16, a.DARKNESS) + a.arch(14, 14, svg.radial("#fff2a8", "#ff9a28", "#b8300f", cy=0.9, r=0.9))
    s.walls(26, -12, 28, 28, 0)[0].put(hearth, z=2)
    s.lay(svg.circle(26, 12, 24, svg.glow("#ffa030", 0.7)), 0, 0, 1, 1)
    props.barrel(s, -34, 14)
    if tier > 1:
        props.crate(s, -20, 16)
        a.canopy(s, -28, 16, 26, 22, 17, m.SHINGLE)
    props.stump(s, 18, 26)
    s.sprite(svg.glyph("anvil", -11, -19, 22, "#39404c"), 18, 26, 4, 11, 19)
    props.rock(s, 38, 24, 7, 7, "#45444c")


def storehouse(s, tier):
    props.yard(s)
    if tier > 1:
        for y in (-32, -4)[: tier - 1]:
            s.cylinder(-33, y, 12, 30 + tier * 8, m.STONE)
            s.cone(-33, y, 15, 22, m.THATCH, 30 + tier * 8)
    height, x = 18 + tier * 5, 8 if tier > 1 else -4
    left, _ = a.house(s, x, -10, 46, 58, height, m.PLANKS if tier < 3 else m.FIELDSTONE, m.SHINGLE, "y", entrance=None)
    doors = svg.path(
        "M-11 0V-20H11V0ZM0 0V-20M-11 0L0 -20L11 0M-11 -20L0 0L11 -20", "#7a3b22", stroke="#ecd9ae", stroke_width=1.1
    )
    left.put(doors)
    left.put(a.arch(8, 10, a.DARKNESS), z=height + 3)
    for y in (-24, -14, -4):
        props.barrel(s, 41, y)
    for x, y in ((-28, 30), (-20, 35), (-30, 39)):
        props.heap(s, x, y, 4, "#ead9ac")
    for x, y, z in ((38, 20, 0), (26, 33, 0), (38, 33, 0), (33, 33, 10))[: tier + 1]:
        props.crate(s, x, y, 10, z)


def institute(s, tier):
    grounds(s, tier)
    props.bed(s, 28, 34, 28, 16)
    height = (22, 26, 42)[tier - 1]
    if tier == 3:
        a.tower(s, -34, -30, 9, 88, m.MARBLE, m.PURPLE)
    left, _ = a.house(s, -20, 2, 34, 56, height, m.MARBLE if tier > 1 else m.PLASTER, m.PURPLE, "y")
    left.put(a.roundel("open-book", m.PURPLE.colour), z=height + 5)
    top = 32 + tier * 12
    a.tower(s, 20, -14, 17, top, m.MARBLE)
    s.dome(20, -14, 14, m.PURPLE, top + 2)
    s.beam((25, -19, top + 14), (34, -28, top + 25), m.GOLD.colour, 3.4)
    s.beam((33, -27, top + 24), (37, -31, top + 29), "#fbe08a", 5)
    if tier > 1:
        a.column(s, 28, 34, 9)
        orbits = "".join(svg.placed(svg.ellipse(0, 0, 8, 3, stroke=m.GOLD.colour), turn=turn) for turn in (-35, 35))
        s.sprite(svg.circle(0, 0, 4, "#6cc0f0") + orbits, 28, 34, 16, 9, 9)


def watchtower(s, tier):
    props.yard(s, 36)
    top = (62, 84, 104)[tier - 1]
    if tier == 1:
        feet, heads = iso.square(0, 0, 32, 32), iso.square(0, 0, 20, 20, top)
        waists = iso.square(0, 0, 26, 26, top / 2)
        s.cast(feet + heads)
        for i in (0, 1, 3, 2):
            s.beam(feet[i], heads[i], m.WOOD.colour, 3)
        for lower, upper in ((feet, waists), (waists, heads)):
            for i, j in ((3, 2), (2, 3), (2, 1), (1, 2)):
                s.beam(lower[i], upper[j], m.PLANKS.colour, 1.5)
    else:
        s.loft(iso.square(0, 0, 40, 40), iso.square(0, 0, 28, 28, 16), m.FIELDSTONE)
        for wall in s.box(0, 0, 28, 28, top - 16, m.STONE, 16):
            wall.put(a.window(), z=10)
            wall.put(a.banner(m.BLUE.colour, 26, "semi-closed-eye"), z=top - 22)
    s.box(0, 0, 34, 34, 9, m.STONE if tier == 3 else m.PLANKS, top, top=m.WOOD)
    props.brazier(s, 4, 4, top + 6, 2)
    for x, y, _ in iso.square(0, 0, 30, 30)[1:]:
        s.beam((x, y, top + 9), (x, y, top + 28), m.WOOD.colour, 2)
    a.hipped_roof(s, 0, 0, 30, 30, 16 + tier * 5, m.SHINGLE if tier == 1 else m.BLUE, top + 28)
    a.flagpole(s, 0, 0, top + 43 + tier * 5)
    if tier == 3:
        a.tower(s, 24, 14, 8, 36, m.STONE, m.BLUE)
    s.mark("fire", 0, 0, top)
    s.mark("img_soldiera", -6, 32)


def hero_altar(s, tier):
    props.court(s, material=m.Material("#b9bfc6"))
    for step in range(tier + 1):
        s.cylinder(0, 0, 42 - step * 6, 4, m.MARBLE.plain(), step * 4)
    top = (tier + 1) * 4
    runes = svg.circle(0, 0, 19, svg.glow("#6fd8ff"), stroke="#4aa8e0", stroke_width=1.2) + svg.star(
        0, 0, 18, 8, "none", 6, stroke="#4aa8e0"
    )
    s.solids.append(iso.flat(runes, top))
    pillars = sorted(iso.ring(0, 0, 36, count=(4, 6, 8)[tier - 1], turn=(0, 0.25, 0.5)[tier - 1]), key=sum)
    for index, (x, y, _) in enumerate(pillars):
        if index == len(pillars) // 2:
            a.column(s, 0, 0, 10, top, 5)
            props.crystal(s, 0, 0, 26 + tier * 9, "#5cc8ff", top + 16, floating=True)
        height = 22 + tier * 7 if x + y < 20 else 16
        a.column(s, x, y, height, 4, 3)
        props.crystal(s, x, y, 8, "#8fe0ff", 4 + height)
    s.mark("img_jitan", 0, 0, top + 30)
    s.mark("fire", 0, 0, top)


def altar(s, tier):
    props.court(s, material=m.Material("#a89a8c"))
    stone = m.Material("#b58e7c", m.masonry)
    for x, y in ((39, -39), (-39, 39), (0, -42), (-42, 0))[: tier * 2 - 2]:
        s.loft(iso.square(x, y, 9, 9), iso.square(x, y, 5, 5, 30 + tier * 6), m.DARK_STONE.plain())
        props.brazier(s, x, y, 30 + tier * 6, 1)
    top = a.steps(s, 0, 0, 66, tier + 1, stone, 8, 6)
    edge = 33 - tier * 6
    for step in range(int(top / 4)):
        s.box(0, edge + 2 + step * (44 - edge) * 4 / top, 16, 5, top - step * 4, m.Material("#a8342e"))
    size = 40 + tier * 9
    blade = svg.polygon(
        [(-3, 0), (-4.5, -size * 0.68), (4.5, -size * 0.68), (3, 0)],
        svg.horizontal("#ffffff", "#dfe8f0", "#7f8ea3"),
        stroke="#4c5666",
        stroke_width=0.6,
    )
    hilt = svg.path(
        f"M-12 {-size * 0.66}q12 -6 24 0M0 {-size * 0.72}V{-size * 0.92}", stroke=m.GOLD.colour, stroke_width=3.6
    )
    props.rock(s, 0, 0, 9, 7, "#6d6a74", top)
    halo = svg.circle(0, -size / 2, size * 0.6, svg.glow("#ff7a50", 0.5))
    s.sprite(
        halo + blade + hilt + svg.circle(0, -size * 0.95, 3.2, "#d8342c", stroke=m.GOLD.colour),
        0,
        0,
        top + 5,
        size * 0.6,
        size * 1.1,
    )
    props.brazier(s, 39, 39)
    s.mark("img_jitan", 0, 0, top + 24)
    s.mark("fire", 0, 0, top)


def war_hall(s, tier):
    grounds(s, tier)
    width, wall = 52 + tier * 4, m.LOGS if tier == 1 else m.FIELDSTONE
    left, right = a.hall(s, -4, -8, width, width, 26, wall, m.CRIMSON, 24)
    top = 38
    for storey in range(min(tier, 2)):
        side = width - 26 - storey * 14
        a.hall(s, -4, -8, side, side, 14 + (tier > 1) * 6, m.PLANKS, m.CRIMSON, side * 0.55, top, entrance=None)
        peak = top + 14 + (tier > 1) * 6 + side * 0.55
        top += 28
    a.flagpole(s, -4, -8, peak, RED_FLAG)
    for share in (0.25, 0.75):
        right.put(a.roundel("crossed-swords", "#2c3640", 6), share, 12)
    if tier == 3:
        a.tower(s, 36, -38, 8, 50, wall, m.CRIMSON)
        a.tower(s, -39, 30, 8, 50, wall, m.CRIMSON)
    for x in (-22, 18):
        s.beam((x, 40, 0), (x, 40, 34), m.WOOD.colour, 1.2)
        s.walls(x, 40, 10, 1, 0)[0].put(a.banner("#b5362e", 22, "crossed-axes"), z=33)
    s.cylinder(38, 30, 6, 9, m.Material("#b5362e"), top="#f0dfb8")
    s.mark("img_soldiera", 2, 40)


def market(s, tier):
    props.court(s, material=m.Material("#d2bd94"))

    def stall(x, y, colour, wares):
        s.box(x, y + 6, 24, 9, 7, m.PLANKS)
        for index in range(4):
            props.heap(s, x - 9 + index * 6, y + 7, 2, wares[index % 2], 7)
        a.canopy(s, x, y - 1, 28, 18, 21, m.Material(colour, m.stripes))

    if tier == 1:
        a.pavilion(s, -22, -24, 17, "#e0a030", flag=GOLD_FLAG)
    else:
        a.house(s, -20, -28, 48, 30, 8 + tier * 11, m.HALF_TIMBER, m.GREEN)
    if tier == 3:
        clock = svg.circle(0, 0, 5, "#fff8e0", stroke=m.GOLD.edge) + svg.path(
            "M0 -3.5V0H2.6", stroke=a.DARKNESS, stroke_width=0.8
        )
        for wall in s.box(-4, -18, 18, 18, 76, m.STONE):
            wall.put(clock, z=64)
        a.hipped_roof(s, -4, -18, 16, 16, 24, m.GREEN, 76)
    stall(28, -22, "#3b76c0", ("#e9c44e", "#b48af0"))
    stall(-28, 26, "#c2452f", ("#e2452f", "#7cc04a"))
    if tier > 1:
        stall(24, 26, "#4c9a44", ("#f09030", "#f4e6c0"))
    else:
        props.crate(s, 30, 20)
        props.barrel(s, 34, 33)
    s.mark("fire", -20, -20, 24)
    s.mark("img_womanb", -2, 40)


def prayer_site(s):
    props.bed(s, 0, 0, 92, 92)
    s.cylinder(0, 0, 40, 3, m.MARBLE.plain())
    for x, y in ((-26, -22), (-33, 8), (6, -33)):
        a.column(s, x, y, 44, 3, 3)
    s.beam((-33, 8, 49), (-26, -22, 49), "#ece6d8", 5)
    s.beam((-26, -22, 49), (6, -33, 49), "#ece6d8", 5)
    props.pool(s, 2, 2, 24, 3, 6)
    moon = svg.path(
        "M4 -16A16 16 0 1 0 15 6A12.5 12.5 0 0 1 4 -16Z",
        svg.vertical("#ffffff", "#ffe08a"),
        stroke="#c89a38",
        stroke_width=0.7,
    )
    s.sprite(svg.circle(0, 0, 34, svg.glow("#d8f0ff", 0.85)) + moon, 2, 2, 38, 34, 34)
    props.lantern(s, 40, -8)
    props.lantern(s, -8, 40)

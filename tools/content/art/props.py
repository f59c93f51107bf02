"""Plants, rocks and the small things that stand about buildings. Each is added to an iso.Scene."""

import math

from art import iso, palette, svg
from art import materials as m

EARTH = "#bb9c68"
LEAF = "#4f9638"
NEEDLES = "#2f7a48"
WATER = "#4fb0d8"
BLOSSOMS = ("#ffffff", "#ffd84e", "#f27a9a", "#b48af0")


def yard(s, half=48, colour=EARTH):
    """Trodden earth with a soft edge."""
    body = svg.rect(-half - 2, -half - 2, 2 * half + 4, 2 * half + 4, palette.darker(colour, 0.2), 16, opacity=0.4)
    body += svg.rect(-half + 1, -half + 1, 2 * half - 2, 2 * half - 2, colour, 14)
    for _ in range(half):
        x, y = (s.chance.uniform(8 - half, half - 8) for _ in "xy")
        tone = s.chance.choice(("#fff2cc", "#5c4426"))
        body += svg.circle(x, y, s.chance.choice((0.8, 1.2, 6)), tone, opacity=0.09)
    s.lay(body, 0, 0, 2 * half, 2 * half)


def court(s, half=48, material=m.PAVING):
    """A paved square with a kerb."""
    shape = svg.rect(-half, -half, 2 * half, 2 * half, material.colour, 5)
    body = svg.rect(-half + 2, -half + 2, 2 * half, 2 * half, palette.darker(material.colour, 0.4), 5) + shape
    body += svg.group(m.paving((-half, -half, half, half), s.chance), clip_path=svg.clip(shape))
    kerb = {"stroke": palette.lighter(material.colour, 0.3), "stroke_width": 2.5}
    s.lay(body + svg.rect(1 - half, 1 - half, 2 * half - 2, 2 * half - 2, radius=4, **kerb), 1, 1, 2 * half, 2 * half)


def bed(s, x, y, width, depth, colour="#66a644", flowers=True):
    """A patch of lawn or flowers."""
    s.lay(svg.rect(x - width / 2, y - depth / 2, width, depth, colour, 3, stroke="#47702c"), x, y, width, depth)
    for _ in range(int(width * depth / 22) if flowers else 0):
        at = iso.project(x + s.chance.uniform(-0.43, 0.43) * width, y + s.chance.uniform(-0.43, 0.43) * depth, 1)
        s.ground.append(svg.circle(at[0], at[1] + 1, 1.8, "#3d7a2e") + svg.circle(*at, 1.2, s.chance.choice(BLOSSOMS)))


def crop(s, x, y, width, depth, colour="#e9c44e", height=7):
    """Rows that run along x, on ploughed soil."""
    s.lay(
        svg.rect(x - width / 2 - 2, y - depth / 2 - 2, width + 4, depth + 4, "#7a5532", 3), x, y, width + 4, depth + 4
    )
    s.cover(iso.square(x, y, width, depth, height + 2))
    for row in range(int(depth / 7) + 1):
        feet = [iso.project(x - width / 2 + step * 1.6, y - depth / 2 + row * 7) for step in range(int(width / 1.6))]
        tips = [(fx + s.chance.uniform(-1, 1), fy - height * s.chance.uniform(0.8, 1.15)) for fx, fy in feet]
        stalks = "".join(svg.through(pair) for pair in zip(feet, tips))
        ears = "".join(f"M{tx:.1f} {ty:.1f}v2" for tx, ty in tips)
        s.solids.append(svg.path(stalks, stroke=palette.darker(colour, 0.25), stroke_width=1.3))
        s.solids.append(svg.path(ears, stroke=palette.lighter(colour, 0.15), stroke_width=1.6))


def _shade(s, x, y, reach):
    at = iso.project(x + reach * 0.3, y - reach * 0.15)
    s.cover(iso.square(x + reach * 0.3, y - reach * 0.15, reach * 1.1, reach * 1.1))
    s.shadows.append(svg.ellipse(*at, reach * 1.1, reach * 0.45, iso.SHADOW))


def pine(s, x, y, height=56, colour=NEEDLES, z=0, width=0.3):
    body = svg.rect(-height * 0.035, -height * 0.2, height * 0.07, height * 0.2, "#5e3f24")
    for tier in range(4):
        r, foot = height * width * (1 - tier * 0.21), -height * (0.16 + tier * 0.185)
        top, tone = foot - height * (0.36 if tier < 3 else 0.29), palette.mix(colour, "#b8dc70", tier * 0.07)
        hem = [(-r, foot), (-r * 0.6, foot + r * 0.1), (-r * 0.42, foot + r * 0.3), (r * 0.05, foot + r * 0.24)]
        rest = [(r * 0.45, foot + r * 0.32), (r * 0.62, foot + r * 0.1), (r, foot)]
        body += svg.polygon(
            [(0, top), *hem, *rest], palette.mix(tone, "#0e2a30", 0.42), stroke="#173826", stroke_width=0.5
        )
        body += svg.polygon([(0, top), *hem], tone)
        body += svg.polygon([(0, top), *hem[:2]], palette.mix(tone, "#d8ec90", 0.22))
    _shade(s, x, y, height * width)
    s.sprite(body, x, y, z, height * width, height + 2)


def _foliage(s, radius, lift, colour, count):
    """Clumps in three tones, the lighter ones towards the upper left."""
    angles = (math.tau * index / count + s.chance.uniform(-0.3, 0.3) for index in range(count))
    clumps = [(math.cos(a) * radius * 0.55, math.sin(a) * radius * 0.45 - lift) for a in angles] + [(0, -lift)]
    dark, light = palette.mix(colour, "#10302c", 0.45), palette.mix(colour, "#f2f7a0", 0.35)
    body = "".join(
        svg.circle(x, y, radius * 0.5, dark, stroke=palette.darker(dark, 0.25), stroke_width=0.6) for x, y in clumps
    )
    for x, y in sorted(clumps, key=lambda clump: -clump[1]):
        sunny = 0.36 - 0.1 * (x + y + lift) / radius
        body += svg.circle(x - radius * 0.08, y - radius * 0.1, radius * sunny * 1.1, colour)
        if x + y + lift < radius * 0.1:
            body += svg.ellipse(x - radius * 0.17, y - radius * 0.22, radius * 0.22, radius * 0.16, light)
    return body


def tree(s, x, y, height=46, colour=LEAF, fruit=None):
    radius, w = height * 0.4, height * 0.06
    body = svg.path(f"M{-w * 1.6} 0Q{-w} -3 {-w} {-height / 2}H{w}Q{w} -3 {w * 1.6} 0Z", iso.rounded("#7a5230"))
    body += _foliage(s, radius, height * 0.62, colour, 7)
    for _ in range(7 if fruit else 0):
        body += svg.circle(s.chance.uniform(-0.7, 0.7) * radius, s.chance.uniform(-0.85, -0.42) * height, 1.4, fruit)
    _shade(s, x, y, radius)
    s.sprite(body, x, y, 0, radius * 1.1, height * 1.03)


def bush(s, x, y, radius=7, colour=LEAF):
    _shade(s, x, y, radius)
    s.sprite(_foliage(s, radius, radius * 0.6, colour, 5), x, y, 0, radius * 1.1, radius * 1.6, radius * 0.4)


def rock(s, x, y, radius, height, colour="#a39d92", z=0, cap=None):
    """A boulder or a crag of uneven facets; `cap` is the colour of the moss on top."""

    def outline(share, level, turn):
        points = iso.ring(0, 0, radius * share, 0, 7, turn)
        sizes = [s.chance.uniform(0.85, 1.12) for _ in points]
        return [
            (x + px * k, y + py * k, z + level * s.chance.uniform(0.88, 1.1)) for (px, py, _), k in zip(points, sizes)
        ]

    turn = s.chance.random()
    foot, waist, top = (
        outline(1, 0, turn),
        outline(0.82, height * 0.55, turn + 0.5),
        outline(0.42, height * 0.95, turn + 1),
    )
    facets = []
    for lower, upper in ((foot, waist), (waist, top)):
        facets += [[lower[i - 1], lower[i], upper[i - 1]] for i in range(7)]
        facets += [[upper[i - 1], lower[i], upper[i]] for i in range(7)]
    crown = [[top[i - 1], top[i], (x, y, z + height * 1.04)] for i in range(7)]
    s.solid(sorted(facets + crown, key=lambda facet: sum(map(sum, facet))), m.Material(colour, outlined=False))
    if cap:
        s.sprite(_moss(s, radius * 0.66, cap), x, y, z + height * 0.95, radius * 0.8, radius * 0.45)


def _moss(s, reach, colour):
    tufts = [
        (math.cos(turn) * reach * 0.62, math.sin(turn) * reach * 0.3, reach * s.chance.uniform(0.3, 0.5))
        for turn in range(7)
    ]
    tufts.append((0, -reach * 0.1, reach * 0.6))
    layers = ((palette.darker(colour, 0.28), reach * 0.1), (colour, 0))
    return "".join(svg.ellipse(x, y + drop, r, r * 0.58, tone) for tone, drop in layers for x, y, r in tufts)


def crystal(s, x, y, height, colour, z=0, floating=False):
    w, foot = height * 0.22, 0.3 if floating else 0.06
    left, right = [(-w, -height * 0.7), (-w * 0.85, -height * foot)], [(w, -height * 0.7), (w * 0.85, -height * foot)]
    body = svg.circle(0, -height / 2, height * 0.75, svg.glow(colour, 0.75)) if floating else ""
    body += svg.polygon(
        [(0, -height), *right, (0, 0), *left[::-1]],
        palette.darker(colour, 0.25),
        stroke=palette.darker(colour, 0.5),
        stroke_width=0.5,
    )
    body += svg.polygon([(0, -height), *left, (0, 0), (w * 0.2, -height * 0.62)], colour)
    body += svg.polygon([(0, -height), left[0], (w * 0.2, -height * 0.62)], palette.lighter(colour, 0.6))
    s.sprite(body, x, y, z, height * 0.75, height * 1.25)


def crate(s, x, y, side=9, z=0):
    brace = svg.path(f"M0 0h{side}v{-side}H0V0l{side} {-side}", stroke="#6a4426", stroke_width=1)
    for wall in s.box(x, y, side, side, side, m.Material("#c8965a"), z):
        wall.put(brace, 0)


def barrel(s, x, y, z=0):
    s.cylinder(x, y, 3.6, 10, m.Material("#a36c39"), z, top="#cf9f62")
    hoops = "".join(f"M-5.1 {-level}a5.1 2.5 0 0 0 10.2 0" for level in (2.5, 7.5))
    s.sprite(svg.path(hoops, stroke="#3c3a3e", stroke_width=0.9), x, y, z, 5, 10)


def heap(s, x, y, radius, colour, z=0):
    """Hay, grain or a sack."""
    r = radius * iso.ROUND
    shape = f"M{-r} 0Q{-r} {-r * 1.5} 0 {-r * 1.6}Q{r} {-r * 1.5} {r} 0A{r} {r / 2} 0 0 1 {-r} 0"
    body = svg.path(shape, iso.rounded(colour), stroke=palette.darker(colour, 0.45), stroke_width=0.6)
    body += svg.path(
        f"M{-r * 0.8} {-r * 0.8}q{r * 0.8} {r * 0.6} {r * 1.6} 0", stroke=palette.darker(colour, 0.3), stroke_width=0.7
    )
    _shade(s, x, y, r)
    s.sprite(body, x, y, z, r, r * 1.6, r / 2)


def log_pile(s, x, y, rows, length=26):
    """Trunks that lie along y, their cut ends to the lower left."""
    s.cast(iso.square(x, y, rows * 6, length) + iso.square(x, y, 4, length, rows * 5))
    for row in range(rows):
        for index in range(rows - row):
            lx, z = x + (index - (rows - row - 1) / 2) * 6, 3 + row * 5
            s.beam((lx, y - length / 2, z), (lx, y + length / 2, z), "#86572e", 5.4)
            end = svg.ellipse(0, 0, 2.8, 3.1, "#efcd92", stroke="#7a4e28", stroke_width=0.6)
            s.sprite(end + svg.circle(0, 0, 1.2, stroke="#bf9355", stroke_width=0.6), lx, y + length / 2, z, 4, 4, 4)


def stump(s, x, y):
    s.cylinder(x, y, 3.4, 4, m.WOOD, top="#efcd92")


def fence(s, *corners, colour="#b98c56", height=8):
    for start, end in zip(corners, corners[1:]):
        for share in (0.4, 0.8):
            s.beam((*start, height * share), (*end, height * share), colour, 0.8)
        count = max(1, round(math.dist(start, end) / 11))
        for index in range(count + 1):
            post = [a + (b - a) * index / count for a, b in zip(start, end)]
            s.beam((*post, 0), (*post, height), colour, 1.3)


def wheel(radius, colour="#6a4426"):
    spokes = "".join(
        svg.placed(svg.line([(-radius, 0), (radius, 0)], colour, radius / 7), turn=turn) for turn in (0, 45, 90, 135)
    )
    return spokes + svg.circle(0, 0, radius, stroke=colour, stroke_width=radius / 3.6)


def cart(s, x, y, load, material=m.PLANKS):
    """Stands along y, heaped with lumps of the colour `load`."""
    _, side = s.box(x, y, 11, 16, 7, material, 3, top=m.Material("#3a2a1c"))
    for dx, dy in ((-1, -4), (1, 0), (-1, 4)):
        rock(s, x + dx, y + dy, 4, 5, load, 10)
    for share in (0.22, 0.78):
        side.put(wheel(3.4, "#3d3128"), share)


def crane(s, x, y, height, load):
    """A derrick whose arm reaches to the lower left."""
    tip = (x, y + 30, height + 6)
    for foot in ((x - 9, y, 0), (x, y - 9, 0), (x + 9, y, 0)):
        s.beam(foot, (x, y, height * 0.45), m.WOOD.colour, 1.6)
    s.beam((x, y, 0), (x, y, height), m.WOOD.colour, 2.8)
    s.beam((x, y, height * 0.5), tip, "#b98650", 2.2)
    s.beam((x, y, height), tip, "#e2d2a8", 0.3)
    s.beam(tip, (*tip[:2], height * 0.55), "#e2d2a8", 0.3)
    s.box(*tip[:2], 8, 10, 7, load, height * 0.55 - 7)


def flame(height, sway=0):
    body = ""
    for share, colour in ((1, "#e8501e"), (0.72, "#ffa528"), (0.42, "#fff0a0")):
        h, w = height * share, height * share * 0.34
        tip = f"{sway * h:.1f} {-h:.1f}"
        body += svg.path(
            f"M0 0C{-w * 1.9:.1f} {-h * 0.1:.1f} {-w * 0.4:.1f} {-h * 0.6:.1f} {tip}C{w * 0.5:.1f} {-h * 0.55:.1f} {w * 1.9:.1f} {-h * 0.15:.1f} 0 0",
            colour,
        )
    return body


def brazier(s, x, y, z=0, height=10):
    s.cylinder(x, y, 1.6, height, m.IRON, z)
    s.cylinder(x, y, 3.6, 2.5, m.IRON, z + height, top="#7a2a12")
    s.sprite(svg.circle(0, -5, 12, svg.glow("#ffb040", 0.6)) + flame(12), x, y, z + height + 1.5, 12, 17)


def lantern(s, x, y):
    """The town's moss-green street light."""
    s.beam((x, y, 0), (x, y, 22), "#4a4038", 1.3)
    lamp = svg.circle(0, -3, 10, svg.glow("#e4ffa0", 0.6)) + svg.rect(
        -2.4, -6, 4.8, 6, "#ecffb0", stroke="#3a332c", stroke_width=0.8
    )
    s.sprite(lamp + svg.polygon([(-4, -6), (0, -10), (4, -6)], "#3a332c"), x, y, 22, 10, 13)


def pool(s, x, y, radius, z=0, height=5, material=m.MARBLE):
    s.cylinder(x, y, radius, height, material.plain(), z)
    r = (radius - min(3, radius / 5)) * iso.ROUND
    water = svg.ellipse(0, 0, r, r / 2, svg.radial("#a8e8f4", WATER, "#2f84b8"), stroke=material.edge, stroke_width=0.7)
    s.sprite(water, x, y, z + height, r, r / 2)

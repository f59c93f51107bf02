"""Houses, keeps and towers, and what hangs on their walls. Each is added to an iso.Scene."""

import math

from art import iso, palette, svg
from art import materials as m

LAMPLIGHT = "#ffd870"
DARKNESS = "#21160f"
EAVES = 4
MERLON = 5


def arch(width, height, fill, **attributes):
    r = width / 2
    return svg.path(f"M{-r} 0V{r - height}A{r} {r} 0 0 1 {r} {r - height}V0Z", fill, **attributes)


def window(size=1):
    body = arch(5.5, 9, svg.vertical("#fff0b0", "#f5ad3c"), stroke="#553a22", stroke_width=1)
    return svg.placed(body + svg.path("M0 0V-9M-2.7 -4.5H2.7", stroke="#553a22", stroke_width=0.5), scale=size)


def door(width=10, height=15):
    body = arch(width + 3, height + 1.5, "#a39880") + arch(width, height, "#5c371b", stroke=DARKNESS, stroke_width=0.7)
    bands = f"M0 0V{-height}M{-width / 2} {-height * 0.25}h{width}M{-width / 2} {-height * 0.6}h{width}"
    return body + svg.path(bands, stroke=DARKNESS, stroke_width=0.6)


def grating(width, height):
    """A dark opening behind iron bars."""
    bars = "".join(f"M{x} 0V{-height}" for x in range(-18, 19, 3))
    bars += "".join(f"M{-width} {-y}H{width}" for y in range(3, height, 5))
    bars = svg.path(bars, stroke="#8b909a", stroke_width=0.8, clip_path=svg.clip(arch(width, height, "#000")))
    return arch(width + 4, height + 2, "#9d9482") + arch(width, height, DARKNESS) + bars


def banner(colour, height=20, glyph=None):
    """Hangs down from its origin."""
    w = height * 0.26
    cloth = [(-w, 0), (w, 0), (w, height * 0.8), (0, height), (-w, height * 0.8)]
    body = svg.polygon(cloth, colour, stroke=m.GOLD.colour, stroke_width=0.9)
    if glyph:
        return body + svg.glyph(glyph, -w * 0.85, height * 0.2, w * 1.7, shadow=False)
    return body + svg.star(0, height * 0.42, w * 0.7, w * 0.45, m.GOLD.colour, tips=2)


def roundel(glyph, colour, radius=6, tint="gold"):
    body = svg.circle(0, 0, radius, colour, stroke=m.GOLD.colour, stroke_width=1)
    return body + svg.glyph(glyph, -radius * 0.72, -radius * 0.72, radius * 1.44, tint, shadow=False)


def _dress(walls, height, entrance, eaves=True):
    """Windows in every bay and storey, a door on the wall with the index `entrance`, and shade at top and foot."""
    for side, wall in enumerate(walls):
        dusk = svg.vertical(
            (0, iso.SHADE, 0.42 * eaves), (0.35, iso.SHADE, 0), (0.75, iso.SHADE, 0), (1, iso.SHADE, 0.2)
        )
        wall.put(svg.rect(0, -height, wall.length, height, dusk), 0)
        bays = max(1, round(wall.length / 14))
        for level in range(7, int(height) - 10, 18):
            for bay in range(bays):
                if side == entrance and level == 7 and bay == bays // 2:
                    wall.put(door(), (bay + 0.5) / bays)
                else:
                    wall.put(window(), (bay + 0.5) / bays, level)


def house(s, x, y, width, depth, height, wall, roof, ridge="x", rise=None, z=0, entrance=0):
    """A gabled house whose ridge runs along x or y. Returns its left and right walls."""
    length, span = (width / 2, depth / 2) if ridge == "x" else (depth / 2, width / 2)
    eave, rise = z + height, rise or span * 1.15

    def section(along, outline):
        return [(x + along, y + b, up) if ridge == "x" else (x + b, y + along, up) for b, up in outline]

    gable = [(-span, z), (span, z), (span, eave), (0, eave + rise), (-span, eave)]
    s.loft(section(-length, gable), section(length, gable), wall)
    walls = s.walls(x, y, width, depth, z)
    _dress(walls, height, entrance)
    dusk = svg.polygon([(-span, 0), (0, -rise), (span, 0)], iso.SHADE, fill_opacity=0.2)
    walls[ridge == "x"].put(dusk, z=height)

    reach, low, high = span + EAVES * 0.75, eave - EAVES * 0.75 * rise / span, eave + rise
    for side in (-1, 1):
        slab = [(side * reach, low), (side * reach, low + 3), (0, high + 3), (0, high)]
        s.loft(section(-length - EAVES * 0.75, slab), section(length + EAVES * 0.75, slab), roof)
    ends = (section(end * (length + EAVES * 0.75), [(0, high + 3)])[0] for end in (-1, 1))
    s.beam(*ends, palette.lighter(roof.colour, 0.22), 1.6)
    s.mark("fire", x, y, eave + rise / 2)
    return walls


def hipped_roof(s, x, y, width, depth, rise, roof, z):
    """Slopes on all four sides; on a square it comes to a point."""
    width, depth, inset = width + 2 * EAVES, depth + 2 * EAVES, min(width, depth) + 2 * EAVES - 0.2
    s.box(x, y, width, depth, 1.8, m.Material(palette.darker(roof.colour, 0.2)), z - 1.8)
    s.loft(iso.square(x, y, width, depth, z), iso.square(x, y, width - inset, depth - inset, z + rise), roof)


def hall(s, x, y, width, depth, height, wall, roof, rise=None, z=0, entrance=0):
    """A house under a hipped roof. Returns its left and right walls."""
    walls = s.box(x, y, width, depth, height, wall, z)
    _dress(walls, height, entrance)
    hipped_roof(s, x, y, width, depth, rise or min(width, depth) * 0.62, roof, z + height)
    s.mark("fire", x, y, z + height + 6)
    return walls


def merlons(s, start, end, z, material):
    count = max(1, round(math.dist(start, end) / 9.5))
    for index in range(count + 1):
        x, y = (a + (b - a) * index / count for a, b in zip(start, end))
        s.box(x, y, MERLON, MERLON, MERLON, material.plain(), z)


def keep(s, x, y, width, depth, height, wall, z=0, entrance=None, windows=True):
    """A flat-topped block with battlements. Returns its left and right walls."""
    walls = s.box(x, y, width, depth, height, wall, z)
    if windows:
        _dress(walls, height - 3, entrance)
    floor = m.Material(palette.darker(wall.colour, 0.2), m.paving)
    s.box(x, y, width + 4, depth + 4, 4, wall.plain(), z + height - 4, top=floor)
    back, right, front, left = (corner[:2] for corner in iso.square(x, y, width - 1, depth - 1))
    for start, end in ((back, right), (back, left), (right, front), (left, front)):
        merlons(s, start, end, z + height, wall)
    s.mark("fire", x, y, z + height)
    return walls


def rampart(s, start, end, height, wall, thickness=12, crenellated=True):
    """A stretch of wall along x or y, with its battlements on the side that faces the viewer."""
    (x0, y0), (x1, y1) = start, end
    walk = m.Material(palette.darker(wall.colour, 0.16))
    walls = s.box((x0 + x1) / 2, (y0 + y1) / 2, x1 - x0 or thickness, y1 - y0 or thickness, height, wall, top=walk)
    for side in walls:
        side.put(svg.rect(0, -14, side.length, 14, svg.vertical((0, "#3c4a22", 0), (1, "#3c4a22", 0.35))), 0)
    if crenellated:
        out = (thickness - MERLON) / 2
        ends = ((x0 + 5, y0 + out), (x1 - 5, y1 + out)) if y0 == y1 else ((x0 + out, y0 + 5), (x1 + out, y1 - 5))
        merlons(s, *ends, height, wall)
    return walls


def flagpole(s, x, y, z, flag="img_qizhilana", height=17):
    """The flag itself flies at run time, from the mark of that name."""
    s.beam((x, y, z), (x, y, z + height), "#7a5a34", 0.7)
    s.sprite(svg.circle(0, 0, 1.4, m.GOLD.colour), x, y, z + height, 2, 2)
    s.mark(flag, x, y, z + height - 6)


def finial(s, x, y, z):
    spike = svg.polygon([(-1, 1), (0, -10), (1, 1)], m.GOLD.colour, stroke=m.GOLD.edge, stroke_width=0.4)
    s.sprite(spike + svg.circle(0, -2, 2.1, m.GOLD.colour, stroke=m.GOLD.edge, stroke_width=0.5), x, y, z, 3, 10)


def tower(s, x, y, radius, height, wall, roof=None, z=0, flag=None):
    """A round tower under a spire or, without a roof, with battlements."""
    s.cylinder(x, y, radius, height, wall, z)
    for level in range(int(height) - 20, 12, -26):
        s.sprite(window(), x + radius * 0.5, y + radius * 0.86, z + level, 4, 10)
    top = z + height
    s.cylinder(x, y, radius + 2, 5, wall.plain(), top - 5, top=palette.darker(wall.colour, 0.25))
    if roof:
        s.cone(x, y, radius + 4, radius * 2.9 + 4, roof, top)
        top += radius * 2.9 + 2
    else:
        for mx, my, _ in sorted(iso.ring(x, y, radius, count=max(6, round(radius * 0.7))), key=sum):
            s.box(mx, my, MERLON - 1, MERLON - 1, MERLON, wall.plain(), top)
    if flag:
        flagpole(s, x, y, top, flag, 17 if roof else 26)
    elif roof:
        finial(s, x, y, top)


def cupola(s, x, y, radius, height, wall, roof, z):
    """A dome on a drum with windows."""
    s.cylinder(x, y, radius, height, wall.plain(), z)
    for angle in (-0.1, 0.78, 1.66):
        s.sprite(window(0.8), x + radius * math.cos(angle), y + radius * math.sin(angle), z + height - 11, 3, 8)
    s.cylinder(x, y, radius + 1.2, 1.6, m.GOLD, z + height - 1)
    finial(s, x, y, s.dome(x, y, radius + 0.5, roof, z + height + 0.6))


def chimney(s, x, y, z, height=14, side=6, material=m.BRICK, smoke=0.6):
    s.box(x, y, side, side, height, material, z)
    s.box(x, y, side + 2, side + 2, 2.5, material.plain(), z + height)
    s.solids.append(
        iso.flat(svg.rect(x - side / 2 + 1, y - side / 2 + 1, side - 2, side - 2, DARKNESS), z + height + 2.5)
    )
    if smoke:
        s.mark("img_yan", x, y, z + height, smoke)


def column(s, x, y, height, z=0, radius=2.2, material=m.MARBLE):
    s.box(x, y, radius * 2.6, radius * 2.6, 2, material.plain(), z)
    s.cylinder(x, y, radius, height - 4, material.plain(), z + 2)
    s.box(x, y, radius * 2.6, radius * 2.6, 2, material.plain(), z + height - 2)


def portico(s, x, y, width, depth, height, roof, z=0):
    """Columns under a pediment that faces the lower left."""
    count = round(width / 10)
    for index in range(count + 1):
        column(s, x - width / 2 + 3 + (width - 6) * index / count, y + depth / 2 - 3, height, z)
    return house(s, x, y, width, depth, 3, m.MARBLE.plain(), roof, "y", width * 0.3, z + height)


def steps(s, x, y, side, count, material=m.STONE, rise=4, tread=6):
    """A stepped platform. Returns the height of its top."""
    for step in range(count):
        width = side - 2 * tread * step
        s.box(x, y, width, width, rise, material, step * rise, top=m.Material(material.colour, m.paving))
    return count * rise


def canopy(s, x, y, width, depth, height, cover):
    """A roof on posts that slopes towards the lower left; what stands under it is added first."""
    for px, py, _ in iso.square(x, y, width - 2, depth - 2):
        s.beam((px, py, 0), (px, py, height + (6 if py < y else 0)), m.WOOD.colour, 1.6)
    sheet = [(px, py, height + (7 if py < y else 0)) for px, py, _ in iso.square(x, y, width + 2, depth + 2)]
    s.loft([(px, py, z - 2.5) for px, py, z in sheet], sheet, cover)


def pavilion(s, x, y, radius, colour, second="#f7edd4", flag=None):
    """A round tent in two colours."""
    wall, peak = radius * 0.85, (x, y, radius * 2.1)
    foot, top, brim = (iso.ring(x, y, r, z, 14) for r, z in ((radius, 0), (radius, wall), (radius + 2.5, wall - 1)))
    s.cast([*foot, *brim, peak])
    panels = sorted(range(14), key=lambda i: sum(foot[i]) + sum(foot[i - 1]))
    for roofed in (False, True):
        for i in panels:
            nx, ny = math.cos(math.tau * (i - 0.5) / 14), math.sin(math.tau * (i - 0.5) / 14)
            cloth = m.Material((colour, second)[i % 2])
            if roofed:
                s.face([brim[i - 1], brim[i], peak], (nx * 0.75, ny * 0.75, 0.66), cloth)
            elif nx + ny > 0:
                s.face([foot[i - 1], foot[i], top[i], top[i - 1]], (nx, ny, 0), cloth)
        if not roofed:
            flap = svg.polygon([(-radius * 0.3, 0), (0, -wall), (radius * 0.3, 1.5)], DARKNESS)
            s.sprite(flap, x + radius * 0.38, y + radius * 0.9, 0, 1, 1)
    s.mark("fire", x, y, wall)
    if flag:
        flagpole(s, *peak, flag, 14)
    else:
        finial(s, *peak)

"""Isometric solids, lit from the left, each with its shadow on the ground.

x runs to the lower right, y to the lower left and z up; a square of side 100 is 200 points wide. Things are painted in
the order they are added, so add them from the back to the front. architecture.py and props.py build on this.
"""

import math
import random
from collections import defaultdict

from art import palette, svg

LIGHT = (-0.35, 0.6, 0.72)
SHADE = "#241c46"
SUN = "#fff6d8"
SHADOW = "#16240f"
SHADOW_OPACITY = 0.3
SHADOW_FALL = (0.36, -0.2)
ROUND = math.sqrt(2)  # A circle of radius r is r * ROUND points to either side and half that up and down.
OUTLINE = 0.6


def project(x, y, z=0):
    return x - y, (x + y) / 2 - z


def _dot(a, b):
    return sum(p * q for p, q in zip(a, b))


def _minus(a, b):
    return tuple(p - q for p, q in zip(a, b))


def _normal(a, b):
    cross = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    length = math.hypot(*cross)
    return tuple(part / length for part in cross) if length > 1e-6 else None


def _hull(points):
    def half(ordered):
        kept = []
        for x, y in ordered:
            while len(kept) > 1:
                (ax, ay), (bx, by) = kept[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                kept.pop()
            kept.append((x, y))
        return kept[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))


def plane(body, origin, across, up):
    """Lays a flat drawing into space: its x goes along `across` and its y along `up`."""
    numbers = (*project(*across), *project(*up), *project(*origin))
    return svg.group(body, transform=f"matrix({' '.join(f'{n:.3f}' for n in numbers)})")


def flat(body, z=0):
    """A drawing in x and y, lying level."""
    return plane(body, (0, 0, z), (1, 0, 0), (0, 1, 0))


def square(x, y, width, depth, z=0):
    return [(x + i * width / 2, y + j * depth / 2, z) for i, j in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def ring(x, y, radius, z=0, count=12, turn=0):
    angles = (math.tau * (index + turn) / count for index in range(count))
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle), z) for angle in angles]


def rounded(colour):
    """The fill of anything round that stands upright."""
    lit, dim = palette.mix(colour, SUN, 0.25), palette.mix(colour, SHADE, 0.46)
    return svg.horizontal((0, colour), (0.25, lit), (0.52, colour), (0.88, dim), (1, palette.mix(dim, colour, 0.2)))


class Wall:
    """An upright face to hang flat drawings on, measured from its left end."""

    def __init__(self, scene, origin, direction, length):
        self.scene, self.origin, self.direction, self.length = scene, origin, direction, length

    def put(self, body, share=0.5, z=0):
        """The drawing's origin goes `share` of the way along and `z` up; its y points down, as usual."""
        body = svg.placed(body, self.length * share, -z)
        self.scene.solids.append(plane(body, self.origin, self.direction, (0, 0, -1)))


class Scene:
    """A group of solids on their ground, and the named points that a layout hangs effects on."""

    def __init__(self, seed=0, shadows=True):
        self.chance = random.Random(seed)
        self._casts_shadows = shadows
        self.ground, self.shadows, self.solids = [], [], []
        self.marks = defaultdict(list)
        self._extent = []

    @staticmethod
    def joined(scenes):
        """One scene in which all grounds lie under all shadows, and those under all solids."""
        whole = Scene()
        for scene in scenes:
            whole.ground += scene.ground
            whole.shadows += scene.shadows
            whole.solids += scene.solids
            whole._extent += scene._extent
        return whole

    def body(self):
        shadows = svg.group(self.shadows, opacity=SHADOW_OPACITY) if self.shadows else ""
        return "".join(self.ground) + shadows + "".join(self.solids)

    def bounds(self):
        """Left, top, right and bottom, in whole points from the origin."""
        xs, ys = zip(*self._extent)
        return math.floor(min(xs)) - 2, math.floor(min(ys)) - 2, math.ceil(max(xs)) + 2, math.ceil(max(ys)) + 2

    def save(self, art, name, **options):
        """Makes a picture that is just large enough, and returns its bounds."""
        left, top, right, bottom = bounds = self.bounds()
        art.picture(name, right - left, bottom - top, svg.placed(self.body(), -left, -top), **options)
        return bounds

    def mark(self, name, x, y, z=0, scale=1):
        self.marks[name].append((*project(x, y, z), scale))

    def cover(self, points):
        self._extent += [project(*point) for point in points]

    def cast(self, points):
        if not self._casts_shadows:
            return
        fallen = [project(x + z * SHADOW_FALL[0], y + z * SHADOW_FALL[1]) for x, y, z in points]
        self._extent += fallen
        self.shadows.append(svg.polygon(_hull(fallen), SHADOW, stroke=SHADOW, stroke_width=2.5))

    def lay(self, body, x, y, width, depth):
        """Paints the ground with a drawing in x and y that stays within the given rectangle."""
        self.cover(square(x, y, width, depth))
        self.ground.append(flat(body))

    def sprite(self, body, x, y, z, reach, height, below=0):
        """A flat drawing that faces the viewer, its origin at a point; it reaches so far to each side and up."""
        at = project(x, y, z)
        self._extent += [(at[0] - reach, at[1] - height), (at[0] + reach, at[1] + below)]
        self.solids.append(svg.placed(body, *at))

    def beam(self, start, end, colour, width=2):
        self.cover([start, end])
        ends = [project(*start), project(*end)]
        self.solids.append(svg.line(ends, palette.darker(colour, 0.5), width + 0.9) + svg.line(ends, colour, width))

    def face(self, points, normal, material):
        self.cover(points)
        outline = [project(*point) for point in points]
        # Without an outline, a hairline of the face's own colour closes the seam to its neighbours.
        body = svg.polygon(outline, material.colour, stroke=material.colour, stroke_width=0.4)
        if material.pattern:
            body += self._pattern(points, normal, material, outline)
        light = _dot(normal, LIGHT) - 0.6
        tone = (SUN, light * 0.5) if light > 0 else (SHADE, -light * 0.38)
        edge = {"stroke": material.edge, "stroke_width": OUTLINE, "stroke_opacity": 0.7 if material.outlined else 0.12}
        self.solids.append(body + svg.polygon(outline, tone[0], fill_opacity=tone[1], **edge))

    def _pattern(self, points, normal, material, outline):
        across = _normal((0, 0, 1), normal) or (1, 0, 0)
        up = _normal(normal, across)
        xs, ys = [_dot(point, across) for point in points], [_dot(point, up) for point in points]
        origin = tuple(part * _dot(points[0], normal) for part in normal)
        drawn = plane(material.pattern((min(xs), min(ys), max(xs), max(ys)), self.chance), origin, across, up)
        return svg.group(drawn, clip_path=svg.clip(svg.polygon(outline)))

    def solid(self, faces, material, top=None):
        """A convex solid, given as lists of corners. `top` is the material of its level faces."""
        corners = [point for face in faces for point in face]
        centre = tuple(sum(parts) / len(corners) for parts in zip(*corners))
        self.cast(corners)
        for face in faces:
            normal = _normal(_minus(face[1], face[0]), _minus(face[-1], face[0]))
            if normal and _dot(normal, _minus(face[0], centre)) < 0:
                normal = tuple(-part for part in normal)
            if normal and sum(normal) > 0.01:
                self.face(face, normal, top if top and normal[2] > 0.99 else material)

    def loft(self, lower, upper, material, top=None):
        """The solid between two outlines with as many corners each."""
        sides = [[lower[i - 1], lower[i], upper[i], upper[i - 1]] for i in range(len(lower))]
        self.solid([*sides, lower, upper], material, top)

    def box(self, x, y, width, depth, height, material, z=0, top=None):
        """Stands with its middle at (x, y). Returns its two visible walls, left and right."""
        self.loft(
            square(x, y, width, depth, z), square(x, y, width, depth, z + height), material, top or material.plain()
        )
        return self.walls(x, y, width, depth, z)

    def walls(self, x, y, width, depth, z):
        left = Wall(self, (x - width / 2, y + depth / 2, z), (1, 0, 0), width)
        return left, Wall(self, (x + width / 2, y + depth / 2, z), (0, -1, 0), depth)

    def cylinder(self, x, y, radius, height, material, z=0, top=None):
        r = radius * ROUND
        side = f"M{-r:.1f} {-height}V0A{r:.1f} {r / 2:.1f} 0 0 0 {r:.1f} 0V{-height}Z"
        edge = {"stroke": material.edge, "stroke_width": OUTLINE}
        body = svg.path(side, rounded(material.colour), **edge)
        if material.pattern:
            body += _round_courses([(r, level) for level in range(0, int(height) + 1, 6)], 10, 0.17)
        body += svg.ellipse(0, -height, r, r / 2, top or palette.mix(material.colour, SUN, 0.15), **edge)
        self.cast(ring(x, y, radius, z) + ring(x, y, radius, z + height))
        self.sprite(body, x, y, z, r, height + r / 2, r / 2)

    def cone(self, x, y, radius, height, material, z=0):
        """Its sides curve inward a little, as a tiled spire does."""
        r = radius * ROUND
        waist = f"{r * 0.36:.1f} {-height * 0.42:.1f}"
        outline = f"M0 {-height}Q-{waist} {-r:.1f} -1A{r:.1f} {r / 2:.1f} 0 1 0 {r:.1f} -1Q{waist} 0 {-height}Z"
        body = svg.path(outline, rounded(material.colour), stroke=material.edge, stroke_width=OUTLINE)
        if material.pattern:
            rows = [(r * (1 - level / height) ** 1.2, level) for level in range(0, int(height) - 3, 5)]
            body += svg.group(_round_courses(rows, 6, 0.26), clip_path=svg.clip(svg.path(outline)))
        self.cast([*ring(x, y, radius, z), (x, y, z + height)])
        self.sprite(body, x, y, z, r, height, r / 2)

    def dome(self, x, y, radius, material, z=0):
        """Returns the height of its top."""
        r, colour = radius * ROUND, material.colour
        height, tones = r * 1.12, (palette.mix(colour, SUN, 0.55), colour, palette.mix(colour, SHADE, 0.55))
        outline = f"M{-r:.1f} 0A{r:.1f} {r / 2:.1f} 0 0 0 {r:.1f} 0A{r:.1f} {height:.1f} 0 0 0 {-r:.1f} 0Z"
        body = svg.path(outline, svg.radial(*tones, cx=0.3, cy=0.3, r=0.8), stroke=material.edge, stroke_width=OUTLINE)
        for angle in (-0.95, -0.32, 0.32, 0.95):
            dx, dy = r * math.sin(angle), r / 2 * math.cos(angle)
            rib = f"M0 {-height:.1f}Q{dx * 1.05:.1f} {-height * 0.85:.1f} {dx:.1f} {dy:.1f}"
            body += svg.path(rib, stroke=material.edge, stroke_width=0.7, stroke_opacity=0.45)
        self.cast(ring(x, y, radius, z) + ring(x, y, radius * 0.6, z + height * 0.8))
        self.sprite(body, x, y, z, r, height, r / 2)
        return z + height


def _round_courses(rows, block, opacity):
    """The joints of something round; `rows` are (half width, height) from the bottom up."""
    commands = ""
    for index, ((r, level), (next_r, next_level)) in enumerate(zip(rows, rows[1:])):
        commands += f"M{-next_r:.1f} {-next_level}A{next_r:.1f} {next_r / 2:.1f} 0 0 0 {next_r:.1f} {-next_level}"
        count = max(2, round(math.pi * r / block))
        for joint in range(count):
            angle = math.pi * (joint + 0.25 + index % 2 / 2) / count
            ends = ((r, level), (next_r, next_level))
            commands += svg.through((side * math.cos(angle), side / 2 * math.sin(angle) - up) for side, up in ends)
    return svg.path(commands, stroke="#2a1c18", stroke_width=0.7, stroke_opacity=opacity)

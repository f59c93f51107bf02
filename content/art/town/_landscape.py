"""The city's ground as a list of small scenes: flat ones first, then what stands on them."""

import math
import random

import _plan as plan

from art import architecture as a
from art import iso, palette, props, svg
from art import materials as m

GRASS = "#72aa48"
SAND = "#d3c28a"
COBBLES = "#cdc2a8"
DIRT = "#cdb27c"
CRAG = "#b3ab9c"
RIVER_WIDTH = 76
TREE_SPACING = 36
PLOT_REACH = 58
CASTLE_REACH = 128


def _distance(x, y, start, end):
    (ax, ay), (bx, by) = start, end
    share = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)
    share = min(1, max(0, share))
    return math.hypot(x - ax - (bx - ax) * share, y - ay - (by - ay) * share)


def _smoothed(points):
    for _ in range(3):
        pairs = zip(points, points[1:])
        cut = [(p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t) for p, q in pairs for t in (0.25, 0.75)]
        points = [points[0], *cut, points[-1]]
    return points


def _foot_of_mountains(across):
    """How far down the ground the mountains come."""
    return max(1010 - across / 2, 440 + 40 * math.sin(across / 170))


def _is_built_on(x, y):
    """Whether something that is drawn over the ground at run time may be here."""
    sites = [*plan.OUTER_PLOTS, *plan.INNER_PLOTS, *plan.FOUNTAINS, *plan.GARDENS, plan.PRAYER_SITE]
    areas = [plan.PASTURE, *plan.MEADOWS]
    return (
        max(abs(x), abs(y)) < CASTLE_REACH
        or any(abs(x - px) < PLOT_REACH and abs(y - py) < PLOT_REACH for px, py in sites)
        or any(abs(x - ax) < w / 2 + 12 and abs(y - ay) < d / 2 + 12 for ax, ay, w, d, *_ in areas)
        or any(_distance(x, y, start, end) < width / 2 + 6 for start, end, width in plan.STREETS + plan.TRACKS)
        or any(_distance(x, y, *line) < 34 for line in plan.WALL_LINES)
    )


def _is_wet(x, y):
    in_river = any(_distance(x, y, *reach) < RIVER_WIDTH * 0.85 for reach in zip(plan.RIVER, plan.RIVER[1:]))
    return in_river or any(math.hypot(x - lx, y - ly) < radius + 24 for lx, ly, radius in plan.LAKE)


def _has_room(x, y, height):
    """Going up the screen is going back in both x and y, so that is where a crown would be."""
    return not _is_wet(x, y) and not any(_is_built_on(x - height * up, y - height * up) for up in (0, 0.45, 0.9))


class Landscape:
    def __init__(self):
        self.chance = random.Random(7)
        self.flat = []
        self.standing = []
        self._grass()
        self._water()
        self._roads()
        self._town()
        self._fields()
        self._mountains()
        self._woods()
        self.standing.sort(key=lambda entry: entry[0])

    def body(self, left, top, width, height):
        """The part that shows in a rectangle of the ground, with that rectangle's top left as its origin."""
        x, y = plan.CASTLE_AT[0] - left, plan.CASTLE_AT[1] - top

        def shows(scene):
            l, t, r, b = scene.bounds()
            return l + x < width and r + x > 0 and t + y < height and b + y > 0

        scenes = [scene for scene in self.flat + [scene for _, scene in self.standing] if shows(scene)]
        return svg.rect(0, 0, width, height, GRASS) + svg.placed(iso.Scene.joined(scenes).body(), x, y)

    def _scene(self, x=None, y=None):
        """A new scene: a flat one, or one that stands at (x, y)."""
        scene = iso.Scene(self.chance.random())
        if x is None:
            self.flat.append(scene)
        else:
            self.standing.append((x + y, scene))
        return scene

    def _stand(self, prop, x, y, *arguments, **options):
        prop(self._scene(x, y), x, y, *arguments, **options)

    def _anywhere(self, count):
        return [plan.from_ground(*(self.chance.uniform(-40, plan.SIDE + 60) for _ in "xy")) for _ in range(count)]

    def _grass(self):
        for x, y in self._anywhere(620):
            radius, tone = self.chance.uniform(40, 170), self.chance.choice(
                ("#a4c858", "#4c8c40", "#8cba48", "#5a9a50")
            )
            self._scene().lay(svg.circle(x, y, radius, svg.glow(tone, 0.6)), x, y, 2 * radius, 2 * radius)
        for x, y in self._anywhere(2600):
            scene, blades, petals = self._scene(), "", ""
            blossom = self.chance.choice(props.BLOSSOMS) if self.chance.random() < 0.14 else None
            for _ in range(4):
                across, down = iso.project(x + self.chance.uniform(-14, 14), y + self.chance.uniform(-14, 14))
                blades += f"M{across:.0f} {down:.0f}l-2 -3m3.5 3v-5m1.5 5l2 -3"
                petals += svg.circle(across + 1.5, down - 5, 1.5, blossom) if blossom else ""
            scene.cover(iso.square(x, y, 40, 40))
            scene.ground.append(
                svg.path(blades, stroke=self.chance.choice(("#4f8a38", "#9ccc62")), opacity=0.6) + petals
            )

    def _water(self):
        course, body = _smoothed(plan.RIVER), ""
        bands = (
            (20, "#5c9440"),
            (13, SAND),
            (4, "#a39468"),
            (0, "#a2e0e2"),
            (-4, "#62c0da"),
            (-13, "#4caad4"),
            (-24, "#419ccd"),
        )
        for spread, colour in bands:
            body += svg.line(course, colour, RIVER_WIDTH + 2 * spread)
            body += "".join(
                svg.circle(x, y, radius + spread * (1 if spread > 0 else 2.2), colour) for x, y, radius in plan.LAKE
            )
        scene = self._scene()
        scene.lay(body, 700, 0, 1200, 3400)
        spots = [(x, y, RIVER_WIDTH * 0.33) for x, y in course for _ in range(2)] + [
            (x, y, r * 0.6) for x, y, r in plan.LAKE
        ] * 14
        ripples = ""
        for x, y, reach in spots:
            across, down = iso.project(x + self.chance.uniform(-reach, reach), y + self.chance.uniform(-reach, reach))
            ripples += f"M{across:.0f} {down:.0f}q3 -2.5 6 0t6 0"
        scene.ground.append(svg.path(ripples, stroke="#dff6ff", stroke_width=1.1, opacity=0.6))
        for x, y in course[::2]:
            side = self.chance.choice((-1, 1)) * (RIVER_WIDTH / 2 + 9)
            if abs(y) > 70 and y > -900:
                self._stand(props.rock, x + side, y, self.chance.uniform(4, 8), self.chance.uniform(4, 8))
                self._stand(props.bush, x - side * 1.2, y + 14, self.chance.uniform(5, 9))

    def _roads(self):
        def area(start, end, width):
            (x0, y0), (x1, y1) = start, end
            return x0 - width / 2, y0 - width / 2, x1 - x0 + width, y1 - y0 + width

        for roads, colour, edge, radius in ((plan.TRACKS, DIRT, "#9d9a52", 12), (plan.STREETS, COBBLES, "#8f8870", 4)):
            areas = [area(*road) for road in roads]
            body = "".join(svg.rect(x - 3, y - 3, w + 6, d + 6, edge, radius) for x, y, w, d in areas)
            body += "".join(svg.rect(*each, colour, radius) for each in areas)
            self._scene().lay(body, 1000, 300, 3000, 2600)
        for x, y, width, depth in (area(*road) for road in plan.STREETS):
            self._pave(x, y, width, depth)
        for x, y, width, depth in (area(*road) for road in plan.TRACKS):
            grit = ""
            for _ in range(int(width * depth / 170)):
                at = (x + self.chance.uniform(3, width - 3), y + self.chance.uniform(3, depth - 3))
                grit += svg.circle(
                    *at, self.chance.uniform(0.8, 3), self.chance.choice(("#f0dfb0", "#a98c58")), opacity=0.45
                )
            self._scene().lay(grit, x + width / 2, y + depth / 2, width, depth)
        self._bridge()

    def _pave(self, x, y, width, depth):
        stones = m.cobbles((x, y, x + width, y + depth), self.chance)
        shape = svg.rect(x, y, width, depth, COBBLES, 4)
        self._scene().lay(
            shape + svg.group(stones, clip_path=svg.clip(shape)), x + width / 2, y + depth / 2, width, depth
        )

    def _bridge(self):
        scene = self._scene(plan.MOAT, 0)
        scene.box(plan.MOAT, 0, 132, 60, 3, m.STONE, top=m.Material(COBBLES, m.cobbles))
        for y in (-30, 30):
            scene.box(plan.MOAT, y, 132, 6, 9, m.STONE, 2)
            for x in (plan.MOAT - 66, plan.MOAT + 66):
                scene.box(x, y, 10, 10, 16, m.STONE)
                props.brazier(scene, x, y, 16, 1)

    def _town(self):
        for start, end in plan.WALL_LINES:
            self._scene().cast([(x + dx, y + dx, z) for x, y in (start, end) for dx in (-8, 8) for z in (0, 44)])
        for x, y in plan.FOUNTAINS:
            self._fountain(x, y)
        for x, y in plan.GARDENS:
            self._garden(x, y)
        for x in (200, 330, 460, 520, 650, 785):
            for y in (-38, 38):
                self._stand(props.lantern, x, y)
        for x, y in ((150, 170), (150, 350), (20, 212), (330, 212), (510, 212), (650, 212), (190, -330), (510, -330)):
            self._stand(props.lantern, x, y)

    def _fountain(self, x, y):
        rim = svg.circle(x, y, 62, "#d9cfb6", stroke="#8f8870", stroke_width=3)
        rim += "".join(
            svg.circle(x, y, radius, stroke="#b3a88e", stroke_width=7, stroke_dasharray="8 2", stroke_linecap="butt")
            for radius in (40, 55)
        )
        self._scene().lay(rim, x, y, 130, 130)
        scene = self._scene(x, y)
        props.pool(scene, x, y, 28, height=7)
        scene.cylinder(x, y, 4, 16, m.MARBLE.plain(), 7)
        props.pool(scene, x, y, 11, 22, 3)
        for dx, dy in ((-54, -54), (54, -54), (-54, 54), (54, 54)):
            self._stand(props.bush, x + dx, y + dy, 10, "#e58fb0" if dx == dy else props.LEAF)

    def _garden(self, x, y):
        self._scene().lay(svg.circle(x, y, 24, DIRT), x, y, 50, 50)
        for dx, dy in ((0, 42), (42, 0)):
            props.bed(self._scene(), x + dx, y + dy, 18 + abs(dy), 18 + abs(dx))
        for dx, dy, colour in ((-38, -30, "#e89ab4"), (-40, 22, props.LEAF), (16, -42, props.LEAF)):
            self._stand(props.tree, x + dx, y + dy, 54, colour)
        scene = self._scene(x, y)
        props.pool(scene, x, y, 9, height=9, material=m.FIELDSTONE)
        for side in (-9, 9):
            scene.beam((x + side, y, 9), (x + side, y, 24), m.WOOD.colour, 1.6)
        a.hipped_roof(scene, x, y, 16, 10, 9, m.RED, 25)

    def _fields(self):
        x, y, width, depth = plan.PASTURE
        back, right, front, left = (corner[:2] for corner in iso.square(x, y, width, depth))
        self._scene().lay(svg.rect(*back, width, depth, "#9cc45a", 10, opacity=0.6), x, y, width, depth)
        props.fence(self._scene(*back), left, back, right, height=12)
        props.fence(self._scene(x, y), left, front, right, height=12)
        self._stand(props.heap, back[0] + 22, back[1] + 26, 11, "#e2b84e")
        for x, y, width, depth, colour in plan.MEADOWS:
            self._stand(props.crop, x, y, width, depth, colour)

    def _mountains(self):
        fall_across, _ = plan.on_ground(*plan.WATERFALL)
        for across in range(-60, plan.SIDE + 100, 64):
            down = _foot_of_mountains(across) + self.chance.uniform(-22, 10)
            if abs(across - fall_across) > 60:
                size = self.chance.uniform(34, 56)
                self._stand(
                    props.rock,
                    *plan.from_ground(across, down),
                    size,
                    size * self.chance.uniform(1.1, 1.7),
                    CRAG,
                    cap=GRASS,
                )
        for row in range(1, 9):
            for across in range(-100 + row % 2 * 130, plan.SIDE + 200, 260):
                down = _foot_of_mountains(across) - row * 125 + self.chance.uniform(-20, 20)
                if down > -30:
                    height = self.chance.uniform(150, 210) + min(row, 3) * 22
                    self._stand(peak, *plan.from_ground(across + self.chance.uniform(-50, 50), down), height, row > 1)
        self._stand(waterfall, *plan.WATERFALL)

    def _woods(self):
        sites, taken = plan.OUTER_PLOTS + plan.INNER_PLOTS, set()
        for x, y in self._anywhere(9000):
            across, down = plan.on_ground(x, y)
            beyond = down - _foot_of_mountains(across)
            wildness = min(1, (min(math.hypot(x - px, y - py) for px, py in sites) - 60) / 240)
            grove = 0.5 + math.sin(across / 130 + 1) * math.sin(down / 90) * 0.6
            likelihood = 0.3 if beyond < 0 else 0.16 + wildness * grove * 0.7
            height = self.chance.uniform(44, 62) + max(wildness, 0) * self.chance.uniform(0, 30)
            cell = (x // TREE_SPACING, y // TREE_SPACING)
            if beyond < -260 or cell in taken or self.chance.random() > likelihood:
                continue
            taken.add(cell)
            if _has_room(x, y, height):
                self._plant(x, y, height, conifer=beyond < 130 or math.sin(across / 260) + math.cos(down / 210) > 0.35)
            elif _has_room(x, y, 12):
                self._stand(props.bush, x, y, self.chance.uniform(6, 11))

    def _plant(self, x, y, height, conifer):
        if conifer:
            self._stand(props.pine, x, y, height * 1.15, palette.mix(props.NEEDLES, "#4c9444", self.chance.random()))
        else:
            colour = self.chance.choices((props.LEAF, "#68a838", "#3f8a40", "#d9a032", "#d4703a"), (8, 6, 5, 1.4, 0.6))[
                0
            ]
            self._stand(props.tree, x, y, height, colour, "#e2452f" if self.chance.random() < 0.08 else None)


def peak(s, x, y, height, snowy):
    """A mountain of jagged ridges, lit on the left, that fades into the grass at its foot."""
    reach = height * s.chance.uniform(0.95, 1.15)
    top = (s.chance.uniform(-0.12, 0.12) * reach, -height)

    def ridge(share):
        foot = (share * reach, reach * 0.3 * math.sqrt(1 - share**2))
        bends = [(top[0] + (foot[0] - top[0]) * t, top[1] + (foot[1] - top[1]) * t) for t in (0.16, 0.32, 0.5, 0.72)]
        return [
            top,
            *(
                (bx + s.chance.uniform(-0.06, 0.06) * reach, by + s.chance.uniform(-0.04, 0.04) * height)
                for bx, by in bends
            ),
            foot,
        ]

    ridges, body = [ridge(share) for share in (-1, -0.62, -0.3, 0.05, 0.36, 0.7, 1)], ""
    for (first, second), shade in zip(zip(ridges, ridges[1:]), (0.04, 0.16, 0, 0.4, 0.28, 0.48)):
        stone, turf = (palette.mix(colour, iso.SHADE, shade) for colour in ("#b4aea6", "#6c9c4c"))
        body += svg.polygon(first + second[::-1], svg.vertical((0.45, stone), (0.85, turf), (1, turf, 0)))
        if snowy:
            notch = (
                (first[3][0] + second[3][0]) / 2,
                (first[3][1] + second[3][1]) / 2 - s.chance.uniform(0, 0.22) * height,
            )
            body += svg.polygon([*first[:3], notch, *second[2::-1]], palette.mix("#ffffff", "#5570b0", shade))
    s.sprite(body, x, y, 0, reach, height, reach * 0.3)


def waterfall(s, x, y):
    props.rock(s, x - 30, y - 30, 62, 130, CRAG, cap=GRASS)
    sheet = svg.path("M-16 -128Q-26 -110 -28 8H28Q26 -110 16 -128Z", svg.vertical("#62c0da", "#c8f0f8", "#ffffff"))
    streaks = "".join(f"M{dx * 0.8} {-118 + dx % 5 * 8}Q{dx} -80 {dx} {-30 + dx % 3 * 12}" for dx in range(-20, 21, 7))
    foam = "".join(
        svg.ellipse(dx, 8 + dx % 7, 22, 12, svg.radial((0.5, "#ffffff"), (1, "#ffffff", 0)))
        for dx in range(-36, 37, 12)
    )
    s.sprite(
        sheet + svg.path(streaks, stroke="#ffffff", stroke_width=1.6, opacity=0.8) + foam,
        x + 10,
        y + 10,
        0,
        60,
        130,
        30,
    )
    props.rock(s, x - 34, y + 34, 34, 96, CRAG, cap=GRASS)
    props.rock(s, x + 34, y - 34, 34, 84, CRAG, cap=GRASS)

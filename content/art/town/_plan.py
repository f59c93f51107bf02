"""Where everything in the city is, in isometric x and y from the middle of the castle.

The camera first looks at the ground's left edge, half way up, so the castle stands there under the cliffs, and the
avenue leads from it through the gate to the fields at the lower right.
"""

from art import iso

SIDE = 2560
CASTLE_AT = (370, 1090)  # Points from the ground's top left.

# In the order of their indices. The tutorial points at 9 and 20, and at 39 to 41.
OUTER_PLOTS = [
    (1210, 290), (1370, 130), (1370, 290), (1210, -130), (1370, -130), (1210, 450), (1370, 450), (1590, 130),
    (1590, 290), (1210, -290), (1370, -290), (1590, -130), (1750, 130), (1750, 290), (1210, 670), (1370, 670),
    (1590, -290), (1750, -130), (1750, 450), (1590, 450), (1210, -450), (1370, -450), (1750, -290), (1590, 670),
    (1750, 670), (1210, 830), (1370, 830), (1210, 130),
]  # fmt: skip
INNER_PLOTS = [
    (0, 0), (250, -110), (410, 110), (410, -110), (250, -270), (90, -270), (250, 430), (570, 110), (410, -270),
    (570, 270), (90, 270), (250, 110), (410, 270), (410, 430), (570, 430), (730, 270), (730, 110), (730, -110),
    (570, -270), (730, -270), (570, -430), (250, -430), (90, -430), (410, -590), (570, -590), (730, -590),
]  # fmt: skip
FIRST_OUTER_TAG, FIRST_INNER_TAG = 2001, 1001
PRAYER_SITE = (-70, -430)
FOUNTAINS = [(250, 270), (570, -110), (410, -430)]
GARDENS = [(730, 430), (730, -430), (250, -590)]

# The wall: a gate on the avenue, then runs of two stretches and a tower. Its plot is the last inner one.
GATE = (900, 0)
GATE_LENGTH, STRETCH, TOWER_SIDE = 88, 80, 32
RUN = 2 * STRETCH + TOWER_SIDE
NEAR_RUNS, FAR_RUNS = 3, 4
NEAR_WALL = (GATE_LENGTH - TOWER_SIDE) / 2 + NEAR_RUNS * RUN
FAR_WALL = -(GATE_LENGTH - TOWER_SIDE) / 2 - FAR_RUNS * RUN
WALL_LINES = [
    ((116, NEAR_WALL), (900, NEAR_WALL)),
    ((900, FAR_WALL), (900, NEAR_WALL)),
    ((-268, FAR_WALL), (900, FAR_WALL)),
]

# Start, end and width.
STREETS = [
    ((110, 0), (960, 0), 56),
    ((170, -680), (170, 520), 28),
    ((490, -680), (490, 520), 28),
    ((815, -680), (815, 520), 28),
    ((-220, 190), (815, 190), 28),
    ((-90, -350), (815, -350), 28),
]
TRACKS = [
    ((1070, 0), (2400, 0), 48),
    ((1480, -620), (1480, 1500), 32),
    ((1150, 560), (1880, 560), 28),
    ((1290, -500), (1290, 900), 18),
    ((1670, -340), (1670, 720), 18),
]
MOAT = 1020
RIVER = [(520, -1200), (760, -1160), (960, -1060), (MOAT, -860), (MOAT, -500), (MOAT, 0), (MOAT, 400), (MOAT, 700),
         (1060, 900), (1000, 1120), (1040, 1340), (1000, 1600)]  # fmt: skip
LAKE = [(330, -1270, 170), (480, -1220, 150), (380, -1130, 110), (520, -1360, 110)]
WATERFALL = (190, -1390)

# Middle, width and depth.
PASTURE = (1990, 250, 220, 300)
MEADOWS = [(1970, 560, 130, 150, "#e9c44e"), (1950, -130, 150, 130, "#b08ae0"), (1600, 880, 140, 150, "#e9c44e")]

PEOPLE_ROUTES = [
    ((170, 60), (170, 380)), ((-40, 190), (300, 190)), ((170, -60), (170, -400)), ((490, 420), (490, 60)),
    ((490, -560), (490, -120)), ((220, -350), (640, -350)), ((780, 190), (380, 190)), ((1100, 10), (1500, 10)),
    ((1480, 60), (1480, 520)), ((1800, 560), (1400, 560)), ((1480, -420), (1480, -40)),
]  # fmt: skip
# The first number of each file's routes, then its leader's route; the others follow in step.
SOLDIER_FILES = [(12, (230, -12), (640, -12)), (17, (815, 120), (815, 480)), (22, (815, -600), (815, -120))]
ANIMAL_ROUTES = [((1930, 160), (2050, 160)), ((1950, 350), (1950, 230)), ((2050, 220), (2050, 350))]


def on_ground(x, y):
    """Points from the ground's top left."""
    across, down = iso.project(x, y)
    return CASTLE_AT[0] + across, CASTLE_AT[1] + down


def from_ground(across, down):
    across, down = across - CASTLE_AT[0], down - CASTLE_AT[1]
    return down + across / 2, down - across / 2


def in_layout(x, y):
    """Points from the ground's bottom left."""
    across, down = on_ground(x, y)
    return across, SIDE - down


def wall_pieces():
    """(kind, x, y) from the back to the front; a kind is "gate", "tower", "along_x" or "along_y"."""
    pieces = [("gate", *GATE)]

    def runs(count, x, y, dx, dy):
        for run in range(count):
            kind = "along_x" if dx else "along_y"
            for piece, offset in ((kind, STRETCH / 2), (kind, STRETCH * 1.5), ("tower", RUN - TOWER_SIDE / 2)):
                pieces.append((piece, x + dx * (run * RUN + offset), y + dy * (run * RUN + offset)))

    runs(NEAR_RUNS, GATE[0], GATE_LENGTH / 2, 0, 1)
    runs(FAR_RUNS, GATE[0], -GATE_LENGTH / 2, 0, -1)
    runs(4, GATE[0] - TOWER_SIDE / 2, NEAR_WALL, -1, 0)
    runs(6, GATE[0] - TOWER_SIDE / 2, FAR_WALL, -1, 0)
    return sorted(pieces, key=lambda piece: piece[1] + piece[2])

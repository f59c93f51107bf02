"""What buildings show about themselves: their level, that they are idle, and that the city burns."""

from _models import LEVEL_SHIELD

from art import materials as m
from art import palette, svg

SHEET = "maincitybuildings1"
TOP_LEVEL = 30
IDLE_GLYPHS = {"tech": "erlenmeyer", "forging": "anvil", "draft": "crossed-swords", "heal": "health-normal"}


def draw(art):
    gold = svg.vertical(*palette.TRIM)
    shield = svg.polygon(
        [(2, 2), (28, 2), (28, 23), (15, 32), (2, 23)], svg.vertical(*palette.PANEL), stroke=gold, stroke_width=2
    )
    for level in range(1, TOP_LEVEL + 1):
        art.picture(f"b_lv{level}.png", *LEVEL_SHIELD, shield + svg.text(level, 15, 21, 16, "#ffffff"), SHEET)

    bubble = svg.path(
        "M26 58L18 47.5A23 23 0 1 1 34 47.5Z", svg.vertical(*palette.BUTTONS["blue"]), stroke=gold, stroke_width=3
    )
    for job, glyph in IDLE_GLYPHS.items():
        name = f"status_{job}"
        art.picture(f"{name}.png", 52, 60, bubble + svg.glyph(glyph, 11, 11, 30), SHEET)
        bobbing = {"bubble": {0: {}, 0.5: {"y": 5}, 1: {"y": 7}, 1.5: {"y": 2}, 2: {}}}
        art.armature(
            name, (52, 60), {"bubble": (f"{name}.png", 26, 0, (0.5, 0))}, {name: (2, True, bobbing)}, f"{name}Action"
        )

    draw_drum(art)
    draw_dummy(art)
    draw_goblin(art)
    edge = svg.rect(0, 0, 160, 160, stroke="#e0200c", stroke_width=40, filter=svg.blur(13), opacity=0.85)
    art.picture("sceneRed.png", 160, 160, edge, density=0.5, insets=64)


def draw_drum(art):
    """The cell in the middle is lit by adding this picture to itself, so it is drawn at half its brightness."""
    card = svg.rect(4, 5, 192, 150, svg.vertical("#2a4563", "#16263a"), 22, stroke="#8a6e33", stroke_width=3)
    art.picture("jian_zhu_cell_bk.png", 200, 160, card + svg.ellipse(100, 112, 78, 32, "#0c1622", opacity=0.45))
    # Solid where the main screen has its buttons.
    dusk = svg.horizontal((0, palette.GROUND, 0), (0.2, palette.GROUND, 0.75), (0.42, palette.GROUND))
    art.picture("drum_shade.png", 360, 8, svg.rect(0, 0, 360, 8, dusk), density=1)


def draw_dummy(art):
    body = svg.line([(12, 33), (12, 8)], m.WOOD.colour, 2.4) + svg.line([(2, 14), (22, 14)], m.WOOD.colour, 2)
    body += svg.ellipse(12, 18, 4.6, 7, m.THATCH.colour, stroke=m.THATCH.edge, stroke_width=0.6)
    body += svg.circle(12, 6.5, 3.8, "#ead9ac", stroke=m.THATCH.edge, stroke_width=0.6) + svg.circle(
        12, 18, 2.2, m.RED.colour
    )
    art.picture("training_dummy.png", 24, 34, body, "animation_images")
    # The node puts the armature 20 below its mark.
    rocking = {"dummy": {0: {}, 0.3: {}, 0.4: {"rotation": -14}, 0.65: {"rotation": 8}, 0.9: {"rotation": -3}, 1.2: {}}}
    art.armature(
        "mutouren", (0, 0), {"dummy": ("training_dummy.png", 0, 20, (0.5, 0))}, {"Animation2": (1.2, True, rocking)}
    )


def draw_goblin(art):
    colours = ("#6f3fae", "#f5c542")
    wedges = "".join(
        svg.placed(svg.path("M0 0V-18A18 18 0 0 1 12.7 -12.7Z", colours[n % 2]), 20, 20, turn=45 * n) for n in range(8)
    )
    wheel = wedges + svg.circle(20, 20, 18, stroke=m.BEAM, stroke_width=2.5) + svg.circle(20, 20, 11.5, "#2a1c40")
    art.picture(
        "goblin_wheel.png",
        40,
        40,
        wheel + svg.glyph("goblin-head", 10, 10, 20, "#7cc02e", shadow=False),
        "maincitybuildings3",
    )
    art.particles(
        "goblin_sparkle", "spark.png", rate=8, max=10, area=(14, 14), life=(1, 0.2), angle=(90, 180), speed=(16, 6),
        startSize=(11, 3), startColor=(1, 0.95, 0.5, 1), endColor=(0.6, 1, 0.3, 0),
    )  # fmt: skip

"""The quests' colours, the strip of the recommended task, the chest of the online reward and the herald of
the limited challenge."""

from art import palette, svg

SHEET = "task"
QUEST_COLOURS = {"gray": "gray", "green": "green", "blue": "blue", "purple": "purple"}


def draw(art):
    for name, ground in QUEST_COLOURS.items():
        art.icon(f"quest_icon_{name}.png", glyph="scroll-quill", ground=ground)
    strip = svg.rect(1, 1, 118, 54, svg.vertical("#3b2f1ccc", "#171d24e6"), radius=14,
                     stroke=svg.vertical(*palette.TRIM), stroke_width=2)  # fmt: skip
    art.picture("quest_tip_value.png", 120, 56, strip, SHEET, insets=18)
    draw_chest(art)
    draw_challenge(art)


def draw_chest(art):
    """A chest that rests closed, and when it is ready lifts its lid, glows and settles again."""
    art.picture("chest_closed.png", 80, 80, svg.glyph("locked-chest", 2, 2, 76), SHEET)
    art.picture("chest_open.png", 80, 80, svg.glyph("open-treasure-chest", 2, 2, 76), SHEET)
    parts = {
        "light": ("glow.png", 48, 48, (0.5, 0.5)),
        "closed": ("chest_closed.png", 48, 48, (0.5, 0.5)),
        "open": ("chest_open.png", 48, 48, (0.5, 0.5)),
    }
    hidden, shown = {"opacity": 0}, {"opacity": 1}
    tracks = {
        "light": {0: {"opacity": 0, "scale": 0.4}, 0.5: {"opacity": 0.9, "scale": 0.9}, 1.6: {"opacity": 0.3, "scale": 0.6}},
        "closed": {0: shown, 0.15: {"rotation": -8}, 0.3: {"rotation": 8}, 0.45: shown, 0.5: hidden, 1.6: hidden},
        "open": {0: hidden, 0.45: hidden, 0.5: {"opacity": 1, "scale": 1.1}, 0.8: shown, 1.6: shown},
    }  # fmt: skip
    art.armature("chest_animation", (96, 96), parts, {"baoxiang01": (1.6, True, tracks)}, name="NewAnimation11")
    art.particles(
        "chest_sparkle", "spark.png", rate=10, max=16, area=(34, 20), life=(1, 0.3), angle=(90, 30), speed=(24, 8),
        startSize=(12, 4), endSize=(2, 0), startColor=(1, 0.92, 0.6, 1), endColor=(1, 0.8, 0.3, 0),
    )  # fmt: skip
    art.particles(
        "renwuwancheng", "spark.png", duration=0.8, rate=60, max=50, area=(300, 20), life=(0.9, 0.3),
        angle=(90, 60), speed=(60, 20), gravity=(0, -40), startSize=(14, 4), endSize=(2, 0),
        startColor=(1, 0.95, 0.65, 1), endColor=(1, 0.75, 0.3, 0),
    )  # fmt: skip


def draw_challenge(art):
    art.icon("limitguid.png", glyph="stopwatch", ground="red", size=96)
    art.icon("limit_herald.png", glyph="trumpet-flag", ground="red", round=True, size=96)

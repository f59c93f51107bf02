"""Bars, sliders, check boxes, fields, frames, badges and small marks."""

from _shapes import CONTROLS, glossy, gold, plate, stroke_mark

from art import icons, palette, svg

QUALITIES = ("gray", "green", "blue", "purple", "orange", "red")
BAR = (220, 26)
FILL = (214, 20)
FILL_NAMES = {
    "progress.png": "green",
    "progress_blue.png": "blue",
    "progress_blue_new.png": "green",
    "progress_purple.png": "purple",
    "progress_yellow.png": "gold",
    "progress_build_purple.png": "purple",
    "progress_build_yellow.png": "gold",
}
LIGHTS = {"": ("blue", "#b9e2ff"), "_purple": ("purple", "#e2c2ff"), "_yellow": ("yellow", "#ffe9a0")}
TICK = "M8 21L16 30L32 10"


def draw(art):
    draw_bars(art)
    draw_inputs(art)
    draw_frames(art)
    draw_marks(art)


def draw_bars(art):
    art.picture("bar_track.png", *BAR, plate(*BAR, palette.WELL, 12, palette.TRIM_DARK), CONTROLS, insets=(13, 12) * 2)
    for colour, colours in palette.BUTTONS.items():
        art.picture(f"bar_{colour}.png", *FILL, glossy(0, 0, *FILL, colours, 10), CONTROLS, insets=(10, 9) * 2)
    for name, colour in FILL_NAMES.items():
        art.alias(name, f"bar_{colour}.png")
    art.picture("spark.png", 24, 24, svg.circle(12, 12, 12, svg.glow("#ffffff")), CONTROLS)
    for suffix, (name, colour) in LIGHTS.items():
        light = svg.ellipse(12, 18, 12, 18, svg.glow(colour, 0.9)) + svg.ellipse(12, 18, 3, 11, svg.glow("#ffffff"))
        art.picture(f"progress_light{suffix}.png", 24, 36, light, CONTROLS)
        rgb = [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]
        art.particles(
            f"jindutiaolizi_{name}", "spark.png", rate=12, max=12, area=(1, 7), life=(0.7, 0.2), angle=(180, 12),
            speed=(32, 12), startSize=(9, 3), endSize=(2, 0), startColor=(*rgb, 0.9), endColor=(*rgb, 0),
        )  # fmt: skip


def draw_inputs(art):
    track, fill = plate(220, 16, palette.WELL, 7, palette.TRIM_DARK), glossy(2, 2, 216, 12, palette.BUTTONS["green"], 6)
    art.picture("slider_track.png", 220, 16, track, CONTROLS, insets=(8, 7) * 2)
    art.picture("slider_fill.png", 220, 16, fill, CONTROLS, insets=(8, 7) * 2)
    thumb = svg.circle(20, 21.5, 18, "#000000", opacity=0.45) + svg.circle(20, 19, 17, gold(), stroke="#6b4a14")
    art.picture("slider_thumb.png", 40, 40, thumb + svg.circle(20, 19, 9, svg.vertical(*palette.TRIM[::-1])), CONTROLS)
    art.picture("scroll_bar.png", 6, 30, plate(6, 30, palette.TRIM_DARK, 3), CONTROLS, insets=(2, 4) * 2)
    art.picture("field.png", 120, 48, plate(120, 48, palette.WELL, 8, palette.ROW_EDGE), CONTROLS, insets=10)
    art.picture("check_box.png", 40, 40, plate(40, 40, palette.WELL, 8, palette.TRIM_DARK, 2), CONTROLS)
    art.picture("check_mark.png", 40, 40, stroke_mark("M10 21L17 29L30 11", "#8fd65f", 5), CONTROLS)
    art.picture("radio_box.png", 40, 40, plate(40, 40, palette.WELL, 20, palette.TRIM_DARK, 2), CONTROLS)
    art.picture("radio_mark.png", 40, 40, svg.circle(20, 20, 11, gold()), CONTROLS)
    for name, fill, x, knob in (
        ("on", palette.BUTTONS["green"][::-1], 70, palette.TRIM),
        ("off", palette.WELL, 22, palette.BUTTONS["gray"]),
    ):
        knob = svg.circle(x, 22, 17, svg.vertical(*knob), stroke=palette.INK)
        art.picture(f"switch_{name}.png", 92, 44, plate(92, 44, fill, 21, palette.TRIM_DARK) + knob, CONTROLS)


def draw_frames(art):
    """A frame is hollow and a little larger than an icon, so it may lie over or under one."""
    for quality in QUALITIES:
        ring = plate(106, 106, "none", 13, palette.INK, 7.5)
        ring += svg.rect(3.5, 3.5, 99, 99, radius=12, stroke=icons.rim_colour(quality), stroke_width=5)
        art.picture(f"frame_{quality}.png", 106, 106, ring, CONTROLS, insets=18)
        art.picture(f"ground_{quality}.png", 96, 96, icons.plate(quality), "shop_items_2")
    art.picture("frame_gold.png", 106, 106, plate(106, 106, "none", 12, gold(), 4), CONTROLS, insets=18)
    art.picture(
        "frame_avatar.png", 100, 100, plate(100, 100, palette.BUTTONS["blue"], 12, gold(), 4), CONTROLS, insets=18
    )
    art.picture(
        "obj_bk_large.png", 120, 120, plate(120, 120, palette.WELL, 14, palette.TRIM_DARK, 2), CONTROLS, insets=18
    )
    for frame in range(30):
        # Two lights that run round a portrait; the dashes are laid out along the ring's length of 363.
        dashes = {"stroke_dasharray": "50 131.5", "stroke_dashoffset": -181.5 * frame / 30}
        halo = svg.rect(6, 6, 96, 96, radius=12, stroke="#ffd45e", stroke_width=6, filter=svg.blur(2), **dashes)
        core = svg.rect(6, 6, 96, 96, radius=12, stroke="#fffbe6", stroke_width=2, **dashes)
        art.picture(f"touxiangtixing{frame + 1:02}.png", 108, 108, halo + core, "touxiangtixing", density=1)


def draw_marks(art):
    for name, colour in (("red", "#d23b2f"), ("green", "#3f9a35"), ("blue", "#2f74c0")):
        art.picture(f"badge_{name}.png", 28, 28, plate(28, 28, colour, 13, "#ffffff"), CONTROLS, insets=13)
    art.picture("yes.png", 40, 40, stroke_mark(TICK, "#8fd65f", 6), CONTROLS)
    art.picture("no.png", 40, 40, stroke_mark("M10 10L30 30M30 10L10 30", "#ee5a48", 6), CONTROLS)
    for name, turn in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
        chevron = svg.polygon([(-11, -15), (-2, -15), (12, 0), (-2, 15), (-11, 15), (2, 0)], gold(), stroke=palette.INK)
        art.picture(f"arrow_{name}.png", 36, 36, svg.placed(chevron, 18, 18, turn=turn), CONTROLS)
    for name, fill in (("star.png", gold()), ("star_empty.png", palette.WELL)):
        star = svg.star(20, 21.5, 19, 8.5, fill, stroke=palette.TRIM_DARK, stroke_width=1.2)
        art.picture(name, 40, 40, star, CONTROLS, density=3)
    art.alias("star_large.png", "star.png", 72)
    art.alias("star_big.png", "star.png", 72)
    for name, fill in (("dot.png", palette.ROW_EDGE), ("dot_selected.png", gold())):
        art.picture(name, 14, 14, svg.circle(7, 7, 6, fill), CONTROLS)
    spoke = svg.line([(0, -24), (0, -42)], palette.TITLE, 8)
    spinner = "".join(svg.placed(spoke, 48, 48, turn=30 * i, opacity=0.12 + 0.08 * i) for i in range(12))
    art.picture("indicator.png", 96, 96, spinner, CONTROLS, density=1.5)
    art.picture("transparent.png", 8, 8, "", CONTROLS, insets=2)
    art.picture("white.png", 8, 8, svg.rect(0, 0, 8, 8, "#ffffff"), CONTROLS, insets=2)
    art.picture("glow.png", 128, 128, svg.circle(64, 64, 64, svg.glow("#ffe08a")), CONTROLS, density=1)
    art.font("power_fnt", "0123456789,.\u00a0+-/:%xKMB", 24, palette.TEXT, advance=digit_width)


def digit_width(character):
    narrow = {",": 0.3, ".": 0.3, "\u00a0": 0.3, ":": 0.3, "-": 0.4, "/": 0.45}
    return {**narrow, "%": 0.9, "M": 0.95, "K": 0.68, "B": 0.68}.get(character, 0.6)

"""The header's medallions and VIP marks, the figures on the offer button, and the bottom bar's pieces."""

import math

from art import palette, svg

SHEET = "ui_res_2"
VIP_LEVELS, GLOW_FRAMES = 10, 15
OFFERS = {
    "201event": ("zhubao", "gem-necklace"),
    "202event": ("yingxiong", "black-knight-helm"),
    "203event": ("shu", "spell-book"),
    "204event": ("jian", "broadsword"),
    "205event": ("liangcang", "granary"),
    "206event": ("NewAnimation", "hourglass"),
    "207event": ("zhubao", "cut-diamond"),
    "208event": ("qingzhen", "lantern-flame"),
}


def draw(art):
    trim = svg.vertical(*palette.TRIM)
    for suffix, colours in (("", palette.PANEL), ("_pressed", palette.PANEL[::-1])):
        disc = svg.circle(34, 35.5, 32.5, "#000000", opacity=0.4)
        disc += svg.circle(34, 33, 31, svg.vertical(*colours), stroke=trim, stroke_width=3)
        art.picture(f"btn_medallion{suffix}.png", 68, 68, disc, SHEET)
    art.picture("main_selected.png", 64, 10, svg.ellipse(32, 5, 32, 5, svg.glow(palette.TRIM[0])), SHEET)
    needle = svg.polygon([(134, 8), (168, 28), (134, 48)], trim, stroke=palette.INK)
    plate = svg.rect(2, 6, 136, 44, svg.vertical(*palette.PANEL), radius=22, stroke=trim, stroke_width=2)
    art.picture("DirectionBg.png", 170, 56, needle + plate)
    art.particles(
        "medallion_sparks", "spark.png", rate=8, max=12, area=(24, 18), life=(1.1, 0.3), angle=(90, 15),
        speed=(18, 6), startSize=(10, 3), endSize=(2, 0), startColor=(1, 0.9, 0.55, 0.9), endColor=(1, 0.8, 0.3, 0),
    )  # fmt: skip
    draw_vip(art)
    draw_offers(art)


def draw_vip(art):
    for level in range(VIP_LEVELS + 1):
        shield = svg.path("M8 22H56V42Q56 55 32 62Q8 55 8 42z", svg.vertical(*palette.BUTTONS["blue"]),
                          stroke=svg.vertical(*palette.TRIM), stroke_width=3)  # fmt: skip
        marks = svg.glyph("crown", 17, 0, 30) + svg.text(str(level), 32, 51, 25, "#ffffff", outline=2)
        art.picture(f"vip_lv{level}.png", 64, 64, shield + marks)
    art.alias("vip_lv_cell_bk.png", "frame_gold.png")
    for frame in range(GLOW_FRAMES):
        strength = 0.65 - 0.35 * math.cos(math.tau * frame / GLOW_FRAMES)
        halo = svg.rect(9, 9, 90, 43, radius=10, stroke="#ffd45e", stroke_width=5, filter=svg.blur(2.5))
        rim = svg.rect(9, 9, 90, 43, radius=10, stroke=palette.TRIM[0], stroke_width=1.5)
        art.picture(f"vip{frame + 1}.png", 108, 62, svg.group(halo + rim, opacity=strength), "vip_light", density=1)


def draw_offers(art):
    for file, (name, glyph) in OFFERS.items():
        draw_offer(art, file, name, glyph, "Animation1")
    draw_offer(art, "recharge_animation", "rechargeAction", "open-treasure-chest", "recharge")


def draw_offer(art, file, name, glyph, movement):
    """A treasure that gives a little shake now and then, before a pulsing light."""
    art.picture(f"offer_{file}.png", 48, 48, svg.glyph(glyph, 1, 1, 46))
    parts = {"light": ("glow.png", 24, 24, (0.5, 0.5)), "treasure": (f"offer_{file}.png", 24, 24, (0.5, 0.5))}
    dim, bright = {"scale": 0.4, "opacity": 0.2}, {"scale": 0.6, "opacity": 0.6}
    shake = {0: {}, 0.15: {"rotation": -9, "scale": 1.1}, 0.3: {"rotation": 9, "scale": 1.1}, 0.45: {}, 2.4: {}}
    tracks = {"light": {0: bright, 1.2: dim, 2.4: bright}, "treasure": shake}
    art.armature(file, (48, 48), parts, {movement: (2.4, True, tracks)}, name=name)

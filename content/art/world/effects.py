"""What moves on the world map: the arrows of march lines, the rings under squads, the tap's highlight, the peace
shield and the scouts, the status panels of gathered tiles and camps, and the particles of fire and of one's own city.
"""

import math

from art import iso, palette, svg

SHEET = "world_map_creature"
EFFECT_FRAMES = 15
SIDES = {"own": "#4fbf4a", "ally": "#3b8fe0", "enemy": "#d9453a"}


def draw(art):
    status_panels(art)
    marks(art)
    for frame in range(1, EFFECT_FRAMES + 1):
        art.picture(f"mianzhan{frame:02d}.png", 120, 90, shield(frame), "mianzhan")
        art.picture(f"zhencha{frame:02d}.png", 80, 80, scouts(frame), "zhencha")
    particles(art)


def status_panels(art):
    for side, colour in SIDES.items():
        flag = svg.path("M6 4V26M6 4H22L18 10L22 16H6", stroke="#3a2a18", stroke_width=2)
        flag += svg.path("M7 5H21L17.5 10L21 15H7Z", colour, stroke=palette.darker(colour, 0.4), stroke_width=1)
        art.picture(f"status_{side}.png", 28, 28, flag, SHEET)
        back = svg.rect(1, 1, 58, 22, svg.vertical(palette.lighter(colour, 0.2), palette.darker(colour, 0.35)), 11)
        art.picture(f"status_{side}_back.png", 60, 24, back + svg.rect(1, 1, 58, 22, stroke="#fff1b8", radius=11), SHEET)


def marks(art):
    ring = svg.ellipse(30, 15, 28, 13, "none", stroke="#fff1b8", stroke_width=2.5, opacity=0.8)
    art.picture("army_circle.png", 60, 30, ring + svg.ellipse(30, 15, 28, 13, svg.glow("#fff1b8", 0.3)), SHEET)
    diamond = [(2, 50), (100, 2), (198, 50), (100, 98)]
    light = svg.polygon(diamond, svg.glow("#fff6c8", 0.6), stroke="#ffe27a", stroke_width=4)
    art.picture("block_light.png", 200, 100, light, SHEET)
    arrow = svg.polygon([(2, 3), (14, 8), (2, 13), (6, 8)], "#ffffff", stroke="#303030", stroke_width=0.8)
    art.picture("dispatch_arrow.png", 16, 16, arrow, SHEET)


def shield(frame):
    phase = frame / EFFECT_FRAMES
    glow = svg.ellipse(60, 50, 52, 38, svg.radial((0.6, "#9fd8ff", 0.05), (0.92, "#7ec8ff", 0.5), (1, "#ffffff", 0)))
    sweep = math.tau * phase
    shine = svg.ellipse(60 + math.cos(sweep) * 24, 38 + math.sin(sweep) * 8, 16, 6, svg.glow("#ffffff", 0.7))
    return glow + shine


def scouts(frame):
    phase = frame / EFFECT_FRAMES
    radius = 10 + 28 * phase
    body = svg.circle(40, 40, radius, "none", stroke="#ffe27a", stroke_width=3 * (1 - phase) + 0.5, opacity=1 - phase)
    body += svg.glyph("spyglass", 24, 24 - 6 * phase, 32)
    return body


def particles(art):
    for colour, tint in (("green", (0.4, 1, 0.4, 0.9)), ("blue", (0.4, 0.7, 1, 0.9)), ("red", (1, 0.4, 0.3, 0.9))):
        art.particles(f"beijing_tiao_{colour}", "spark.png", rate=10, max=20, area=(24, 6), life=(1, 0.3),
                      angle=(90, 30), speed=(14, 6), startSize=(8, 3), endSize=(1, 0), startColor=tint,
                      endColor=(*tint[:3], 0))  # fmt: skip
    art.particles("fire_cuihui", "spark.png", rate=40, max=80, area=(40, 10), life=(0.8, 0.3), angle=(90, 15),
                  speed=(50, 15), startSize=(22, 6), endSize=(4, 2), startColor=(1, 0.7, 0.2, 1),
                  endColor=(1, 0.2, 0, 0))  # fmt: skip
    art.particles("smoke_cuihui", "spark.png", additive=False, rate=8, max=24, area=(30, 6), life=(2.2, 0.5),
                  angle=(95, 10), speed=(30, 8), startSize=(18, 4), endSize=(46, 8), startColor=(0.25, 0.22, 0.2, 0.6),
                  endColor=(0.2, 0.2, 0.2, 0))  # fmt: skip
    art.particles("lizi_cuihui", "spark.png", rate=14, max=30, area=(36, 8), life=(1.2, 0.4), angle=(90, 40),
                  speed=(70, 25), gravity=(0, -30), startSize=(5, 2), endSize=(1, 0), startColor=(1, 0.9, 0.4, 1),
                  endColor=(1, 0.5, 0.1, 0))  # fmt: skip
    art.particles("ownerPar", "spark.png", rate=12, max=24, area=(40, 10), life=(1.4, 0.4), angle=(90, 20),
                  speed=(18, 6), startSize=(7, 2), endSize=(1, 0), startColor=(1, 0.9, 0.5, 0.9),
                  endColor=(1, 0.8, 0.3, 0))  # fmt: skip

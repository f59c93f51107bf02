"""Where a hero stands: a lit floor under a soft vault, in the hero screens, the prison and the prayer site."""

from art import palette, svg

SIZE = (612, 520)


def floor(light, ground, rim):
    w, h = SIZE
    body = svg.rect(0, 0, w, h, svg.vertical(ground[0], ground[1]), 16, stroke=palette.TRIM_DARK, stroke_width=2)
    body += svg.ellipse(w / 2, h * 0.42, w * 0.46, h * 0.42, svg.glow(light, 0.35))
    body += svg.ellipse(w / 2, h * 0.86, w * 0.36, 46, svg.vertical(rim, palette.darker(rim, 0.5)), stroke=palette.TRIM_DARK, stroke_width=2)
    return body + svg.ellipse(w / 2 - 30, h * 0.85, w * 0.24, 24, svg.glow("#ffffff", 0.18))


def bars():
    """The prison's: iron bars before the back wall."""
    w, h = SIZE
    body = "".join(svg.rect(x, 18, 14, h * 0.7, svg.horizontal("#7d8894", "#2f363d"), 5) for x in range(46, w - 30, 74))
    return body + svg.rect(24, 14, w - 48, 16, svg.vertical("#7d8894", "#2f363d"), 6)


def draw(art):
    art.picture("hero_stage.png", *SIZE, floor("#f6dc94", ("#34424f", "#151b21"), "#5d6b78"), density=1)
    art.picture("prison_stage.png", *SIZE, floor("#9aa8b6", ("#2a2f35", "#101316"), "#4a5058") + bars(), density=1)
    art.picture("pray_stage.png", *SIZE, floor("#c8f58a", ("#24382c", "#0f1813"), "#4f7a58"), density=1)
    frame = svg.rect(4, 4, SIZE[0] - 8, SIZE[1] - 8, stroke=svg.vertical(*palette.TRIM), stroke_width=6, radius=18)
    art.picture("hero_frame_i5.png", *SIZE, frame, density=1)
    ring = svg.circle(306, 150, 110, svg.glow("#b98cf0", 0.4)) + svg.circle(306, 150, 70, stroke=palette.TRIM_DARK, stroke_width=3)
    art.picture("combine_stage.png", 612, 300, ring, density=1)
    art.particles(
        "combine_sparks", "spark.png", rate=40, max=40, area=(30, 30), life=(0.8, 0.3), angle=(90, 180),
        speed=(60, 20), startSize=(14, 4), endSize=(2, 0), startColor=(1, 0.9, 0.6, 1), endColor=(0.7, 0.5, 1, 0),
    )  # fmt: skip
    art.particles(
        "forge_sparks", "spark.png", rate=24, max=30, area=(30, 8), life=(0.7, 0.3), angle=(90, 50),
        speed=(70, 25), startSize=(10, 4), endSize=(2, 0), startColor=(1, 0.8, 0.3, 1), endColor=(1, 0.3, 0, 0),
    )  # fmt: skip
    art.particles(
        "hero_skill_points", "spark.png", rate=10, max=14, area=(16, 16), life=(0.9, 0.3), angle=(90, 30),
        speed=(30, 10), startSize=(10, 3), endSize=(2, 0), startColor=(1, 0.9, 0.5, 1), endColor=(1, 0.7, 0.2, 0),
    )  # fmt: skip

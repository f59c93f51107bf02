"""Those who speak in a dialogue, from the waist up: the advisor, the goblin merchant and the first hero."""

from art import palette, svg

SIZE = (300, 360)
SKIN = ("#f7d9bb", "#e5b48c")
LINE = {"stroke": "#1b1410", "stroke_width": 2}


def draw(art):
    advisor(art)
    art.picture("icon_goblin.png", *SIZE, goblin())
    art.picture("hero_half_10003.png", *SIZE, warden())


def shape(commands, colours):
    return svg.path(commands, svg.horizontal(*colours), **LINE)


def both_sides(body):
    """A shape and its mirror image about the figure's middle."""
    return body + svg.placed(body, SIZE[0], 0, flip=True)


def torso(cloak, tunic, skin=SKIN):
    body = shape("M36 362q4 -110 40 -138q24 -16 52 -24h44q28 8 52 24q36 28 40 138z", cloak)
    body += shape("M130 168v36q20 30 40 0v-36z", (skin[1], palette.darker(skin[1], 0.15)))
    body += shape("M108 362l18 -158q24 34 48 0l18 158z", tunic)
    body += both_sides(svg.path("M126 204l-18 158", stroke=palette.TRIM[1], stroke_width=6))
    body += both_sides(svg.path("M84 262q-8 50 -6 100", stroke=palette.darker(cloak[1], 0.3), stroke_width=3))
    return body + svg.circle(150, 240, 13, svg.vertical(*palette.TRIM), **LINE) + svg.circle(150, 240, 7, "#5fbf6a")


def face(lips):
    body = shape("M106 112q0 -56 44 -56t44 56q0 34 -18 56q-14 16 -26 16t-26 -16q-18 -22 -18 -56z", SKIN)
    body += both_sides(svg.ellipse(122, 146, 11, 7, svg.glow("#e8806e", 0.6)))
    body += svg.path("M151 128q4 14 3 17q-3 3 -7 1", stroke="#c48b66", stroke_width=2)
    return body + svg.path("M137 158q13 4 26 0q-5 9 -13 9t-13 -9z", lips)


def open_eyes(iris):
    eye = svg.path("M118 123q11 -12 23 1q-11 9 -23 -1z", "#ffffff") + svg.circle(130, 122.5, 5.4, iris)
    eye += svg.circle(130, 122.5, 2.6, "#10140f") + svg.path("M116 123q13 -13 25 0", stroke="#2a1a12", stroke_width=2.6)
    return both_sides(eye) + svg.circle(128, 120.5, 1.5, "#ffffff") + svg.circle(168, 120.5, 1.5, "#ffffff")


def hood(colours):
    body = shape("M150 18q-62 14 -72 96q-6 62 4 96q30 14 46 -6h44q16 20 46 6q10 -34 4 -96q-10 -82 -72 -96z", colours)
    lining = palette.darker(colours[1], 0.55)
    return body + svg.path("M150 40q-50 12 -56 78q-2 56 34 86h44q36 -30 34 -86q-6 -66 -56 -78z", lining, stroke=palette.TRIM[1], stroke_width=4)


def lantern():
    """Hangs from the top middle of 120 by 150."""
    brass = svg.vertical(*palette.TRIM)
    body = svg.circle(60, 84, 60, svg.glow("#c8f58a", 0.9)) + svg.circle(60, 22, 14, stroke=palette.TRIM[1], stroke_width=4)
    body += svg.polygon([(38, 56), (82, 56), (78, 112), (42, 112)], svg.radial("#fbffe0", "#8fd45c"), **LINE)
    body += svg.path("M52 56l2 56M68 56l-2 56", stroke=palette.TRIM_DARK, stroke_width=2)
    body += svg.polygon([(32, 58), (52, 36), (68, 36), (88, 58)], brass, **LINE)
    return body + svg.rect(37, 110, 46, 9, brass, 3, **LINE) + svg.rect(46, 2, 28, 20, svg.vertical(*SKIN), 9, **LINE)


def advisor(art):
    cloak, hair = ("#4f8f5b", "#24543a"), ("#c9713a", "#8a3f1f")
    body = hood(cloak) + torso(cloak, ("#f3e9d2", "#c9b995"))
    body += both_sides(shape("M108 100q-14 60 -4 96q-12 34 2 70q22 -30 18 -70q4 -30 -2 -60z", hair))
    body += face("#c8564f") + both_sides(svg.path("M118 108q11 -7 23 -2", stroke=hair[1], stroke_width=3))
    body += shape("M102 128q-8 -78 48 -78t48 78q-8 -34 -38 -52q-22 26 -48 28q-8 8 -10 24z", hair)
    body += shape("M214 362q-4 -70 14 -128h30q18 60 10 128z", cloak) + svg.rect(226, 224, 34, 14, svg.vertical(*palette.TRIM), 4, **LINE)
    art.picture("advisor_body.png", *SIZE, body)

    shut = both_sides(svg.path("M117 123q12 8 24 0", stroke="#2a1a12", stroke_width=2.6))
    for name, eyes in (("advisor_eyes.png", open_eyes("#3f9a5c")), ("advisor_eyes_shut.png", shut)):
        art.picture(name, 80, 30, svg.placed(eyes, -110, -107))
    head = svg.placed(body + open_eyes("#3f9a5c"), -20, -7, scale=0.5)
    art.picture("advisor_portrait.png", 110, 110, svg.group(head, clip_path=svg.clip(svg.circle(55, 55, 50))))
    art.picture("advisor_lantern.png", 120, 150, lantern())

    parts = {
        "body": ("advisor_body.png", 150, 0, (0.5, 0)),
        "eyes": ("advisor_eyes.png", 150, 238, (0.5, 0.5)),
        "lantern": ("advisor_lantern.png", 243, 144, (0.5, 0.92)),
    }
    blink = {0: {"picture": "advisor_eyes.png"}, 3.3: {"picture": "advisor_eyes_shut.png"}, 3.45: {"picture": "advisor_eyes.png"}}
    swing = {0: {"rotation": -4}, 2: {"rotation": 4}, 4: {"rotation": -4}}
    art.armature("yingdao", SIZE, parts, {"Animation1": (4, True, {"eyes": blink, "lantern": swing})})


def warden():
    """Borin, in armour, behind a braided beard."""
    steel, beard = ("#dbe3ea", "#76838f"), ("#f1ede4", "#aaa59a")
    body = torso(("#3f9a9a", "#1d5356"), steel)
    body += both_sides(shape("M30 282q2 -70 84 -76q10 50 -24 68q-34 -6 -60 8z", steel) + svg.circle(78, 240, 5, palette.TRIM[1]))
    body += face("#b5675a") + open_eyes("#4a7fb0")
    body += shape("M104 126q-16 70 14 116q14 22 32 40q18 -18 32 -40q30 -46 14 -116q-8 22 -22 26h-48q-14 -4 -22 -26z", beard)
    body += both_sides(svg.path("M126 190q2 34 16 58", stroke=beard[1], stroke_width=2))
    body += svg.ellipse(150, 168, 10, 4, "#7d3b33") + svg.rect(137, 256, 26, 10, svg.vertical(*palette.TRIM), 3, **LINE)
    body += both_sides(shape("M150 150q-26 -8 -38 28q26 0 38 -16z", beard)) + svg.ellipse(150, 143, 10, 9, SKIN[1])
    body += shape("M100 102q0 -62 50 -70q50 8 50 70z", steel) + svg.rect(96, 92, 108, 14, svg.vertical(*palette.TRIM), 4, **LINE)
    return body + svg.rect(144, 28, 12, 98, svg.horizontal(*palette.TRIM), 5, **LINE)


def goblin():
    skin = ("#9cc75a", "#5f8f34")
    body = svg.placed(torso(("#8a56b0", "#4b2a6b"), ("#c9483a", "#8a2a20"), skin), 0, 30)
    head = both_sides(shape("M104 138q-40 -34 -88 -34q20 62 88 78z", skin) + svg.path("M98 150q-28 -24 -58 -32q18 36 58 50z", "#c98a6a"))
    head += shape("M92 140q0 -62 58 -62t58 62q4 44 -24 70q-18 16 -34 16t-34 -16q-28 -26 -24 -70z", skin)
    eye = svg.path("M108 138q18 -10 32 10q-22 10 -32 -10z", "#ffe36a", **LINE) + svg.ellipse(126, 143, 3, 6, palette.INK)
    head += both_sides(eye + svg.path("M104 124l38 14", stroke="#33501a", stroke_width=5))
    head += svg.path("M110 180q40 16 80 0q-12 32 -40 32t-40 -32z", "#4a1712", **LINE)
    head += svg.path("M116 183q34 12 68 0l-5 10q-29 10 -58 0z", "#fff6dc") + svg.rect(160, 188, 9, 10, palette.TRIM[1])
    head += shape("M143 146q-12 26 -4 34q14 8 26 -4q0 -12 -8 -30", skin)
    head += shape("M96 112q6 -62 62 -62q40 2 48 62q-55 -18 -110 0z", ("#c9483a", "#7d231b"))
    head += svg.path("M96 112q55 -18 110 0", stroke=palette.TRIM[1], stroke_width=8)
    head += svg.circle(66, 176, 10, stroke=palette.TRIM[1], stroke_width=4)
    return body + svg.placed(head, 0, 14) + svg.glyph("two-coins", 196, 272, 80)

"""The heroes, whole, as the hero screens, the prison and the prayer site show them: lit from the left, on a
ground shadow, and breathing, blinking and swaying while they stand."""

from art import palette, svg

W, H = 320, 440
LINE = {"stroke": "#1b1410", "stroke_width": 2.5}
SKIN = ("#f7d9bb", "#d9a27a")
IDLE = 3.6


def lit(commands, colours, **attributes):
    """Lit from the left: the light side first."""
    return svg.path(commands, svg.horizontal(*colours), **{**LINE, **attributes})


def mirrored(body):
    return body + svg.placed(body, W, 0, flip=True)


def legs(boots, hose):
    body = lit("M122 300l-6 96h34l4 -96z", hose) + lit("M170 300l-4 96h34l-6 -96z", hose)
    body += lit("M110 392h44l2 22h-50z", boots) + lit("M164 392h44l4 22h-50z", boots)
    return body


def torso(tunic, belt, broad=1.0):
    half = 54 * broad
    body = lit(f"M{160 - half} 190q-4 70 6 120h{2 * half - 12}q10 -50 6 -120q-20 -16 -{half - 6} -18h-{2 * half - 12 - 2 * (half - 6) + 12}q-{half - 6} 2 -{half - 6} 18z", tunic)
    body += svg.rect(160 - half + 6, 286, 2 * half - 12, 14, svg.vertical(*belt), 4, **LINE)
    return body + svg.rect(150, 284, 20, 18, svg.vertical(*palette.TRIM), 3, **LINE)


def arm(sleeve, x, reach=0):
    """An arm that hangs from the shoulder at x, its hand `reach` forward."""
    body = lit(f"M{x - 14} 186q-10 50 -6 96h24q4 -46 -4 -96z", sleeve)
    return body + svg.circle(x - 2 + reach, 292, 13, svg.horizontal(*SKIN), **LINE)


def face(beard=None, lips="#b5675a"):
    body = lit("M124 112q0 -50 36 -50t36 50q0 34 -14 52q-10 12 -22 12t-22 -12q-14 -18 -14 -52z", SKIN)
    body += svg.path("M160 124q4 12 3 15q-3 3 -7 1", stroke="#b98058", stroke_width=2)
    body += svg.path("M150 152q10 4 20 0q-4 7 -10 7t-10 -7z", lips)
    if beard:
        body += lit("M126 128q-8 56 16 86q10 12 18 20q8 -8 18 -20q24 -30 16 -86q-6 18 -18 22h-32q-12 -4 -18 -22z", beard)
    return body


def eyes(iris, shut=False):
    if shut:
        return mirrored(svg.path("M136 121q9 6 18 0", stroke="#2a1a12", stroke_width=2.6))
    eye = svg.path("M136 121q9 -9 18 1q-9 7 -18 -1z", "#ffffff") + svg.circle(145, 120.5, 4, iris)
    eye += svg.circle(145, 120.5, 2, "#10140f") + svg.path("M134 121q10 -10 20 0", stroke="#2a1a12", stroke_width=2.4)
    return mirrored(eye)


def cloak(colours):
    return lit("M96 190q-26 110 -20 210h168q6 -100 -20 -210q-30 -18 -64 -18t-64 18z", colours)


def shadow():
    return svg.ellipse(160, 420, 110, 16, svg.radial((0, "#000000", 0.45), (1, "#000000", 0)))


def glint():
    return svg.star(24, 24, 22, 4, svg.radial((0, "#ffffff", 1), (1, "#fff1b8", 0)), tips=4)


# Each hero: its clothes, what it wears on its head, and what it carries.


def aldric():
    steel, tabard = ("#e4eaf0", "#7d8894"), ("#4a7fc0", "#23446e")
    head = lit("M116 128q-4 -70 44 -76q48 6 44 76q-6 20 -16 26h-56q-10 -6 -16 -26z", steel)
    head += svg.rect(122, 112, 76, 14, "#1b2430", 5, **LINE)
    head += svg.path("M128 119h64", stroke="#5d6b78", stroke_width=2) + svg.rect(155, 50, 10, 62, svg.horizontal(*palette.TRIM), 4, **LINE)
    head += lit("M160 52q-10 -30 14 -44q-4 22 4 38z", ("#d9443a", "#8a2a20"))
    sword = svg.rect(238, 96, 10, 190, svg.horizontal("#f4f7fa", "#8d99a6"), 3, **LINE)
    sword += svg.rect(222, 280, 42, 10, svg.vertical(*palette.TRIM), 3, **LINE) + svg.rect(237, 290, 12, 30, "#5a3a22", 3, **LINE)
    sword += lit("M62 220q0 -16 40 -20q40 4 40 20q0 60 -40 84q-40 -24 -40 -84z", tabard) + svg.glyph("lion", 78, 214, 48)
    return {
        "cloak": cloak(("#3b6aa8", "#1d3558")),
        "legs": legs(("#6b7580", "#343c45"), steel),
        "torso": torso(tabard, ("#6a4a2a", "#3a2614"), 1.05) + mirrored(lit("M104 184q20 -14 40 -8l-6 24h-40z", steel)),
        "arm_back": arm(steel, 112),
        "arm_front": arm(steel, 222),
        "head": face(),
        "hat": head,
        "tool": sword,
        "iris": None,
        "glint": (243, 110),
    }


def sylva():
    leaf, hood = ("#6fae5a", "#2f5e2c"), ("#4f8f4a", "#1f4322")
    head = lit("M160 44q-50 10 -56 80q-4 40 6 70q22 10 34 -6l16 -66 16 66q12 16 34 6q10 -30 6 -70q-6 -70 -56 -80z", hood)
    bow = svg.path("M236 80q60 120 0 240", stroke="#7a4a22", stroke_width=9, fill="none")
    bow += svg.path("M236 80q60 120 0 240", stroke="#c9884a", stroke_width=3, fill="none") + svg.line([(236, 82), (236, 318)], "#e8e0c8", 1.5)
    quiver = svg.rect(92, 176, 24, 90, svg.horizontal("#8a5a30", "#4a2c14"), 6, **LINE, transform="rotate(-14 104 220)")
    return {
        "cloak": cloak(("#3f7a40", "#1a3a1e")) + quiver,
        "legs": legs(("#6a4a2a", "#36230f"), ("#4e6a3a", "#26361c")),
        "torso": torso(leaf, ("#8a5a30", "#4a2c14"), 0.9),
        "arm_back": arm(leaf, 116),
        "arm_front": arm(leaf, 218),
        "head": face(lips="#c8564f") + mirrored(lit("M128 96q-14 60 -2 110q12 -20 12 -60z", ("#c9a24a", "#8a6a24"))),
        "hat": head,
        "tool": bow,
        "iris": "#3f9a5c",
        "glint": (264, 200),
    }


def torgun():
    fur, red = ("#b08a62", "#5e4228"), ("#d9643a", "#8a3018")
    helm = lit("M118 104q-2 -50 42 -54q44 4 42 54z", ("#c9ced4", "#6a737c")) + svg.rect(112, 96, 96, 12, svg.vertical(*palette.TRIM), 4, **LINE)
    helm += mirrored(lit("M118 88q-30 -10 -34 -46q22 12 40 30z", ("#f3ead8", "#b5a88e")))
    braids = mirrored(lit("M124 120q-12 60 -4 110h14q-4 -50 2 -100z", red) + svg.rect(118, 224, 18, 8, palette.TRIM[1], 3))
    axe = svg.rect(236, 90, 10, 230, svg.horizontal("#9a6a3a", "#4e3218"), 4, **LINE)
    axe += lit("M246 96q50 10 50 56q-30 -8 -50 8z", ("#eef2f5", "#7a8590")) + lit("M236 96q-34 14 -30 46q16 -10 30 -6z", ("#eef2f5", "#7a8590"))
    return {
        "cloak": cloak(fur),
        "legs": legs(("#5a3a22", "#2c1a0c"), ("#6a5a48", "#36291c")),
        "torso": torso(("#7a8a5a", "#3c4a2a"), ("#4a2c14", "#24140a"), 1.15) + mirrored(lit("M98 182q30 -16 62 -10v20h-62z", fur)),
        "arm_back": arm(("#e2b48a", "#b07a50"), 110),
        "arm_front": arm(("#e2b48a", "#b07a50"), 224),
        "head": face(beard=red) + braids,
        "hat": helm,
        "tool": axe,
        "iris": "#4a7fb0",
        "glint": (290, 130),
    }


def borin():
    steel, teal, beard = ("#dbe3ea", "#76838f"), ("#3f9a9a", "#1d5356"), ("#f1ede4", "#aaa59a")
    helm = lit("M118 102q0 -56 42 -62q42 6 42 62z", steel) + svg.rect(114, 92, 92, 14, svg.vertical(*palette.TRIM), 4, **LINE)
    helm += svg.rect(154, 30, 12, 94, svg.horizontal(*palette.TRIM), 5, **LINE)
    spear = svg.rect(238, 40, 10, 300, svg.horizontal("#9a6a3a", "#4e3218"), 4, **LINE)
    spear += lit("M243 8l16 40h-32z", steel) + svg.rect(232, 46, 22, 8, palette.TRIM[1], 3)
    return {
        "cloak": cloak(teal),
        "legs": legs(("#5d6b78", "#2c343c"), steel),
        "torso": torso(steel, ("#3a2614", "#1e1208"), 1.1) + mirrored(lit("M96 190q2 -22 60 -22v34h-56z", steel)),
        "arm_back": arm(steel, 110),
        "arm_front": arm(steel, 224),
        "head": face(beard=beard) + mirrored(svg.path("M142 190q2 30 14 52", stroke=beard[1], stroke_width=2)),
        "hat": helm,
        "tool": spear,
        "iris": "#4a7fb0",
        "glint": (243, 24),
    }


def merrick():
    robe, trim = ("#8a56b0", "#4b2a6b"), ("#f1d27a", "#b58a2a")
    hat = lit("M160 6q-10 40 -48 92h96q-38 -52 -48 -92z", robe) + svg.rect(108, 90, 104, 14, svg.vertical(*trim), 5, **LINE)
    staff = svg.rect(238, 70, 10, 280, svg.horizontal("#b07a3a", "#5e3a18"), 4, **LINE)
    staff += svg.circle(243, 60, 20, svg.radial("#fbffe0", "#8fd45c"), **LINE) + svg.circle(243, 60, 30, svg.glow("#c8f58a", 0.5))
    gown = lit("M98 190q-22 120 -18 222h160q4 -102 -18 -222q-30 -16 -62 -16t-62 16z", robe)
    gown += svg.path("M160 178v234", stroke=trim[1], stroke_width=6) + svg.rect(110, 286, 100, 12, svg.vertical(*trim), 4, **LINE)
    return {
        "cloak": cloak(("#5e3a80", "#2c1840")),
        "legs": svg.rect(112, 396, 96, 18, svg.vertical("#4a2c14", "#24140a"), 6, **LINE),
        "torso": gown,
        "arm_back": arm(robe, 108),
        "arm_front": arm(robe, 226),
        "head": face(beard=("#d8d2c6", "#8e877a")),
        "hat": hat,
        "tool": staff,
        "iris": "#6a4a9a",
        "glint": (243, 60),
    }


def corvin():
    black, crimson = ("#5a626c", "#1e2329"), ("#b8343a", "#5e1418")
    helm = lit("M116 128q-4 -70 44 -76q48 6 44 76q-6 20 -16 26h-56q-10 -6 -16 -26z", black)
    helm += svg.rect(122, 112, 76, 14, "#0d1014", 5, **LINE) + svg.path("M160 56v52", stroke=crimson[1], stroke_width=3)
    helm += mirrored(lit("M118 92q-26 -14 -26 -44q18 14 32 26z", crimson))
    blade = svg.rect(236, 70, 12, 230, svg.horizontal("#d8dde3", "#6d7783"), 3, **LINE)
    blade += svg.rect(218, 292, 48, 10, svg.vertical(*palette.TRIM), 3, **LINE) + svg.rect(236, 302, 12, 34, "#3a2614", 3, **LINE)
    return {
        "cloak": cloak(crimson),
        "legs": legs(("#3a3f46", "#15181c"), black),
        "torso": torso(black, ("#5e1418", "#2c0a0c"), 1.1) + mirrored(lit("M100 186q22 -16 44 -10l-6 26h-42z", black)),
        "arm_back": arm(black, 110),
        "arm_front": arm(black, 224),
        "head": face(beard=("#3a2a20", "#16100c")),
        "hat": helm,
        "tool": blade,
        "iris": "#6a4a2a",
        "glint": (242, 80),
    }


def brenna():
    wool, blue = ("#d8c8a4", "#8a7852"), ("#3f6fb0", "#1c3560")
    helm = lit("M118 104q-2 -50 42 -54q44 4 42 54z", ("#d6dbe0", "#707a84")) + svg.rect(112, 96, 96, 12, svg.vertical(*palette.TRIM), 4, **LINE)
    braids = mirrored(lit("M124 120q-12 60 -4 120h14q-4 -56 2 -110z", ("#e8c060", "#a07a24")) + svg.rect(118, 234, 18, 8, palette.TRIM[1], 3))
    shield = svg.circle(250, 250, 54, svg.horizontal(*blue), **LINE) + svg.circle(250, 250, 16, svg.radial(*palette.TRIM), **LINE)
    shield += svg.path("M250 196v108M196 250h108", stroke="#e8dcc0", stroke_width=5)
    return {
        "cloak": cloak(blue),
        "legs": legs(("#5a3a22", "#2c1a0c"), ("#6a7a8a", "#36404a")),
        "torso": torso(wool, ("#4a2c14", "#24140a"), 0.95) + mirrored(lit("M100 184q30 -14 60 -8v18h-60z", ("#b08a62", "#5e4228"))),
        "arm_back": arm(wool, 114),
        "arm_front": arm(wool, 220),
        "head": face(lips="#c8564f") + braids,
        "hat": helm,
        "tool": shield,
        "iris": "#3f7fb0",
        "glint": (250, 250),
    }


def cassian():
    white, gold = ("#f4f1ea", "#a9a293"), ("#f1d27a", "#b58a2a")
    helm = lit("M118 108q-2 -54 42 -58q44 4 42 58z", gold) + svg.rect(114, 98, 92, 12, svg.vertical("#f4f7fa", "#8d99a6"), 4, **LINE)
    helm += lit("M140 52q20 -46 60 -40q-30 10 -40 44z", ("#e8e4dc", "#9a958a"))
    lance = svg.rect(240, 20, 9, 330, svg.horizontal("#c9a26a", "#6e5230"), 4, **LINE) + lit("M244 0l12 40h-24z", ("#f4f7fa", "#8d99a6"))
    lance += lit("M249 44h46l-12 14 12 14h-46z", ("#4a7fc0", "#23446e"))
    return {
        "cloak": cloak(("#4a7fc0", "#23446e")),
        "legs": legs(("#7a5a3a", "#3a2614"), white),
        "torso": torso(white, ("#6a4a2a", "#3a2614"), 1.0) + svg.glyph("griffin-symbol", 128, 206, 64),
        "arm_back": arm(white, 112),
        "arm_front": arm(white, 222),
        "head": face(),
        "hat": helm,
        "tool": lance,
        "iris": "#4a7fb0",
        "glint": (244, 20),
    }


HEROES = {10000: aldric, 10001: sylva, 10002: torgun, 10003: borin, 10004: merrick, 10020: corvin, 10021: brenna,
          10022: cassian}


def draw(art):
    for hero, outfit in HEROES.items():
        figure(art, hero, outfit())


def bobbed(time):
    """Where the head is at a moment of its bob: down 3 at the middle of the idle, linearly."""
    return -3 * (1 - abs(time - IDLE / 2) / (IDLE / 2))


def figure(art, hero, parts):
    """Each part is drawn on the whole canvas, so all rest at the same place and keep their joins."""
    name = f"{hero}_animation"
    iris = parts.pop("iris") or "#5a3a22"
    gx, gy = parts.pop("glint")
    parts["eyes"] = eyes(iris)
    art.picture(f"{name}_shadow.png", W, H, shadow(), sheet=name, density=1)
    art.picture(f"{name}_eyes_shut.png", W, H, eyes(iris, shut=True), sheet=name, density=1)
    art.picture(f"{name}_glint.png", 48, 48, glint(), sheet=name)
    for part, body in parts.items():
        art.picture(f"{name}_{part}.png", W, H, body, sheet=name, density=1)

    whole = (0.5, 0)
    order = ["shadow", "cloak", "arm_back", "legs", "torso", "head", "eyes", "hat", "arm_front", "tool"]
    rig = {part: (f"{name}_{part}.png", W / 2, 0, whole) for part in order}
    rig["glint"] = (f"{name}_glint.png", gx, H - gy, (0.5, 0.5))
    breathe = {0: {"scaleY": 1}, IDLE / 2: {"scaleY": 1.015}, IDLE: {"scaleY": 1}}
    bob = {0: {"y": 0}, IDLE / 2: {"y": -3}, IDLE: {"y": 0}}
    sway = {0: {"rotation": -0.8}, IDLE / 2: {"rotation": 0.8}, IDLE: {"rotation": -0.8}}
    swing = {0: {"y": 0}, IDLE / 2: {"y": 2}, IDLE: {"y": 0}}
    blink = {0: {"picture": f"{name}_eyes.png"}, 2.9: {"picture": f"{name}_eyes_shut.png"},
             3.05: {"picture": f"{name}_eyes.png"}}
    shine = {0: {"opacity": 0, "scale": 0.4}, 1.2: {"opacity": 0, "scale": 0.4}, 1.5: {"opacity": 1, "scale": 1},
             1.9: {"opacity": 0, "scale": 0.4}, IDLE: {"opacity": 0, "scale": 0.4}}
    tracks = {"torso": breathe, "head": bob, "hat": bob, "eyes": {t: {**k, "y": bobbed(t)} for t, k in blink.items()} | {
        t: {"y": bobbed(t), "picture": f"{name}_eyes.png"} for t in bob},
              "cloak": sway, "arm_back": swing, "arm_front": swing, "tool": swing, "glint": shine}
    art.armature(name, [W, H], rig, {"Animation1": (IDLE, True, tracks)})

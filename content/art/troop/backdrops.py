"""What lies behind a kind's picture and facts: a camp for troops, battlements for traps. Both stay dark under text."""

from art import palette, svg

WIDTH, HEIGHT = 550, 152
FAR, NEAR = "#1b2531", "#10161d"
FIRE = "#e9a544"


def pennant(x, top, foot):
    cloth = svg.polygon([(x, top), (x + 16, top + 4), (x, top + 9)], palette.TRIM_DARK)
    return svg.line([(x, top), (x, foot)], NEAR, 2) + cloth


def tent(x, height):
    foot, half = HEIGHT - 10, height * 0.8
    canvas = svg.polygon([(x - half, foot), (x, foot - height), (x + half, foot)], NEAR)
    door = svg.polygon([(x - half / 5, foot), (x, foot - height / 2), (x + half / 5, foot)], FIRE, opacity=0.55)
    return pennant(x, foot - height - 18, foot) + canvas + door


def camp():
    hills = svg.path(f"M0 128Q120 100 260 122T{WIDTH} 84V{HEIGHT}H0Z", FAR)
    return hills + tent(440, 30) + tent(504, 52) + svg.rect(0, HEIGHT - 10, WIDTH, 10, NEAR)


def battlement(left, top, width, fill):
    merlons = "".join(svg.rect(x, top - 9, 12, 10, fill) for x in range(left, left + width, 21))
    return svg.rect(left, top, width, HEIGHT - top, fill) + merlons


def rampart():
    window = svg.rect(497, 92, 8, 18, FIRE, radius=4, opacity=0.55)
    return battlement(0, 124, WIDTH, FAR) + pennant(501, 38, 76) + battlement(474, 76, 54, NEAR) + window


def backdrop(sky, scenery):
    def outline(fill="none", **attributes):
        return svg.rect(1, 1, WIDTH - 2, HEIGHT - 2, fill, radius=10, **attributes)

    scene = outline(svg.vertical(*sky)) + svg.circle(500, 120, 130, svg.glow(FIRE, 0.22)) + scenery
    return svg.group(scene, clip_path=svg.clip(outline("#fff"))) + outline(stroke=palette.TRIM_DARK, stroke_width=1.5)


def draw(art):
    art.picture("dialog_troop_bk.png", WIDTH, HEIGHT, backdrop(("#141c27", "#283a4e"), camp()))
    art.picture("dialog_trap_bk.png", WIDTH, HEIGHT, backdrop(("#1a1822", "#41343a"), rampart()))

"""The townspeople, soldiers and animals, frame by frame. All face left, with their feet in the middle of the frame."""

import math
from dataclasses import dataclass

from _models import WALKER

from art import palette, svg

SHEET = "moxingdonghua"
SKIN, STEEL, LEATHER = "#f2c79c", "#cfd6de", "#4e3826"
EDGE = {"stroke": "#33241a", "stroke_width": 0.5}


@dataclass(frozen=True)
class Look:
    clothes: str
    hair: str
    hat: str = None
    gown: bool = False
    tool: str = None


SOLDIER = Look("#3b76c0", STEEL, "helmet", tool="spear")
DEFENDER = Look("#3b76c0", STEEL, "helmet", tool="sword")
RAIDER = Look("#b5362e", "#6c707a", "helmet", tool="sword")
MINER = Look("#8a6a48", "#3a2a1c", "cap", tool="pick")
PEOPLE = {
    "mana": (7, Look("#e8dcb8", "#6a4426", "straw", tool="fork")),
    "manb": (10, Look("#b5502e", "#3a2a1c", "cap")),
    "soldier": (11, SOLDIER),
    "womana": (10, Look("#c8486a", "#e2b24e", gown=True, tool="basket")),
    "womanb": (10, Look("#7b5cc0", "#4a2c1a", gown=True)),
}

# Held in the hand at the origin, pointing up.
TOOLS = {
    "spear": svg.line([(0, 9), (0, -16)], "#8f6035", 1)
    + svg.polygon([(-1.5, -15), (0, -20.5), (1.5, -15)], STEEL, **EDGE),
    "fork": svg.line([(0, 8), (0, -14)], "#8f6035", 1)
    + svg.path("M-2 -18v4h4v-4M0 -14v-4", stroke="#7c828c", stroke_width=0.8),
    "sword": svg.polygon([(-1, -2), (-1, -11), (0, -13), (1, -11), (1, -2)], "#f2f6fa", **EDGE)
    + svg.line([(-2.4, -2), (2.4, -2)], "#d19a35"),
    "pick": svg.line([(0, 2), (0, -11)], "#8f6035", 1.2)
    + svg.path("M-5 -9Q0 -13 5 -9", stroke="#7c828c", stroke_width=1.5),
    "basket": svg.path("M-3.5 1h7l-1 4h-5z", "#c8965a", **EDGE)
    + svg.path("M-3 1q3 -5 6 0", stroke="#8f6035", stroke_width=0.7),
    None: "",
}
HATS = {
    "straw": svg.ellipse(0, -2, 6.4, 2, "#e6c064", **EDGE) + svg.path("M-3 -2.5q3 -5 6 0z", "#e6c064", **EDGE),
    "cap": svg.path("M-4.6 -1.2q3 -6.5 8.4 -1z", "#4c7a3c", **EDGE),
    "helmet": svg.path("M-4 -0.6Q-4 -4.6 0 -5.6Q4 -4.6 4 1.5L1 -0.6z", svg.horizontal("#ffffff", "#8994a2"), **EDGE),
    None: "",
}


def person(look, stride=0, away=False, strike=None, breath=0):
    """`stride` runs from -1 to 1; `strike` from 0, with the tool raised, to 1."""
    slope, lift = (-0.4 if away else 0.4), abs(stride) * 0.7 + breath
    cloth = svg.horizontal(palette.lighter(look.clothes, 0.2), look.clothes, palette.darker(look.clothes, 0.35))
    legs = "".join(
        svg.line([(hip, -9), (hip - step * 3.4, step * 3.4 * slope - 1)], LEATHER, 2.4)
        for hip, step in ((-1.3, stride), (1.3, -stride))
    )
    hem, flare = (-2, 5.6) if look.gown else (-8, 4.2)
    torso = svg.path(f"M-3.2 -19Q0 -20.5 3.2 -19L{flare} {hem}Q0 {hem + 2} {-flare} {hem}Z", cloth, **EDGE)
    torso += svg.line([(-3.3, -12.5), (3.3, -12.5)], "#f6ecd2" if look.gown else LEATHER, 1.1)

    hand = (-5 + stride * 1.2, -12) if strike is None else (-3 - 5 * strike, -20 + 7 * strike)
    turn = 0 if strike is None else 35 - 125 * strike
    arm = (
        svg.line([(-2.5, -18), hand], look.clothes, 2.2)
        + svg.placed(TOOLS[look.tool], *hand, turn=turn)
        + svg.circle(*hand, 1.2, SKIN)
    )
    other = svg.line([(3, -18), (4.2 - stride * 2, -12)], palette.darker(look.clothes, 0.25), 2.2)
    if look.hat == "helmet":
        other += svg.path(
            "M0.5 -17h7v4q0 4 -3.5 5.5q-3.5 -1.5 -3.5 -5.5z",
            palette.darker(look.clothes, 0.2),
            stroke="#f0c14b",
            stroke_width=0.8,
        )

    head = svg.ellipse(1, 2, 3.4, 4.6, look.hair, **EDGE) if look.gown else ""
    head += svg.circle(0, 0, 3.7, look.hair, **EDGE)
    if not away:
        head += (
            svg.ellipse(-0.9, 0.9, 2.7, 2.6, SKIN)
            + svg.circle(-2.1, 0.6, 0.45, "#33241a")
            + svg.circle(0, 0.8, 0.45, "#33241a")
        )
    head = svg.placed(head + HATS[look.hat], -0.3, -23)
    return legs + svg.placed(arm + torso + other + head if away else torso + other + head + arm, y=-lift)


def animal(coat, stride=0, grazing=0):
    """A sheep if `coat` is "wool", else a cow. `grazing` lowers the head, from 0 to 1."""
    woolly = coat == "wool"
    legs = "".join(
        svg.line([(x, -7), (x + side * stride * 2, -x * 0.2 - 1)], "#3d342e" if woolly else "#6b4630", 1.8)
        for x, side in ((-6, 1), (-3, -1), (4, -1), (7, 1))
    )
    if woolly:
        puffs = [(-5, -9), (0, -8), (5, -10), (4, -13), (-1, -13), (-5, -12)]
        body = "".join(svg.circle(x, y, 4.2, "#d9d4c8", **EDGE) for x, y in puffs)
        body += "".join(svg.circle(x - 0.5, y - 0.7, 3.4, "#fffdf5") for x, y in puffs)
        head = (
            svg.ellipse(0, 0, 3.2, 2.7, "#463c36")
            + svg.circle(1, -2.2, 2, "#fffdf5")
            + svg.circle(-1.3, -0.3, 0.5, "#fff")
        )
        return legs + body + svg.placed(head, -10 - grazing, -12 + grazing * 9, turn=-grazing * 40)
    body = svg.path("M9 -15q4 2 3 8", stroke="#6b4630") + svg.placed(
        svg.rect(-10, -5.5, 20, 11, "#fbf4e6", 4.5, **EDGE), 0, -11.5, turn=-8
    )
    body += svg.ellipse(3, -14, 4, 2.8, "#8a5430") + svg.ellipse(-4, -9.5, 3, 2.4, "#8a5430")
    head = svg.path("M-3 -3l-1 -2.5M2 -3l1.5 -2.5", stroke="#efe2b8", stroke_width=1.2) + svg.ellipse(
        0, 0, 3.6, 4, "#8a5430", **EDGE
    )
    head += (
        svg.ellipse(-1.2, 2.6, 2.8, 1.9, "#eab8a4")
        + svg.circle(-1.6, -0.8, 0.5, "#000")
        + svg.circle(1, -0.6, 0.5, "#000")
    )
    return legs + body + svg.placed(head, -11, -12.5 + stride * 0.4, scale=1.05)


def draw(art):
    def frames(stem, count, figure, scale=1):
        """`figure` takes a wave that runs once from 0 up to 1, down to -1 and back."""
        for frame in range(count):
            body = svg.placed(figure(math.sin(math.tau * frame / count)), WALKER[0] / 2, WALKER[1] / 2, scale)
            art.picture(f"{stem}{frame + 1:02}.png", *WALKER, body, SHEET, density=1.5)

    for kind, (count, look) in PEOPLE.items():
        frames(f"{kind}_fi_", count, lambda wave: person(look, wave))
        frames(f"{kind}_bi_", count, lambda wave: person(look, wave, away=True))
    art.alias("womana_f_10.png", "womana_fi_01.png")
    # The squads of the world map also march straight up, down and across.
    for view, like in (("f", "fi"), ("b", "bi"), ("lr", "fi")):
        for frame in range(1, PEOPLE["soldier"][0] + 1):
            art.alias(f"soldier_{view}_{frame:02}.png", f"soldier_{like}_{frame:02}.png")
    for view, look, away in (
        ("f", RAIDER, False),
        ("b", DEFENDER, True),
        ("fi", RAIDER, False),
        ("bi", DEFENDER, True),
        ("lr", DEFENDER, False),
    ):
        frames(f"soldier_attack_{view}_", 12, lambda wave: person(look, 0.7, away, (wave + 1) / 2))
    frames("soldier_rest_", 10, lambda wave: person(SOLDIER, breath=wave * 0.4))
    frames("miner_bi_", 10, lambda wave: person(MINER, 0.6, True, (wave + 1) / 2))
    frames("cow_walk_", 10, lambda wave: animal("hide", wave), 1.35)
    frames("sheep_walk_", 16, lambda wave: animal("wool", wave), 1.1)
    frames("sheep_eat_", 16, lambda wave: animal("wool", grazing=0.85 + wave * 0.15), 1.1)
    art.picture("soldier_dead.png", 44, 30, svg.placed(person(DEFENDER, 0.8), 8, 14, turn=78), SHEET)
    # It is also what a finger touches, so it is larger than the shade that it shows.
    art.picture(
        "shadow.png", 40, 44, svg.ellipse(22, 22, 12, 5, svg.radial((0.4, "#16240f", 0.35), (1, "#16240f", 0))), SHEET
    )

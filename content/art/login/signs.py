"""The server states, the lights over the login's backdrop and the developer's font."""

import string

from art import palette, svg

STATES = ("recommend", "normal", "crowd", "full", "repair")


def draw(art):
    for state in STATES:
        art.caption(f"icon_{state}.png", f"server_state_{state}", (140, 30), "title" if state == "recommend" else "text")

    art.picture("login_glow.png", 210, 130, svg.ellipse(105, 65, 105, 65, svg.glow("#d8ecff", 0.35)), density=0.5)
    wisps = ((90, 60, 80, 26), (215, 120, 75, 22), (100, 235, 85, 24), (225, 225, 55, 18))
    mist = "".join(svg.ellipse(x, y, rx, ry, svg.glow("#bfe6dc", 0.12)) for x, y, rx, ry in wisps)
    art.picture("login_mist.png", 310, 310, mist, density=0.5)

    art.font("dev_font", string.ascii_letters + string.digits + " :!", 28, palette.TEXT, advance=_advance)


def _advance(character):
    return 0.36 if character in " :!Iijlt" else 0.95 if character in "MWmw" else 0.64

"""What a generator's draw(art) hands its work to."""

import re
from dataclasses import dataclass

from art import icons, palette, stage, svg
from pipeline import ContentError

DENSITY = 2
LARGE_ICON = 128
# "24h": a mark that tells a time, which each language writes in its own words. Capitals are amounts: "10K".
DURATION_MARK = re.compile(r"(\d+)([mhd])")
DURATION_TEXTS = {"m": "short_minutes", "h": "short_hours", "d": "short_days"}

PARTICLE_DEFAULTS = {
    "additive": True, "duration": -1, "rate": 20, "max": 60, "area": (0, 0), "life": (1, 0), "angle": (90, 0),
    "speed": (0, 0), "spin": (0, 0), "gravity": (0, 0), "startSize": (12, 0), "endSize": (0, 0),
    "startColor": (1, 1, 1, 1), "endColor": (1, 1, 1, 0),
}  # fmt: skip


@dataclass
class SpokenIcon:
    """An icon whose mark tells a time: drawn again for each language, under the same name."""

    name: str
    size: float
    sheet: str
    look: dict
    count: int
    text_key: str

    def document(self, words, rtl):
        body = icons.icon(**{**self.look, "mark": words, "rtl": rtl})
        return svg.document(self.size, self.size, svg.placed(body, scale=self.size / icons.SIDE))

    @property
    def large_name(self):
        """The name of its large form, as icon() gives it one."""
        has_large = self.look.get("ground") and not self.name.endswith("_hd.png")
        return self.name.replace(".png", "_hd.png") if has_large else None


@dataclass
class Picture:
    name: str
    size: tuple
    document: str
    density: float = DENSITY
    sheet: str = None
    insets: tuple = None
    opaque: bool = False

    @property
    def pixels(self):
        return tuple(round(side * self.density) for side in self.size)


class Studio:
    """Collects the work of one source file. Sizes are points."""

    def __init__(self):
        self.pictures = []
        self.aliases = []
        self.captions = []
        self.spoken_icons = []
        self.files = []
        self.references = []

    def picture(self, name, width, height, body, sheet=None, density=DENSITY, insets=None, opaque=False):
        """Without a sheet it is a file of its own. Insets are one number or (left, top, right, bottom)."""
        if isinstance(insets, (int, float)):
            insets = (insets,) * 4
        document = svg.document(width, height, body)
        self.pictures.append(Picture(name, (width, height), document, density, sheet, insets, opaque))

    def alias(self, name, original, size=None):
        """A second name, and perhaps another size, for the same pixels."""
        self.aliases.append((name, original, _pair(size)))

    def icon(self, name, size=None, sheet=None, **look):
        """Takes what icons.icon() takes. An icon with a ground also gets its large form, NAME_hd.png."""
        size = size or (icons.SIDE if look.get("ground") else 64)
        self.picture(name, size, size, svg.placed(icons.icon(**look), scale=size / icons.SIDE), sheet)
        if duration := DURATION_MARK.fullmatch(str(look.get("mark", ""))):
            count, unit = duration.groups()
            self.spoken_icons.append(SpokenIcon(name, size, sheet, look, int(count), DURATION_TEXTS[unit]))
        if look.get("ground") and not name.endswith("_hd.png"):
            self.alias(name.replace(".png", "_hd.png"), name, LARGE_ICON)

    def caption(self, name, key, size, style="text"):
        """A picture of the text with that key, for each language."""
        self.captions.append((name, key, _pair(size), style))
        self.references.append(("text", key))

    def font(self, name, characters, size, fill, font=palette.SANS, advance=lambda character: 0.6):
        """An outlined bitmap font; `advance` gives a character's width as a share of the size."""
        height, glyphs = round(size * 1.3), {}
        for character in characters:
            picture, width = f"{name}_{ord(character)}.png", round(size * advance(character))
            body = svg.text(character, width / 2 + 4, size, size, fill, outline=size / 14, font=font)
            self.picture(picture, width + 8, height, body, sheet=name)
            glyphs[character] = {"picture": picture, "advance": width}
        self.files.append(("font", "font", name, {"lineHeight": height, "glyphs": glyphs}))

    def armature(self, file, size, parts, animations, name=None):
        """Parts are {name: (picture, x, y, anchor)} with y up; animations are {name: (seconds, loop, tracks)}.

        Tracks are {part: {time: changes}}. A key changes the part's resting pose by `x`, `y`, `rotation`, `scale`,
        `scaleX`, `scaleY`, `opacity` or `picture`; x and y are added to where it rests.
        """
        rests = {n: {"name": n, "picture": p, "anchor": a, "x": x, "y": y} for n, (p, x, y, a) in parts.items()}
        played = {
            title: {
                "duration": seconds,
                "loop": loop,
                "tracks": {n: [_key(rests[n], t, keys[t]) for t in sorted(keys)] for n, keys in tracks.items()},
            }
            for title, (seconds, loop, tracks) in animations.items()
        }
        keys = [key for animation in played.values() for track in animation["tracks"].values() for key in track]
        self.references += [("picture", pose["picture"]) for pose in [*rests.values(), *keys] if "picture" in pose]
        data = {"name": name or file, "size": size, "parts": list(rests.values()), "animations": played}
        self.files.append(("armature", "animations", file, data))

    def particles(self, name, picture, **settings):
        """Takes the keys of PARTICLE_DEFAULTS."""
        if unknown := settings.keys() - PARTICLE_DEFAULTS.keys():
            raise ContentError(f"particles have no {sorted(unknown)}")
        self.references.append(("picture", picture))
        self.files.append(("particles", "particle", name, {"picture": picture, **PARTICLE_DEFAULTS, **settings}))

    def layout(self, name, size, children):
        """The layout "NAME.json", from nodes made with stage.py."""
        tree = stage.layer(name, children, width=size[0], height=size[1])
        self.references += [("picture", picture) for picture in stage.pictures_in(tree)]
        self.files.append(("layout", "ui", name, {"designWidth": size[0], "designHeight": size[1], "widgetTree": tree}))

    def entries(self, lines):
        """The lines of a YAML source."""
        defaults, looks = lines.pop("defaults", {}), {}
        for name, line in lines.items():
            try:
                self._entry(name, line, defaults, looks)
            except (ContentError, KeyError, TypeError) as error:
                raise ContentError(f"{name}: {error}") from None

    def _entry(self, name, line, defaults, looks):
        if "same" in line:
            self.alias(name, line["same"], line.get("size"))
        elif "caption" in line:
            self.caption(name, line["caption"], line["size"], line.get("style", "text"))
        else:
            look = {key: value for key, value in {**defaults, **line}.items() if value != "none"}
            self.icon(name, **look)
            twin = looks.setdefault(self.pictures[-1].document, name)
            if twin != name and "ground" in look:
                raise ContentError(f"looks just like {twin}")


def _pair(size):
    return (size, size) if isinstance(size, (int, float)) else size and tuple(size)


def _key(rest, time, changes):
    changes = dict(changes)
    scale = changes.pop("scale", 1)
    place = {axis: rest[axis] + changes.pop(axis, 0) for axis in "xy"}
    return {"time": time, **place, "rotation": 0, "scaleX": scale, "scaleY": scale, "opacity": 1, **changes}

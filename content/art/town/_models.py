"""Turns a drawn building into its picture and the layout that the city view hangs effects on."""

from art import stage

DENSITY = 1.5
LAYERS = ("renwu", "chijiu", "jianzao", "cuihui", "shengji", "zhuangtai")
LEVEL_SHIELD = (30, 34)
WALKER = (48, 70)
MOST_FIRES = 4

# A plot's button is this far above the middle of its ground, so that it covers the building and not the street.
PLOT_LIFT = 30
CASTLE_LIFT = 95

# The marks of a scene that become numbered placeholders, and those that become single ones, by layer.
NUMBERED = {
    "img_qizhilana": "chijiu",
    "img_qizhilanb": "chijiu",
    "img_qizhilanc": "chijiu",
    "img_qizired": "chijiu",
    "img_yan": "chijiu",
}
SINGLE = {
    "img_jitan": "chijiu",
    "img_soldiera": "renwu",
    "img_soldierb": "renwu",
    "img_soldierc": "renwu",
    "img_minera": "renwu",
    "img_muren": "renwu",
}


class ModelLayout:
    """Takes points of a scene (y down); `origin` is where the scene's origin lies in the layout (y up)."""

    def __init__(self, origin):
        self._origin = origin
        self._pictures = []
        self._layers = {name: [] for name in LAYERS}
        self._front = []

    def at(self, x, y):
        return self._origin[0] + x, self._origin[1] - y

    def picture(self, name, picture, bounds, x=0, y=0):
        left, top, right, bottom = bounds
        middle = self.at(x + (left + right) / 2, y + (top + bottom) / 2)
        self._pictures.append(stage.image(name, picture, *middle, (right - left, bottom - top)))

    def add(self, layer, node):
        (self._layers[layer] if layer else self._front).append(node)

    def marker(self, layer, name, x, y, scale=1):
        self.add(layer, stage.marker(name, *self.at(x, y), scale))

    def numbered(self, layer, name, marks):
        for number, mark in enumerate(marks, 1):
            self.marker(layer, f"{name}{number}", *mark)

    def effects(self, marks):
        for name, layer in NUMBERED.items():
            self.numbered(layer, name, marks[name])
        for name, layer in SINGLE.items():
            for mark in marks[name]:
                self.marker(layer, name, *mark)

    def level_shield(self, x, y):
        self.add(None, stage.image("img_mupai", "b_lv1.png", *self.at(x, y), LEVEL_SHIELD))

    def save(self, art, name, size):
        layers = [stage.layer(layer, nodes) for layer, nodes in self._layers.items()]
        art.layout(name, size, self._pictures + layers + self._front)

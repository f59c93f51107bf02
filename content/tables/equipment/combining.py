"""Gems and materials: four of one grade combine into one of the next."""

# What each kind of gem raises, and by how much at each level.
GEM_PROPERTIES = [414, 413, 432, 452, 410, 402, 403, 404, 405, 406, 407, 408, 409]
GEM_RATES = {1: 0.02, 2: 0.04, 3: 0.08, 4: 0.12, 5: 0.17, 6: 0.23, 7: 0.3, 8: 0.38}
GEM_KINDS = range(len(GEM_PROPERTIES))

MATERIAL_KINDS = range(28)
MATERIAL_COLOURS = ["White", "Green", "Blue", "Purple"]


def gem(kind, level):
    """Two levels share a colour."""
    colour, upper = divmod(level - 1, 2)
    return 75000 + 500 * colour + len(GEM_KINDS) * upper + kind


def material(kind, colour):
    return 70000 + 500 * colour + kind


def combination(made, spent):
    return {"Index:id": made, "Cond:pairs": {spent: 4}, "Rate": 1}


def tables():
    return {
        "L_GemInfo": [
            {"GemID:id": gem(kind, level), "Lv": level, "Property:pairs": {GEM_PROPERTIES[kind]: rate}}
            for level, rate in GEM_RATES.items()
            for kind in GEM_KINDS
        ],
        "L_ReplaceMaterial": [
            {f"{name}:id": material(kind, colour) for colour, name in enumerate(MATERIAL_COLOURS)}
            | {"Orange": None, "Red": None}
            for kind in MATERIAL_KINDS
        ],
        "L_MergeGem": [
            combination(gem(kind, level + 1), gem(kind, level)) for level in list(GEM_RATES)[:-1] for kind in GEM_KINDS
        ]
        + [
            combination(material(kind, colour + 1), material(kind, colour))
            for colour in range(len(MATERIAL_COLOURS) - 1)
            for kind in MATERIAL_KINDS
        ],
    }

"""Fails when an include points at a layer that its file may not use."""

import re
import sys
from pathlib import Path

DRAWING = ["SDL", "pango/", "cairo"]
NETWORK = ["event2/", "curl/", "sys/socket.h"]
LANGUAGE_RULES = ["unicode/"]
OWNED_BY_ONE_LAYER = DRAWING + NETWORK + LANGUAGE_RULES
KEPT_OUT_OF_HEADERS = OWNED_BY_ONE_LAYER + ["nlohmann/json.hpp"]

# name: (folders, layers it may use besides itself, libraries kept to the layers that name them)
LAYERS = {
    "base": (["base/"], "", []),
    "protocol": (["protocol/"], "base", []),
    "engine": (["engine/"], "base", DRAWING),
    "platform": (["platform/"], "base protocol", NETWORK),
    "ui": (["framework/ui/", "framework/layoutloader/"], "base engine framework", []),
    "framework": (["framework/"], "base", LANGUAGE_RULES),
    "launcher": (["launcher/"], "base protocol engine platform framework ui", []),
    "config": (["app/constant/", "app/config/"], "base", LANGUAGE_RULES),
    "state": (
        ["app/component/", "app/command/", "app/models/", "app/logic/", "app/util/rules/"],
        "base protocol platform framework config",
        [],
    ),
    "screens": (["app/"], "base protocol engine platform framework ui launcher config state", []),
    "sandbox": (["sandbox/"], "base protocol config", NETWORK),
    "shell": (
        ["shell/", "main.cpp"],
        "base protocol engine platform framework ui launcher config state screens sandbox",
        [],
    ),
}
# The sandbox's families in rings, lowest first: a folder may use its own ring and those below, and every
# family may use the files directly in sandbox/. A need that points upward goes through a hook.
RINGS = [
    ("economy", ["item", "buff", "player", "queue", "web"]),
    ("city", ["city", "troop", "research", "hero", "equipment", "prayer", "guide", "shop", "recharge", "roulette"]),
    ("world", ["world", "march"]),
    ("society", ["alliance", "mail", "chat", "ranking", "activity", "task", "comment", "share"]),
    ("kingdom", ["kingdom"]),
]
RING_OF = {folder: rank for rank, (_, folders) in enumerate(RINGS) for folder in folders}
INCLUDE = re.compile(r'^#include ([<"])([^>"]+)', re.MULTILINE)


def layer_of(path):
    return next((name for name, layer in LAYERS.items() if path.startswith(tuple(layer[0]))), None)


def fault_of(source, layer, bracket, included):
    _, usable, libraries = LAYERS[layer]
    if bracket == '"':
        target = layer_of(included)
        if target not in [layer, *usable.split()]:
            return f"the {layer} layer may not use {target or 'a path that starts at no layer'}"
    elif included.startswith(tuple(KEPT_OUT_OF_HEADERS)):
        if included.startswith(tuple(OWNED_BY_ONE_LAYER)) and not included.startswith(tuple(libraries)):
            return f"the {layer} layer may not see this library"
        if source.suffix == ".h" and "detail" not in source.parts:
            return "only a source file or a header under detail/ may include this library"
    return None


def family_of(path):
    """The family folder of a path under sandbox/, or None for the sandbox's own files."""
    parts = Path(path).parts
    return parts[1] if len(parts) > 2 and parts[0] == "sandbox" else None


def ring_fault_of(source, included):
    folder, target = family_of(source.as_posix()), family_of(included)
    if target is None:
        return None
    if folder is None:
        return "the sandbox's own files may use no family"
    for name in (folder, target):
        if name not in RING_OF:
            return f"the family {name} stands in no ring"
    if RING_OF[target] > RING_OF[folder]:
        return f"the {RINGS[RING_OF[folder]][0]} ring may not use the {RINGS[RING_OF[target]][0]} ring"
    return None


def faults():
    for source in [*Path("src").rglob("*"), *Path("sandbox").rglob("*")]:
        layer = layer_of(source.as_posix().removeprefix("src/"))
        if layer and source.suffix in (".h", ".cpp"):
            for bracket, included in INCLUDE.findall(source.read_text()):
                if fault := fault_of(source, layer, bracket, included):
                    yield f"{source}: {included}: {fault}"
                elif layer == "sandbox" and bracket == '"' and (fault := ring_fault_of(source, included)):
                    yield f"{source}: {included}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)

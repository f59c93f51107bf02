"""Fails when an include points at a layer that its file may not use."""

import re
import sys
from pathlib import Path

DRAWING = ["SDL", "pango/", "cairo"]
NETWORK = ["event2/", "curl/", "sys/socket.h"]
KEPT_OUT_OF_HEADERS = DRAWING + NETWORK + ["nlohmann/json.hpp"]

# name: (folders, layers it may use besides itself, libraries that only it may see)
LAYERS = {
    "base": (["base/"], "", []),
    "protocol": (["protocol/"], "base", []),
    "engine": (["engine/"], "base", DRAWING),
    "platform": (["platform/"], "base protocol", NETWORK),
    "ui": (["framework/ui/", "framework/layoutloader/"], "base engine framework", []),
    "framework": (["framework/"], "base", []),
    "launcher": (["launcher/"], "base protocol engine platform framework ui", []),
    "config": (["app/constant/", "app/config/"], "base", []),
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
        if included.startswith(tuple(DRAWING + NETWORK)) and not included.startswith(tuple(libraries)):
            return f"the {layer} layer may not see this library"
        if source.suffix == ".h" and "detail" not in source.parts:
            return "only a source file or a header under detail/ may include this library"
    return None


def faults():
    for source in [*Path("src").rglob("*"), *Path("sandbox").rglob("*")]:
        layer = layer_of(source.as_posix().removeprefix("src/"))
        if layer and source.suffix in (".h", ".cpp"):
            for bracket, included in INCLUDE.findall(source.read_text()):
                if fault := fault_of(source, layer, bracket, included):
                    yield f"{source}: {included}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or None)

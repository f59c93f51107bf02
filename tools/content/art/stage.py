"""Nodes in the layout loader's own form, for layouts whose geometry follows from a drawing. y points up."""


def node(classname, name, x=0, y=0, children=(), **options):
    common = {"name": name, "x": round(x, 1), "y": round(y, 1), "visible": True, "ZOrder": 0}
    return {"classname": classname, "options": common | options, "children": list(children)}


def layer(name, children=(), x=0, y=0, **options):
    return node(
        "Panel", name, x, y, children, **{"anchorPointX": 0, "anchorPointY": 0, "width": 0, "height": 0} | options
    )


def image(name, picture, x, y, size, **options):
    """Centred on (x, y)."""
    return node("ImageView", name, x, y, fileNameData=_file(picture), width=size[0], height=size[1], **options)


def button(name, picture, x, y, size, **options):
    looks = dict.fromkeys(("normalData", "pressedData", "disabledData"), _file(picture))
    centred = {"anchorPointX": 0.5, "anchorPointY": 0.5, "width": size[0], "height": size[1]}
    return node("Button", name, x, y, touchAble=True, **looks, **centred, **options)


def marker(name, x, y, scale=1):
    """Draws nothing: code reads its place and scale."""
    return node("Node", name, x, y, scaleX=scale, scaleY=scale)


def pictures_in(tree):
    own = [value["path"] for value in tree["options"].values() if isinstance(value, dict)]
    return own + [picture for child in tree["children"] for picture in pictures_in(child)]


def _file(picture):
    return {"path": picture, "resourceType": 1}

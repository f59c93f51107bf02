/*
 * Draws one rectangle from the origin of the node's space, in the size and colour that the node
 * holds when painted.
 */
#include "engine/ColorLayer.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace lantern {

ColorLayer::ColorLayer(Color fill) : ColorLayer(fill, screenSize()) {}

ColorLayer::ColorLayer(Color fill, Size size) {
    Node::setSize(size);
    setColor(fill);
    setOpacity(fill.a);
    setCascadeOpacity(false);
}

void ColorLayer::draw(Canvas& canvas) const {
    canvas.fillRect(Rect(size()), color());
}

}  // namespace lantern

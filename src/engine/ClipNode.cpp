/*
 * Limits painting and touching of a node's children to one region, which the setters store with
 * its shape before they call for a redraw, and which queries and drawing read back.
 */
#include "engine/ClipNode.h"

#include "engine/Canvas.h"

namespace lantern {

void ClipNode::setClipRect(const Rect& region) {
    region_ = region;
    shape_ = Shape::Rectangle;
    redrawTree();
}

void ClipNode::setClipHole(const Rect& hole) {
    region_ = hole;
    shape_ = Shape::Hole;
    redrawTree();
}

void ClipNode::setClipCircle(Vec2 center, double radius) {
    // Grows an empty box on each side: radius 10 around (50, 40) gives a square of 20 from (40,
    // 30).
    region_ = Rect(center, Size()).inset(-radius);
    shape_ = Shape::Circle;
    redrawTree();
}

void ClipNode::setClippingEnabled(bool enabled) {
    enabled_ = enabled;
    redrawTree();
}

std::optional<Rect> ClipNode::childLimit() const {
    // Children around a hole may show at any distance from it, so no rectangle bounds them.
    if (!enabled_ || shape_ == Shape::Hole) return std::nullopt;
    return clipRect();
}

bool ClipNode::showsChildrenAt(Vec2 ownPoint) const {
    if (!enabled_) return true;
    const Rect region = clipRect();
    if (shape_ == Shape::Circle) return (ownPoint - region.center()).length() <= region.width / 2;
    // For a hole the right side is false, so the points outside it pass.
    return region.containsPoint(ownPoint) == (shape_ == Shape::Rectangle);
}

void ClipNode::drawWithChildren(Canvas& canvas) const {
    const auto drawContent = [&] { Node::drawWithChildren(canvas); };
    if (!enabled_) return drawContent();
    switch (shape_) {
        case Shape::Rectangle: return canvas.clipToRect(clipRect(), drawContent);
        case Shape::Hole: return canvas.clipAroundHole(clipRect(), drawContent);
        case Shape::Circle: return canvas.clipToCircle(clipRect(), drawContent);
    }
}

}  // namespace lantern

#pragma once

#include <optional>

#include "engine/Node.h"

namespace lantern {

/// Shows its children only inside a region of its own space, by default its box. What is clipped away cannot
/// be touched either. A rectangle stays upright on the screen even when the node is turned.
class ClipNode : public Node {
public:
    ClipNode() = default;
    explicit ClipNode(const Rect& region) : region_(region) {}

    void setClipRect(const Rect& region);
    /// Shows the children everywhere but in this rectangle.
    void setClipHole(const Rect& hole);
    void setClipCircle(Vec2 center, double radius);
    void setClippingEnabled(bool enabled);

    /// The rectangle, the hole, or the square around the circle.
    Rect clipRect() const { return region_.value_or(Rect(size())); }

    std::optional<Rect> childLimit() const override;
    bool showsChildrenAt(Vec2 ownPoint) const override;
    bool paintsChildrenApart() const override { return enabled_ && shape_ == Shape::Circle; }

protected:
    void drawWithChildren(Canvas& canvas) const override;

private:
    enum class Shape { Rectangle, Hole, Circle };

    std::optional<Rect> region_;
    Shape shape_ = Shape::Rectangle;
    bool enabled_ = true;
};

}  // namespace lantern

/*
 * Paints a box by giving each corner a colour that depends on how far it lies along a direction.
 */
#include "engine/GradientLayer.h"

#include "engine/Canvas.h"

namespace lantern {

// A zero direction becomes downwards, as `draw` divides by its length.
GradientLayer::GradientLayer(Color start, Color end, Size size, Vec2 direction)
    : start_(start), end_(end), direction_(direction == Vec2() ? Vec2(0, -1) : direction) {
    Node::setSize(size);
    setCascadeOpacity(false);
}

void GradientLayer::draw(Canvas& canvas) const {
    // The corners furthest along the direction and against it get the pure colours.
    const auto colorAt = [this](Vec2 corner) {
        // For (0, -1) a bottom corner gives 0.5, hence share 1 and the end colour; a top corner
        // gives share 0.
        const double along = (corner.x - 0.5) * direction_.x + (corner.y - 0.5) * direction_.y;
        return lerp(start_, end_, 0.5 + along / (std::abs(direction_.x) + std::abs(direction_.y)));
    };
    canvas.tint(color());
    canvas.fillGradient(Rect(size()), {colorAt(anchor::bottomLeft), colorAt(anchor::bottomRight),
                                       colorAt(anchor::topRight), colorAt(anchor::topLeft)});
}

}  // namespace lantern

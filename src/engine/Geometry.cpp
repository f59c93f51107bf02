/*
 * Builds affine maps from placement values, finds the upright bounds of a mapped rectangle and
 * inverts maps.
 */
#include "engine/Geometry.h"

#include <numbers>

namespace lantern {

Transform Transform::placing(Vec2 position, Vec2 scale, double degrees) {
    // Without a turn the cross terms are exact zeros, so `isUpright` holds.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Negative offsets pull the corner back: a width of 10 with an x axis of (-1, 0) starts 10
    // further left and stays 10 wide.
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, up.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const double area = determinant();
    if (area == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Transform back{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area, {}};
    // Chosen so that the inverse sends `origin` back to (0, 0).
    back.origin = -back.applyToOffset(origin);
    return back;
}

}  // namespace lantern

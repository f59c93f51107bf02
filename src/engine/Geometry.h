#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace lantern {

/// Lets `{column * 120, 0.5}` make a point or a size without a cast.
template <class T>
concept Coordinate = std::integral<T> || std::floating_point<T>;

/// A point or an offset in design points. The y axis points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Coordinate auto atX, Coordinate auto atY) : x(double(atX)), y(double(atY)) {}

    double length() const { return std::hypot(x, y); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, double share) {
    return from * (1 - share) + to * share;
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Coordinate auto w, Coordinate auto h) : width(double(w)), height(double(h)) {}

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// The point at these fractions of the width and height: `size.at(anchor::topRight)`.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at({0.5, 0.5}); }

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, given by its corner with the least x and y.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Coordinate auto atX, Coordinate auto atY, Coordinate auto w, Coordinate auto h)
        : x(double(atX)), y(double(atY)), width(double(w)), height(double(h)) {}
    constexpr Rect(Vec2 corner, Size size) : Rect(corner.x, corner.y, size.width, size.height) {}
    constexpr explicit Rect(Size size) : Rect(Vec2(), size) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool empty() const { return size().empty(); }

    /// The edges belong to the rectangle; an empty one contains nothing.
    constexpr bool containsPoint(Vec2 point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low(std::max(x, other.x), std::max(y, other.y));
        const Vec2 high(std::min(right(), other.right()), std::min(top(), other.top()));
        return {low.x, low.y, std::max(0.0, high.x - low.x), std::max(0.0, high.y - low.y)};
    }
    /// The least rectangle around both. An empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        const Vec2 low(std::min(x, other.x), std::min(y, other.y));
        const Vec2 high(std::max(right(), other.right()), std::max(top(), other.top()));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    /// Smaller by `margin` on every side, or larger when it is negative.
    constexpr Rect inset(double margin) const {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// The usual anchor points, as fractions of a node's size.
namespace anchor {
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5, 0};
inline constexpr Vec2 bottomRight{1, 0};
inline constexpr Vec2 left{0, 0.5};
inline constexpr Vec2 center{0.5, 0.5};
inline constexpr Vec2 right{1, 0.5};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5, 1};
inline constexpr Vec2 topRight{1, 1};
}  // namespace anchor

/// An affine map: where the two unit vectors and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placing(Vec2 position, Vec2 scale = {1, 1}, double degrees = 0);

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + applyToOffset(point); }
    /// The least upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    constexpr bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The inverse of a map that flattens the plane sends everything to the origin.
    Transform inverse() const;

    /// The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
};

}  // namespace lantern

/*
 * Computes tints and blends of 8-bit colours in wider numbers, and passes each result through one
 * constructor that clamps it back to a byte.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>

namespace lantern {

/// Red, green, blue and alpha from 0 to 255; values beyond that are clamped.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}

    /// `Color::hex(0xf6dc94)`.
    static constexpr Color hex(int rgb) { return {rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff}; }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }

    /// This colour seen through a tint. White changes nothing.
    constexpr Color operator*(Color tint) const {
        // The bytes widen to `int` before the product, so 255 * 255 does not overflow. The
        // division rounds down: 200 under a tint of 128 gives 100.
        return {r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255};
    }
    constexpr auto operator<=>(const Color&) const = default;

private:
    static constexpr std::uint8_t channel(int value) { return std::uint8_t(std::clamp(value, 0, 255)); }
};

inline Color lerp(Color from, Color to, double share) {
    // Halves round away from zero: 0 to 255 at 0.5 gives 128. A share outside 0 to 1 overshoots
    // until the constructor clamps it.
    const auto mix = [share](int low, int high) { return int(std::lround(low + (high - low) * share)); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
// Black beneath its zero alpha, so a `lerp` from here to white passes through grey.
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace lantern

#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace lantern {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// How a label's text is set and painted.
struct TextStyle {
    /// "sans" or "serif", with "-bold" for the heavy weight. Any other name gives the sans.
    std::string font = "sans";
    double fontSize = 24;
    TextAlign align = TextAlign::Left;
    /// Left and right change places, whatever the text: it stands in a row that reads from the right. Else a
    /// text that reads from the right turns the left into the right.
    bool mirrored = false;
    /// See `Label::setBox`.
    Size box;
    bool wraps = true;

    double outlineWidth = 0;
    Color outlineColor = colors::black;
    Vec2 shadowOffset;
    Color shadowColor = colors::clear;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace lantern

#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "framework/layoutloader/LayoutOptions.h"

namespace lantern {

/// One widget of a layout, with the size and place that it has on this screen.
struct LayoutNode {
    std::string classname;
    std::string name;
    LayoutOptions options;
    Vec2 position;  ///< From the parent's anchor point.
    Vec2 anchorPoint;
    Size size;
    int zOrder = 0;
    std::vector<LayoutNode> children;

    Rect box() const { return {position - size.at(anchorPoint), size}; }
};

}  // namespace lantern

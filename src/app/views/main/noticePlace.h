#pragma once

#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace lantern {

class Node;

struct PlaceToKeepClear {
    Rect box;
    /// How much it matters that it stays in sight.
    int weight = 1;
};

/// What a notice must leave in sight: the buttons of the topmost window, or of the tutorial, over the
/// scene, those that say what they do above all, and whatever a finger points at there; without a window,
/// whatever a finger points at.
std::vector<PlaceToKeepClear> placesToKeepClear(const Node& scene);

/// The first of the heights at which a notice of that width and height covers the least of the places.
double clearHeight(Size notice, std::span<const double> heights, const std::vector<PlaceToKeepClear>& places);

}  // namespace lantern

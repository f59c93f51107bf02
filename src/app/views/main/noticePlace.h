#pragma once

#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace lantern {

class Node;

/// What a notice must leave in sight: the buttons of the topmost window, or of the tutorial, over the
/// scene, and whatever a finger points at there; without a window, whatever a finger points at.
std::vector<Rect> placesToKeepClear(const Node& scene);

/// The first of the heights at which a notice of that width and height covers none of the places, or, where
/// it covers one at each, the first height.
double clearHeight(Size notice, std::span<const double> heights, const std::vector<Rect>& places);

}  // namespace lantern

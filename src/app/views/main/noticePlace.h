#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace lantern {

class Node;

struct PlaceToKeepClear {
    Rect box;
    /// How much it matters that it stays in sight.
    int weight = 1;
};

/// What a notice must leave in sight: the buttons of the tutorial and of the topmost window over the scene,
/// those that say what they do above all, whatever a finger points at there, and the timers that the player
/// reads there; without a window, what a finger points at and the timers of the screen in front or of the
/// main screen.
std::vector<PlaceToKeepClear> placesToKeepClear(const Node& scene);

/// Whether the box lies over what the player is asked to tap: a deed of the window in front, the tutorial's
/// hole or what a finger points at.
bool coversWhatIsAsked(const Rect& box, const std::vector<PlaceToKeepClear>& places);

/// Where a notice may stand, in heights of its bottom edge.
struct NoticeRoom {
    /// Where it stands when nothing is in the way.
    double usual = 0;
    /// The lowest and highest it may stand while the header stays in sight.
    double lowest = 0;
    double highest = 0;
    /// Over the header, where it goes only when every other place covers more.
    double overHeader = 0;
};

/// The height nearest to the usual place at which a notice of that size covers the least of the places.
double clearHeight(Size notice, const NoticeRoom& room, const std::vector<PlaceToKeepClear>& places);

}  // namespace lantern

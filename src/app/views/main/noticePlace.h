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

/// What a notice must leave in sight, and whether it speaks over a window.
struct NoticeGround {
    std::vector<PlaceToKeepClear> places;
    /// A window's backdrop dims the header behind it, and a notice may lie there.
    bool overWindow = false;
};

/// The tutorial lies over everything and shows what is beneath through its hole: its buttons and fingers
/// count. Of the rest, the windows over the scene are what the player attends to: their buttons, those that
/// say what they do above all, their timers and their texts. Without a window, what a finger points at, the
/// quest bar unless the tutorial forces a step, the buttons and timers of the screen in front, or the timers
/// of the main screen.
NoticeGround groundOfNotice(const Node& scene);

/// Whether the box lies over what the player is asked to tap: a deed of the window in front, the tutorial's
/// hole or what a finger points at.
bool coversWhatIsAsked(const Rect& box, const std::vector<PlaceToKeepClear>& places);

/// Where a notice may stand, in heights of its bottom edge.
struct NoticeRoom {
    /// Where it stands when nothing is in the way.
    double usual = 0;
    /// The lowest and highest it may stand.
    double lowest = 0;
    double highest = 0;
    /// Whether every place below the usual one is tried before any above it.
    bool downFirst = false;
};

/// The height at which a notice of that size covers the least of the places: the usual one if it covers
/// none, else the nearest such, below it first where the room asks.
double clearHeight(Size notice, const NoticeRoom& room, const std::vector<PlaceToKeepClear>& places);

}  // namespace lantern

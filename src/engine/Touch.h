#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace lantern {

/// `Added` and `Removed` tell a multi-touch node of fingers that come and go while another stays down.
enum class TouchPhase { Began, Moved, Ended, Cancelled, Added, Removed };

/// One finger, in screen points.
struct TouchPoint {
    int id = 0;  ///< 0 for the first finger down, 1 for the second.
    Vec2 position;
    Vec2 previous;
};

/// A step of a touch, in screen points. The three points are those of the first finger.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
    std::vector<TouchPoint> points;  ///< Every finger that is down, or that has just been lifted.

    Vec2 delta() const { return position - previous; }
};

/// A turn of the mouse wheel. Positive steps roll away from the user: up a list, or zoom in.
struct WheelEvent {
    Vec2 position;
    double steps = 0;
};

enum class Key { Back, Menu };

}  // namespace lantern

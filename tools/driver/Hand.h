#pragma once

#include "tools/driver/Target.h"

namespace lantern::driver {

class Session;

/// Touches the screen as a player would: it takes aim, a tap presses and lifts in one frame as a click does,
/// and a drag lasts some frames.
class Hand {
public:
    explicit Hand(Session& session) : session_(session) {}

    /// These throw a `Failure` if the target stays hidden or covered.
    void tap(const Target& target);
    void drag(const Target& target, Vec2 offset);
    void wheel(const Target& target, double steps);
    /// Turns the wheel over `list`, down and then up, until all of `target` shows. A map is dragged
    /// instead, until the nearest node of that name lies in its middle.
    void scrollTo(const Target& list, const Target& target);

    void tapAt(Vec2 point);
    void dragFrom(Vec2 point, Vec2 offset);
    void wheelAt(Vec2 point, double steps);
    /// Lets a click fall due and its request be answered.
    void awaitEffect();

private:
    Vec2 aimAt(const Target& target);
    Vec2 press(const Target& target);
    void panTo(const Target& map, const Target& target);
    void lift(Vec2 point);
    void slide(Vec2 from, Vec2 offset);

    Session& session_;
};

}  // namespace lantern::driver

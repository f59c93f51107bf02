#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace lantern {

class Node;

/// Sums of frame lengths fall a hair short of the durations they stand for.
inline constexpr double timeTolerance = 1e-9;

/// One run of an action on a node.
struct ActionRun {
    Node& node;
    bool stopped = false;  ///< Set when the action is stopped, perhaps by one of its own callbacks.
};

/// A change of a node over time:
///
///     node.runAction(sequence(delay(1), easeOut(moveBy(0.3, {0, 40})), call(fn)));
///
/// An action is only a description. It is cheap to copy, and one may run on many nodes at once.
class Action {
public:
    /// Brings the node to the state it has this many seconds after the start.
    using Player = std::function<void(double elapsed)>;
    /// Notes the node's starting state and gives the player for one run.
    using Starter = std::function<Player(ActionRun&)>;

    Action(double duration, Starter starter);

    double duration() const { return duration_; }
    Player start(ActionRun& run) const { return (*starter_)(run); }

private:
    double duration_;
    std::shared_ptr<const Starter> starter_;
};

/// Calls `apply` each frame with the share of the time that has passed; the last call gives exactly 1.
Action tween(double seconds, std::function<void(double share)> apply);

Action moveTo(double seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(double seconds, Vec2 offset);
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double scaleX, double scaleY);
Action scaleBy(double seconds, double factor);
/// Turns the shorter way round.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);

Action delay(double seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
/// Removes the node, with clean-up. (`Node::removeSelf` does so at once.)
Action removeNode();

/// Steps that take no time and follow one another all run, even if one of them removes the node.
Action sequence(std::vector<Action> steps);
/// Runs the actions side by side, for as long as the longest takes.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

Action sequence(std::same_as<Action> auto... steps) {
    return sequence(std::vector<Action>{std::move(steps)...});
}
Action together(std::same_as<Action> auto... actions) {
    return together(std::vector<Action>{std::move(actions)...});
}

/// Maps the share of the time that has passed to the share of the way; 0 to 0 and 1 to 1.
using Easing = std::function<double(double)>;

Action ease(Action action, Easing curve);
/// The three sine curves.
Action easeIn(Action action);
Action easeOut(Action action);
Action easeInOut(Action action);
/// Overshoots a little and settles.
Action easeBackOut(Action action);

}  // namespace lantern

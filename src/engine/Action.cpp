/*
 * Builds actions as a duration and a starter; starting one on a node gives a player that shows the
 * node as it is at a given elapsed time. The plain timed changes go through change, which notes
 * the starting state and turns elapsed time into a share, while instant ones run their effect
 * under the runtime's guard. Sequences and endless actions step along with a Playhead, and
 * together drives one player for each of its actions. Some players refer to data inside the
 * starter that made them, so the Action must outlive them.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace lantern {
namespace {

/// `begin` notes the node's starting state and gives the function that shows a share of the way.
template <class Begin>
Action change(double seconds, Begin begin) {
    return {seconds, [seconds, begin](ActionRun& run) -> Action::Player {
                return [seconds, show = begin(run.node)](double elapsed) mutable {
                    // A change without duration goes straight to its goal, which also avoids
                    // dividing by zero.
                    show(seconds > 0 ? elapsed / seconds : 1.0);
                };
            }};
}

Action instant(std::function<void(Node&)> effect) {
    return {0, [effect = std::move(effect)](ActionRun& run) -> Action::Player {
                return [&effect, &run](double) { engine().runtime().guard([&] { effect(run.node); }); };
            }};
}

Action scaling(double seconds, std::function<Vec2(Vec2 from)> goal) {
    return change(seconds, [goal = std::move(goal)](Node& node) {
        // The goal is worked out when the run starts, so scaleBy multiplies the scale the node has
        // then, not the one it had when the action was built.
        return [&node, from = node.scale(), to = goal(node.scale())](double share) {
            const Vec2 scale = lerp(from, to, share);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action turning(double seconds, std::function<double(double from)> angle) {
    return change(seconds, [angle = std::move(angle)](Node& node) {
        return [&node, from = node.rotation(), by = angle(node.rotation())](double share) {
            node.setRotation(from + by * share);
        };
    });
}

/// Plays actions back to back, carrying the time left over from one into the next.
class Playhead {
public:
    explicit Playhead(ActionRun& run) : run_(run) {}

    /// Answers whether `action` has ended.
    bool play(const Action& action, double elapsed) {
        // A step starts only when its turn comes, so it notes the state that the steps before it
        // left behind.
        if (!player_) player_ = action.start(run_);
        // An easing that overshoots can send the time back. Ended steps are not reopened, so the
        // present step then waits at its beginning.
        const double own = std::max(0.0, elapsed - startedAt_);
        const bool ended = own >= action.duration() - timeTolerance;
        // The last call gets the exact duration, whether the frame fell a hair short or went past
        // it.
        player_(ended ? action.duration() : own);
        if (ended) {
            player_ = nullptr;
            // Adding the planned duration, not the time reached, carries the rest over: with steps
            // of 0.1 s and 0.3 s, an elapsed time of 0.25 s ends the first and puts the second at
            // 0.15 s.
            startedAt_ += action.duration();
            ++ended_;
        }
        return ended;
    }

    std::size_t endedCount() const { return ended_; }

private:
    ActionRun& run_;
    Action::Player player_;
    double startedAt_ = 0;
    std::size_t ended_ = 0;
};

}  // namespace

// A negative duration counts as none. Copies of an action share one starter, which is const, so
// what belongs to a single run has to live in its player.
Action::Action(double duration, Starter starter)
    : duration_(std::max(0.0, duration)), starter_(std::make_shared<const Starter>(std::move(starter))) {}

Action tween(double seconds, std::function<void(double)> apply) {
    return change(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action moveTo(double seconds, Vec2 position) {
    return change(seconds, [position](Node& node) {
        return [&node, from = node.position(), position](double share) {
            node.setPosition(lerp(from, position, share));
        };
    });
}

Action moveBy(double seconds, Vec2 offset) {
    return change(seconds, [offset](Node& node) {
        // Measuring from the start, not adding up steps, lets an undisturbed move land exactly.
        return [&node, offset, from = node.position(), last = node.position()](double share) mutable {
            // Whatever else moved the node since the last call shifts the start. With an offset of
            // 40 from 0, a share of 0.25 gives 10; if the node is then found at 13, the start
            // becomes 3 and a share of 0.5 gives 23.
            from += node.position() - last;
            last = from + offset * share;
            node.setPosition(last);
        };
    });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double scaleX, double scaleY) {
    return scaling(seconds, [=](Vec2) { return Vec2(scaleX, scaleY); });
}

Action scaleBy(double seconds, double factor) {
    return scaling(seconds, [factor](Vec2 from) { return from * factor; });
}

Action rotateTo(double seconds, double degrees) {
    // The remainder lies between -180 and 180: from 350 to 10 degrees the difference of -340
    // becomes 20, so the node turns on to 370 and not back through the whole circle.
    return turning(seconds, [degrees](double from) { return std::remainder(degrees - from, 360); });
}

Action rotateBy(double seconds, double degrees) {
    return turning(seconds, [degrees](double) { return degrees; });
}

Action fadeTo(double seconds, int opacity) {
    return change(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](double share) {
            node.setOpacity(int(std::lround(from + (opacity - from) * share)));
        };
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return change(seconds, [color](Node& node) {
        return [&node, from = node.color(), color](double share) { node.setColor(lerp(from, color, share)); };
    });
}

Action delay(double seconds) {
    return tween(seconds, [](double) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeNode() {
    return instant([](Node& node) { node.removeSelf(); });
}

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps)
        duration += step.duration();

    return {duration, [steps = std::move(steps)](ActionRun& run) -> Action::Player {
                return [&steps, &run, playhead = Playhead(run)](double elapsed) mutable {
                    while (playhead.endedCount() < steps.size()) {
                        const Action& step = steps[playhead.endedCount()];
                        // A stopped run still passes through steps without duration and ends at
                        // the first that takes time: after removeNode() a call(fn) that follows
                        // directly runs, but one behind a delay(1) does not.
                        if (run.stopped && step.duration() > 0) return;
                        if (!playhead.play(step, elapsed)) return;
                    }
                };
            }};
}

Action together(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions)
        duration = std::max(duration, action.duration());

    return {duration, [duration, actions = std::move(actions)](ActionRun& run) -> Action::Player {
                std::vector<Action::Player> players;
                // All players start at once, so each notes the node's state before any of them has
                // changed it.
                for (const Action& action : actions)
                    players.push_back(action.start(run));

                return [duration, &actions, &run, players = std::move(players)](double elapsed) mutable {
                    for (std::size_t i = 0; i < players.size() && !run.stopped; ++i) {
                        if (!players[i]) continue;
                        // The longest are never cut short, so that an easing around them may overshoot.
                        const double own = actions[i].duration();
                        // With actions of 0.2 s and 0.5 s, an elapsed time of 0.3 s gives the
                        // first its final 0.2 and drops its player, while the second gets 0.3.
                        const bool ended = own < duration && elapsed >= own - timeTolerance;
                        players[i](ended ? own : elapsed);
                        if (ended) players[i] = nullptr;
                    }
                };
            }};
}

Action repeat(Action action, int times) {
    // Zero or fewer times gives an empty sequence, which ends at once. Each round starts the
    // action afresh, so a repeated moveBy goes on from where the last one ended.
    return sequence(std::vector<Action>(std::size_t(std::max(0, times)), action));
}

Action forever(Action action) {
    return {
        std::numeric_limits<double>::infinity(), [action](ActionRun& run) -> Action::Player {
            // Several rounds can fit in one frame: an action of 0.2 s at an elapsed time of 0.5 s
            // ends twice and stands at 0.1 s in its third round.
            return [&action, &run, playhead = Playhead(run)](double elapsed) mutable {
                // An action that takes no time runs once a frame.
                while (playhead.play(action, elapsed) && !run.stopped && action.duration() > timeTolerance) {
                }
            };
        }};
}

Action ease(Action action, Easing curve) {
    return {action.duration(), [action, curve = std::move(curve)](ActionRun& run) -> Action::Player {
                return [&curve, duration = action.duration(), player = action.start(run)](double elapsed) {
                    // From the end on, the curve is left out and the player gets the exact
                    // duration. An action without duration always takes this branch, so nothing is
                    // divided by zero.
                    player(elapsed < duration ? curve(elapsed / duration) * duration : duration);
                };
            }};
}

Action easeIn(Action action) {
    return ease(std::move(action), [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); });
}

Action easeOut(Action action) {
    return ease(std::move(action), [](double t) { return std::sin(t * std::numbers::pi / 2); });
}

Action easeInOut(Action action) {
    return ease(std::move(action), [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; });
}

Action easeBackOut(Action action) {
    return ease(std::move(action), [](double t) {
        constexpr double tenPercentOvershoot = 1.70158;
        const double left = t - 1;
        // Gives 0 at t = 0 and 1 at t = 1, but is already past the goal halfway: at t = 0.5, left
        // is -0.5 and the result about 1.088.
        return 1 + left * left * ((tenPercentOvershoot + 1) * left + tenPercentOvershoot);
    });
}

}  // namespace lantern

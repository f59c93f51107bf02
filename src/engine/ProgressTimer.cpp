/*
 * Shows the part of a sprite's picture that a percentage gives, clipped to a bar or cut as a fan
 * from the centre. The setters store the state that `drawPicture` reads, and ask for a redraw.
 * `progressTo` moves the percentage through the same setter, so its values are clamped too.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Canvas.h"

namespace lantern {
namespace {

/// The polygon from the box's centre that a clock's hand sweeps in a share of its round.
std::vector<Vec2> clockFace(Size box, double share) {
    // Dividing by twice the longer component brings it to a half, which puts the point on the
    // box's edge whatever the angle.
    const auto onEdge = [box](double degrees) {
        const Vec2 hand = Transform::placing({}, {1, 1}, degrees).yAxis;
        return box.at(anchor::center + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y))));
    };
    const double swept = 360 * share;
    std::vector<Vec2> polygon{box.center(), onEdge(0)};
    // Each corner passed needs its own point, or the fan would cut it off: a share of 0.5 adds 45
    // and 135 before ending at 180.
    for (int corner = 45; corner < swept; corner += 90)
        polygon.push_back(onEdge(corner));
    polygon.push_back(onEdge(swept));
    return polygon;
}

}  // namespace

void ProgressTimer::setSweep(Sweep sweep) {
    sweep_ = sweep;
    redraw();
}

void ProgressTimer::setPercentage(double percentage) {
    // NaN fails the comparison and becomes 0.
    const double clamped = percentage > 0 ? std::min(percentage, 100.0) : 0;
    if (std::exchange(percentage_, clamped) != clamped) redraw();
}

void ProgressTimer::drawPicture(Canvas& canvas) const {
    const double share = percentage_ / 100;
    if (share == 0) return;
    if (sweep_ == Sweep::Clockwise)
        return canvas.drawFrameFan(frame(), Rect(size()), clockFace(size(), share));

    const bool sideways = sweep_ == Sweep::Rightward || sweep_ == Sweep::Leftward;
    Rect shown(Size(size().width * (sideways ? share : 1), size().height * (sideways ? 1 : share)));
    // At 25 percent of a width of 200, the shown 50 start at 150.
    if (sweep_ == Sweep::Leftward) shown.x = size().width - shown.width;
    if (sweep_ == Sweep::Downward) shown.y = size().height - shown.height;
    canvas.clipToRect(shown, [&] { Sprite::drawPicture(canvas); });
}

Action progressTo(double seconds, double percentage) {
    return {seconds, [=](ActionRun& run) -> Action::Player {
                auto& timer = dynamic_cast<ProgressTimer&>(run.node);
                // The start value is read from the timer here, not when the action is made.
                return [=, &timer, from = timer.percentage()](double elapsed) {
                    timer.setPercentage(std::lerp(from, percentage, seconds > 0 ? elapsed / seconds : 1));
                };
            }};
}

}  // namespace lantern

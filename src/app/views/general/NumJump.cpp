#include "app/views/general/NumJump.h"

#include <algorithm>

#include "app/util/rules/formats.h"

namespace lantern {

namespace {

constexpr int lastPoint = 9;
constexpr double curveSeconds = 0.9;

/// A point of the easing curve: x is the share of the time, y the share of the change.
Vec2 curvePoint(int point) {
    constexpr Vec2 first{0.25, 0.1};
    constexpr Vec2 second{0.25, 1};
    constexpr Vec2 end{1, 1};
    const double t = double(point) / lastPoint;
    const double rest = 1 - t;
    return first * (3 * rest * rest * t) + second * (3 * rest * t * t) + end * (t * t * t);
}

Amount valueAt(int point, Amount from, Amount to) {
    if (point == lastPoint) return to;
    return floorToAmount(double(from) + (double(to) - double(from)) * curvePoint(point).y + 0.5);
}

}  // namespace

NumJump::NumJump(Amount value) : BitmapLabel("", "power_fnt.fnt") {
    showValue(value);
}

NumJump& NumJump::addTo(Node& box, Vec2 side, double scale, Amount value) {
    auto& number = box.add<NumJump>();
    number.align(side, box.size().at(side));
    number.room_ = box.size().width;
    number.fullScale_ = scale;
    number.showValue(value);
    return number;
}

void NumJump::refresh(Amount value) {
    for (Ticket& step : steps_)
        step.cancel();
    steps_.clear();
    if (value == shown_) return;

    // Each value shows at the time of the point before it, so the count answers at once.
    const Amount from = shown_;
    showValue(valueAt(1, from, value));
    for (int point = 2; point <= lastPoint; ++point) {
        const double seconds = curvePoint(point - 1).x * curveSeconds;
        steps_.push_back(after(seconds, [this, next = valueAt(point, from, value)] { showValue(next); }));
    }
}

void NumJump::showValue(Amount value) {
    shown_ = value;
    setText(convertkDecimalStyle(value));
    if (room_) setScale(std::min(fullScale_, *room_ / size().width));
}

}  // namespace lantern

/*
 * Turns targets into touches and wheel turns on the engine's input. A gesture at a target first
 * waits until the target can be reached and lies still, then refuses to go on if something covers
 * it; the gestures at a bare point skip both. Each completed gesture ends with the same short
 * wait, so the caller's next look at the screen comes after the game has had time to react.
 * Scrolling repeats these gestures, surveying anew after each.
 */
#include "tools/driver/Hand.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "framework/ui/UIScrollViewExForMap.h"
#include "tools/driver/Session.h"
#include "tools/driver/Words.h"

namespace lantern::driver {
namespace {

constexpr double effectSeconds = 0.4;
// Also how long `panTo` waits for its target to appear in the map's tree.
constexpr double patienceForCover = 2;
constexpr double patienceForMotion = 1;
constexpr double dragStep = 40;
constexpr int leastDragSteps = 3;
// For each direction; at half a wheel step apiece that makes at most 250 wheel steps.
constexpr int mostScrollSteps = 500;
constexpr double longestPan = 250;
/// A shorter drag could be taken for a tap.
constexpr double shortestPan = 40;

/// Changes whenever something inside the list has moved.
std::string contentsOf(const Target& list, const Survey& survey) {
    // Nodes with running actions are left out, or an animation would pass for scrolling and the
    // list's end would never be noticed. Positions are rounded to whole points.
    std::string contents;
    const auto found = list.find(survey);
    for (const Sighting& sighting : survey.sightings())
        if (found && found->node->contains(*sighting.node) && !sighting.node->hasActions())
            contents +=
                fmt::format("{:.0f},{:.0f} ", sighting.node->toScreen({}).x, sighting.node->toScreen({}).y);
    return contents;
}

/// A target larger than the list can never show whole.
bool showsWell(const std::optional<Sighting>& target) {
    // In a list 600 high, a row of 100 must show at least 99, but one of 500 only 239, from 600 *
    // 0.4 - 1. The one point allows for rounding.
    if (!target) return false;
    const Rect shown = target->shownBox();
    return shown.width >= std::min(target->box.width, target->clip.width * 0.4) - 1 &&
           shown.height >= std::min(target->box.height, target->clip.height * 0.4) - 1;
}

/// The way from the nearest node of that name, on the screen or off it, to a point.
std::optional<Vec2> shortestWay(const Node& root, const std::string& name, Vec2 point) {
    // Hidden branches are skipped whole. The result is the offset by which to drag the node's
    // centre onto `point`.
    if (!root.isVisible()) return std::nullopt;
    if (root.name() == name) return point - root.toScreen(root.size().center());
    std::optional<Vec2> shortest;
    for (const NodePtr& child : root.children())
        if (const auto way = shortestWay(*child, name, point);
            way && (!shortest || way->length() < shortest->length()))
            shortest = way;
    return shortest;
}

}  // namespace

/// A player waits a moment for a window to slide in and come to rest, and so does this.
Vec2 Hand::aimAt(const Target& target) {
    if (target.point()) {
        if (!Rect(screenSize()).containsPoint(*target.point()))
            throw Failure(target.word() + " is off the screen");
        return *target.point();
    }

    // A covered target still yields the centre of its visible part, so that `press` can name what
    // covers it; the point stays empty only if the target is not found.
    std::optional<Vec2> point;
    const auto look = [&] {
        const Survey survey = session_.survey();
        const auto found = target.find(survey);
        point = found ? survey.reachablePoint(*found) : std::nullopt;
        const bool reachable = point.has_value();
        if (found && !point) point = found->shownBox().center();
        return reachable;
    };
    session_.waitFor(look, patienceForCover);

    std::optional<Vec2> before;
    // Ends when two looks in a row give the same point, as the third does in 10, 12, 12, or at
    // once if the target can no longer be reached. If it never rests, the latest point has to do.
    session_.waitFor([&] { return !look() || std::exchange(before, point) == point; }, patienceForMotion);
    if (!point) throw Failure(target.word() + " is not visible");
    return *point;
}

/// Who really took the touch decides whether the target is covered: a mask may let a finger through its hole.
Vec2 Hand::press(const Target& target) {
    const Vec2 point = aimAt(target);
    // Surveyed again because frames may have passed while aiming.
    const Survey survey = session_.survey();
    const auto sighting = target.point() ? std::nullopt : target.find(survey);

    engine().input().touchDown(point);
    const auto takers = engine().input().claimants();
    if (sighting && !takers.empty() && survey.blocks(*takers.back(), *sighting)) {
        // Without this the finger would stay down after the failure.
        engine().input().cancelTouches();
        throw Failure(fmt::format("{} is covered by {}", target.word(), describe(*takers.back())));
    }
    return point;
}

void Hand::tap(const Target& target) {
    lift(press(target));
}

void Hand::drag(const Target& target, Vec2 offset) {
    slide(press(target), offset);
}

// A wheel turn has no touch whose taker could be asked, so the survey tells what lies over the
// point.
void Hand::wheel(const Target& target, double steps) {
    const Vec2 point = aimAt(target);
    const Survey survey = session_.survey();
    if (const Node* cover = target.point() ? nullptr : survey.coverOf(*target.find(survey), point))
        throw Failure(fmt::format("{} is covered by {}", target.word(), describe(*cover)));
    wheelAt(point, steps);
}

void Hand::scrollTo(const Target& list, const Target& target) {
    aimAt(list);
    const auto sighting = list.find(session_.survey());
    if (sighting && dynamic_cast<const UIScrollViewExForMap*>(sighting->node)) return panTo(list, target);

    // Goes one way until the contents stop moving, then back the other way past the start, since
    // the target may lie on either side.
    for (const double direction : {-1, 1}) {
        std::string before;
        for (int step = 0; step < mostScrollSteps; ++step) {
            const Survey survey = session_.survey();
            if (showsWell(target.find(survey))) return;
            const std::string contents = contentsOf(list, survey);
            // At step 0 there is nothing to compare with: an empty list would equal the empty
            // `before` and look like the end.
            if (step > 0 && contents == before) break;
            before = contents;
            wheel(list, direction / 2);
        }
    }
    throw Failure(fmt::format("{} is nowhere in {}", target.word(), list.word()));
}

void Hand::panTo(const Target& map, const Target& target) {
    // Held for the whole pan, as frames pass between the drags.
    const NodePtr view = shared(*map.find(session_.survey())->node);
    const auto wayToMiddle = [&] { return shortestWay(*view, target.word(), view->screenBox().center()); };
    if (!session_.waitFor([&] { return wayToMiddle().has_value(); }, patienceForCover))
        throw Failure(fmt::format("{} is nowhere in {}", target.word(), map.word()));

    // The map's edge may keep the target from coming any closer.
    double before = std::numeric_limits<double>::infinity();
    // A way of 600 shrinks to 350 and 100 by drags of 250, and a last drag of 100 closes it. A
    // drag that gains no more than a point ends the loop.
    for (auto way = wayToMiddle(); way && way->length() > shortestPan && way->length() < before - 1;
         way = wayToMiddle()) {
        before = way->length();
        drag(map, *way * std::min(1.0, longestPan / before));
    }
}

void Hand::tapAt(Vec2 point) {
    engine().input().touchDown(point);
    lift(point);
}

void Hand::dragFrom(Vec2 point, Vec2 offset) {
    engine().input().touchDown(point);
    slide(point, offset);
}

void Hand::wheelAt(Vec2 point, double steps) {
    engine().input().wheel(point, steps);
    awaitEffect();
}

void Hand::lift(Vec2 point) {
    engine().input().touchUp(point);
    awaitEffect();
}

/// The last step is a single point long, so that a list stops where the finger does and does not glide on.
void Hand::slide(Vec2 from, Vec2 offset) {
    const double length = offset.length();
    // A drag of 100 moves to 33, 66 and 99 in three steps and is released at 100. An offset of a
    // point or less is used whole, which also avoids dividing by zero.
    const Vec2 almost = length > 1 ? offset * ((length - 1) / length) : offset;
    const int steps = std::max(leastDragSteps, int(std::ceil(length / dragStep)));
    for (int step = 1; step <= steps; ++step) {
        session_.playFrame();
        engine().input().touchMove(from + almost * (double(step) / steps));
    }
    session_.playFrame();
    lift(from + offset);
}

void Hand::awaitEffect() {
    session_.wait(effectSeconds);
}

}  // namespace lantern::driver

#include "app/views/city/CityCamera.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/constant/Language.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/util/view/deviceModel.h"
#include "app/util/view/effects.h"
#include "base/Runtime.h"

namespace lantern {
namespace {

constexpr double scaleBase = 1.02;
/// A pinch stops once it has passed these, so it may end one step beyond them.
constexpr double scaleMin = 0.5;
constexpr double scaleMax = 1.3;
/// The fingers must part or close by more than this in one move.
constexpr int maxDelDistance = 1;
constexpr Vec2 zoomPivot{320, 315};

constexpr Vec2 startPosition{0, -1100};
constexpr int startZoomSteps = 5;
/// A view higher than this begins with more of the town below the castle, not more of the mountains above it.
constexpr double designViewHeight = 675;

/// As fractions of the view: left of the middle, beside the drum of new buildings, which lies at the right;
/// in a game read from the right the two change sides.
constexpr Vec2 focusPoint{0.25, 0.5};
constexpr Vec2 focusPointOnIPad{0.25, 1 / 2.6};
constexpr double moveSeconds = 0.3;
constexpr double focusSeconds = 0.2;
constexpr double focusBackSeconds = 0.1;

constexpr std::string_view savedX = "city_located_x";
constexpr std::string_view savedY = "city_located_y";
constexpr std::string_view savedScale = "city_located_scale";

}  // namespace

CityCamera::CityCamera(Size viewSize, NodePtr ground) : UIScrollViewExForMap(Rect(viewSize)) {
    setName("city");
    setTwiningEnabled(true);
    setBounceable(false);
    addScrollNode(std::move(ground));
    addPinchLayer();

    jumpTo({.position = startPosition + Vec2(0, viewSize.height - designViewHeight)});
    for (int step = 0; step < startZoomSteps; ++step)
        setMapScaleAndPosition(Zoom::Out);

    // A finger on the ground stops any glide.
    onScroll([this](const ScrollEvent&) { destination_.reset(); });
    using namespace ViewEventEnum;
    listen(gViewEvent(), [this](const event_navigation_controller_pop_to_root&) { focusOnBack(); });
    listen(gViewEvent(), [this](const event_enter_background&) { recordLocation(); });
}

void CityCamera::setLocation() {
    const Settings& settings = runtime().settings;
    const Pose start = pose();
    const Pose saved{
        settings.getNumber(savedScale, start.scale),
        {settings.getNumber(savedX, start.position.x), settings.getNumber(savedY, start.position.y)}};
    jumpTo(keptInside({std::clamp(saved.scale, scaleMin / scaleBase, scaleMax * scaleBase), saved.position}));
}

void CityCamera::mapMoveTo(Vec2 groundPoint) {
    const double scale = std::clamp(restingPose().scale, scaleMin, scaleMax);
    glideTo(keptInside(aimedAt(groundPoint, scale)), moveSeconds);
}

void CityCamera::focusOnPoint(Vec2 groundPoint) {
    beforeFocus_ = restingPose();
    // The edge of the ground under the drum may show, since the drum must not lie over the point; every
    // other edge stays out of the view.
    const Pose aimed = aimedAt(groundPoint, scaleMax);
    Pose focus = keptInside(aimed);
    if (drumOnTheLeft())
        focus.position.x =
            std::max(aimed.position.x, size().width - getInnerContainerSize().width * scaleMax);
    else
        focus.position.x = std::min(aimed.position.x, 0.0);
    glideTo(focus, focusSeconds);
}

void CityCamera::moveToOutside() {
    scrollToPercentBothDirection({60, 100}, 1.0);
}

void CityCamera::moveToInside() {
    scrollToPercentBothDirection({0, 50}, 0.8);
}

void CityCamera::onExit() {
    recordLocation();
}

void CityCamera::addPinchLayer() {
    Node& layer = add();
    layer.setSize(size());
    layer.setMultiTouchEnabled(true);
    layer.setSwallowsTouches(false);
    layer.setTouchHandler([this, &layer](const TouchEvent& event) {
        if (event.points.size() < 2) return true;
        // With a second finger down, the first neither pans nor taps.
        if (event.phase == TouchPhase::Added) layer.takeTouch();
        if (event.phase == TouchPhase::Moved) pinch(event.points[0], event.points[1]);
        return true;
    });
}

void CityCamera::pinch(const TouchPoint& first, const TouchPoint& second) {
    const int spread =
        getPosDistance(first.position, second.position) - getPosDistance(first.previous, second.previous);
    if (spread > maxDelDistance && pose().scale < scaleMax) setMapScaleAndPosition(Zoom::In);
    if (spread < -maxDelDistance && pose().scale > scaleMin) setMapScaleAndPosition(Zoom::Out);
}

void CityCamera::setMapScaleAndPosition(Zoom zoom) {
    const double factor = zoom == Zoom::In ? scaleBase : 1 / scaleBase;
    const Pose now = pose();
    jumpTo(keptInside({now.scale * factor, zoomPivot - (zoomPivot - now.position) * factor}));
}

void CityCamera::focusOnBack() {
    if (const auto before = std::exchange(beforeFocus_, std::nullopt)) glideTo(*before, focusBackSeconds);
}

void CityCamera::recordLocation() const {
    const Pose resting = restingPose();
    Settings& settings = runtime().settings;
    settings.setNumber(savedX, resting.position.x);
    settings.setNumber(savedY, resting.position.y);
    settings.setNumber(savedScale, resting.scale);
}

CityCamera::Pose CityCamera::pose() const {
    return {getScrollNode().scale().x, getScrollNode().position()};
}

/// Where the camera stands once any focus and any glide are over.
CityCamera::Pose CityCamera::restingPose() const {
    return beforeFocus_.value_or(destination_.value_or(pose()));
}

CityCamera::Pose CityCamera::aimedAt(Vec2 groundPoint, double scale) const {
    Vec2 point = isIPad() ? focusPointOnIPad : focusPoint;
    if (drumOnTheLeft()) point.x = 1 - point.x;
    return {scale, size().at(point) - groundPoint * scale};
}

bool CityCamera::drumOnTheLeft() {
    return readsRightToLeft(gModuleMgr().services().language);
}

CityCamera::Pose CityCamera::keptInside(Pose pose) const {
    const Size ground = getInnerContainerSize() * pose.scale;
    pose.position.x = std::max(std::min(pose.position.x, 0.0), size().width - ground.width);
    pose.position.y = std::max(std::min(pose.position.y, 0.0), size().height - ground.height);
    return pose;
}

void CityCamera::jumpTo(const Pose& pose) {
    Node& ground = getScrollNode();
    destination_.reset();
    ground.stopAllActions();
    ground.setScale(pose.scale);
    ground.setPosition(pose.position);
}

void CityCamera::glideTo(const Pose& pose, double seconds) {
    Node& ground = getScrollNode();
    destination_ = pose;
    ground.stopAllActions();
    ground.runAction(sequence(together(scaleTo(seconds, pose.scale), moveTo(seconds, pose.position)),
                              call([this] { destination_.reset(); })));
}

}  // namespace lantern

/*
 * Moves one content node behind a fixed window in answer to touches, the wheel and direct calls.
 * Touches reach `onTouch_` through `touchNode_`, while `watchTouch` looks on when a content node
 * holds the touch and may take it over. Steps made at once go through `shiftContent`; glides,
 * spring-backs and timed scrolls run as actions on `scrollNode_`. After a drag `scrollAuto` tries
 * the glide, and `elasticScroll` then brings the content back within its limits.
 */
#include "framework/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "framework/ui/ScrollBar.h"

namespace lantern {
namespace {

using Type = ScrollEvent::Type;

constexpr double dragThreshold = 5;
/// Longer than the drag threshold, so that an unsteady finger can still press a button in a list.
constexpr double takeOverThreshold = 10;
// Compared with the step of the last move event, not with a speed per second.
constexpr double minGlideSpeed = 10;
constexpr double glideSteps = 6;
constexpr double glideSeconds = 0.3;
constexpr double springSeconds = 0.3;
constexpr double wheelStep = 90;
constexpr double wheelOvershoot = 24;
/// Eased moves leave the content a rounding error off its limit.
constexpr double tolerance = 1e-6;

Vec2 clampAxes(Vec2 step, double limit) {
    return {std::clamp(step.x, -limit, limit), std::clamp(step.y, -limit, limit)};
}

bool isWithin(Vec2 step, double limit) {
    return std::abs(step.x) < limit && std::abs(step.y) < limit;
}

/// `lowGap` and `highGap` lead from the content's two edges to the window's on one axis.
double stepUpToEdge(double step, double lowGap, double highGap) {
    // With the window at 0 to 100 and content from -50 to 150 the gaps are 50 and -50, so a step
    // of 80 becomes 50. Including 0 in the range keeps the bounds in order for `clamp`, and lets
    // content that is already past an edge move only back.
    return std::clamp(step, std::min(highGap, 0.0), std::max(lowGap, 0.0));
}

/// Content that is shorter than the window goes to `restingGap`.
double gapToClose(double lowGap, double highGap, double restingGap) {
    // The high gap is the larger one just when the content is shorter than the window, so `clamp`
    // gets its bounds in order. Content from 10 to 210 in a window from 0 to 100 has gaps -10 and
    // -110 and must move by -10.
    const double gap = highGap > lowGap ? restingGap : std::clamp(0.0, highGap, lowGap);
    return std::abs(gap) < tolerance ? 0 : gap;
}

Type springBackEvent(Vec2 correction) {
    // The vertical axis wins when both are off. An upward correction means that the content's top
    // had been pulled below the window's.
    if (correction.y == 0) return Type::ScrollToSideEnd;
    return correction.y > 0 ? Type::ScrollToTopEnd : Type::ScrollToBottomEnd;
}

void cover(Node& node, const Rect& rect) {
    node.setSize(rect.size());
    node.align(anchor::bottomLeft, rect.origin());
}

}  // namespace

UIScrollView::UIScrollView(const Rect& viewRect, Direction direction)
    : touchNode_(addChild(make(), TOUCH_ZORDER)), scrollNode_(&add()), direction_(direction) {
    touchNode_.setTouchHandler([this](const TouchEvent& event) { return onTouch_(event); });
    // Sees touches that began on a node of the content, which `touchNode_` does not get.
    setTouchCapture([this](const TouchEvent& event) { return watchTouch(event); });
    setWheelHandler([this](const WheelEvent& event) { return roll(event); });
    UIScrollView::setViewRect(viewRect);
}

void UIScrollView::setViewRect(const Rect& rect) {
    viewRect_ = rect;
    // Called on `Node`, because this class's own `setSize` leads back here and would never end.
    Node::setSize(rect.size());
    setClipRect(rect);
    cover(touchNode_, rect);
    for (Node* background : backgrounds_)
        cover(*background, rect);
}

Rect UIScrollView::getViewRectInWorldSpace() const {
    return transformToScreen().apply(viewRect_);
}

void UIScrollView::addScrollNode(NodePtr node) {
    scrollNode_->removeSelf();
    // A reference taken from `getScrollNode` earlier must be fetched again after this.
    scrollNode_ = &addChild(std::move(node));
    if (viewRect_.empty()) setViewRect(scrollNode_->boundingBox());
}

Rect UIScrollView::getScrollNodeRect() const {
    return scrollNode_->boundingBox();
}

void UIScrollView::setInnerContainerSize(Size size) {
    scrollNode_->setSize(size);
    resetPosition();
}

void UIScrollView::fill(const std::vector<NodePtr>& nodes, const Grid& grid) {
    // An empty list leaves the present content in place.
    if (nodes.empty()) return;
    const bool vertical = direction_ == DIRECTION_VERTICAL;
    const Size item = grid.itemSize;
    const double room = vertical ? viewRect_.width : viewRect_.height;
    const double laneWidth = vertical ? item.width : item.height;
    // A view 320 wide takes 6 lanes of 50, and the even gap is 20 / 7. Items without a width get
    // one lane instead of a division by zero.
    const int lanes = std::max(1, grid.lanes.value_or(laneWidth > 0 ? int(room / laneWidth) : 1));
    const double evenGap = std::max(0.0, (room - lanes * laneWidth) / (lanes + 1));
    const Vec2 gap = grid.gap.value_or(Vec2(evenGap, evenGap));
    const Vec2 pitch = Vec2(item.width, item.height) + gap;
    // Rounds up: 7 items in 6 lanes need 2 lines.
    const int lines = (int(nodes.size()) + lanes - 1) / lanes;

    // Never smaller than the window. Rows hang from the top of this extent, so a short grid still
    // starts at the window's top.
    Size extent = viewRect_.size();
    if (vertical) extent.height = std::max(extent.height, pitch.y * lines + gap.y);
    if (!vertical) extent.width = std::max(extent.width, pitch.x * lines + gap.x);

    addScrollNode(make());
    // `resetPosition` moves vertical views only, so this is what places a horizontal grid.
    scrollNode_->setPosition(viewRect_.origin());
    for (int index = 0; const NodePtr& node : nodes) {
        const int column = vertical ? index % lanes : index / lanes;
        const int row = vertical ? index / lanes : index % lanes;
        const Vec2 corner(gap.x + column * pitch.x, extent.height - (row + 1) * pitch.y);
        // Turns the cell's lower left corner into a position for whatever anchor point the node
        // has.
        scrollNode_->addChild(node).setPosition(corner + node->size().at(node->anchorPoint()));
        ++index;
    }
    setInnerContainerSize(extent);
}

void UIScrollView::addBackground(NodePtr background) {
    backgrounds_.push_back(&addChild(std::move(background), BG_ZORDER));
    cover(*backgrounds_.back(), viewRect_);
}

void UIScrollView::setScrollBars(const std::string& vertical, const std::string& horizontal) {
    for (ScrollBar* bar : bars_)
        bar->removeSelf();
    bars_.clear();
    if (!vertical.empty()) bars_.push_back(&add<ScrollBar>(vertical, ScrollBar::Axis::Vertical));
    if (!horizontal.empty()) bars_.push_back(&add<ScrollBar>(horizontal, ScrollBar::Axis::Horizontal));
}

void UIScrollView::setTouchEnabled(bool enabled) {
    // The switch sits on the present content node, so set it after `addScrollNode` or `fill`.
    scrollNode_->setTouchCapture([enabled](const TouchEvent&) { return enabled; });
}

void UIScrollView::scrollTo(Vec2 position, std::optional<double> seconds) {
    if (seconds) {
        // Unlike the direct step below, a timed move does not run `contentMoved`.
        scrollNode_->runAction(moveTo(*seconds, position));
    } else {
        shiftContent(position - scrollNode_->position());
    }
}

void UIScrollView::scrollToPercentBothDirection(Vec2 percent, std::optional<double> seconds) {
    const double width = scrollNode_->size().width - viewRect_.width;
    const double height = scrollNode_->size().height - viewRect_.height;
    // For a window at the origin, 100 high, and content 300 high, 0 percent gives y = -200, which
    // shows the top, and 100 percent gives 0.
    scrollTo({-percent.x * width / 100, -height + percent.y * height / 100}, seconds);
}

void UIScrollView::scrollBy(Vec2 step, std::optional<double> seconds) {
    // The limit is taken once, before a timed move starts, from where the content stands then.
    if (!seconds) return shiftContent(allowedStep(step));
    scrollNode_->runAction(moveBy(*seconds, allowedStep(step)));
}

void UIScrollView::resetPosition() {
    if (direction_ == DIRECTION_VERTICAL) shiftContent({0, viewRect_.top() - getScrollNodeRect().top()});
}

void UIScrollView::jumpToBottom() {
    if (direction_ != DIRECTION_VERTICAL) return;
    const Rect content = getScrollNodeRect();
    scrollNode_->stopAllActions();
    // The larger step wins: it lines up the bottoms of long content, but the tops when the content
    // is shorter than the window.
    shiftContent({0, std::max(viewRect_.y - content.y, viewRect_.top() - content.top())});
}

void UIScrollView::scrollAuto() {
    if (!startGlide()) elasticScroll();
}

void UIScrollView::elasticScroll() {
    // The finger holds the content; its release springs back.
    if (dragging_) return;
    // A glide ends here without having run this hook, and the hook may change the extent that
    // `correction` reads.
    contentMoved();
    // Two spring-backs at once would add up their moves and overshoot.
    scrollNode_->stopAction(springBack_);
    const Vec2 move = correction();
    if (move == Vec2()) {
        notify({Type::ScrollMoveEnd});
        return;
    }
    // `move` is kept by value, since on arrival the correction is zero and no longer tells the
    // side.
    const auto arrive = [this, move] {
        notify({springBackEvent(move)});
        notify({Type::ScrollMoveEnd});
    };
    springBack_ = scrollNode_->runAction(sequence(easeBackOut(moveBy(springSeconds, move)), call(arrive)));
}

bool UIScrollView::isItemInViewRect(const Node& item) const {
    return item.getCascadeBoundingBox().intersects(getViewRectInWorldSpace());
}

bool UIScrollView::isTouchInViewRect(Vec2 screenPoint) const {
    return viewRect_.containsPoint(fromScreen(screenPoint));
}

bool UIScrollView::isTouchInScrollNode(Vec2 screenPoint) const {
    return getScrollNodeRect().containsPoint(fromScreen(screenPoint));
}

bool UIScrollView::isSideShow() const {
    // Grown by the tolerance, so that a rounding error does not count as a gap. Content shorter
    // than the window always does.
    const Rect content = getScrollNodeRect().inset(-tolerance);
    return content.x > viewRect_.x || content.y > viewRect_.y || content.right() < viewRect_.right() ||
           content.top() < viewRect_.top();
}

bool UIScrollView::onTouch_(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) return beginTouch(event.position);
    // A touch that was refused at its beginning is ignored to its end.
    if (!pressed_) return false;
    if (event.phase == TouchPhase::Moved) moveTouch(event);
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) endTouch(event);
    return true;
}

void UIScrollView::notify(const ScrollEvent& event) {
    // A copy, since the listener may replace itself.
    if (const ScrollListener listener = listener_) listener(event);
}

void UIScrollView::yieldToContent() {
    // This gives up only the taking over of touches from content nodes. A touch that lands on
    // `touchNode_` itself still drags.
    takesDrags_ = false;
    setWheelHandler(nullptr);
}

Vec2 UIScrollView::correction() const {
    const Rect content = getScrollNodeRect();
    const Vec2 low = viewRect_.origin() - content.origin();
    const Vec2 high(viewRect_.right() - content.right(), viewRect_.top() - content.top());
    // Short content rests at the left and at the top, hence the low gap for x and the high gap for
    // y.
    return {gapToClose(low.x, high.x, low.x), gapToClose(low.y, high.y, high.y)};
}

bool UIScrollView::beginTouch(Vec2 point) {
    if (!isTouchInViewRect(point)) {
        logInfo("UIScrollView - touch didn't in viewRect");
        return false;
    }
    if (touchOnContent_ && !isTouchInScrollNode(point)) {
        logInfo("UIScrollView:onTouch_ cascadeBound not contain");
        return false;
    }
    pressed_ = true;
    dragging_ = false;
    speed_ = {};
    touchDownPoint_ = point;
    scrollNode_->stopAllActions();
    notify({Type::Began, point});
    return true;
}

void UIScrollView::moveTouch(const TouchEvent& event) {
    if (isWithin(event.position - touchDownPoint_, dragThreshold)) return;
    dragging_ = true;
    // Both points are converted before they are subtracted, so the step is in the view's own
    // units. The glide later starts from this last step, after any cap.
    speed_ = alongAxis(fromScreen(event.position) - fromScreen(event.previous));
    if (maxSpeed_) speed_ = clampAxes(speed_, *maxSpeed_);
    scrollBy(speed_);
    for (ScrollBar* bar : bars_)
        bar->follow(viewRect_, getScrollNodeRect());
    notify({Type::Moved, event.position});
}

void UIScrollView::endTouch(const TouchEvent& event) {
    // Cleared before `scrollAuto`, because `elasticScroll` does nothing while a drag is on.
    const bool wasDrag = std::exchange(dragging_, false);
    const bool lifted = event.phase == TouchPhase::Ended;
    pressed_ = false;
    // No speed means no glide. A cancelled drag still springs back and sends `Ended`, whereas a
    // cancelled tap sends no `Clicked`.
    if (!lifted) speed_ = {};
    if (wasDrag) {
        scrollAuto();
        for (ScrollBar* bar : bars_)
            bar->fadeAway();
        notify({Type::Ended, event.position});
        return;
    }
    if (lifted) notify({Type::Clicked, event.position});
    tapEnded();
}

bool UIScrollView::watchTouch(const TouchEvent& event) {
    // Each path returns true, so watching alone never withholds the touch from the content.
    if (event.phase != TouchPhase::Moved || engine().input().isTouchTaken()) return true;
    const Vec2 travel = event.position - event.start;
    if (!wantsDrag(travel) || innerViewWantsDrag(travel)) return true;
    // Begins at the touch's start, so the window test applies to where the finger came down and
    // the travel so far counts towards the drag threshold.
    if (pressed_ || beginTouch(event.start)) touchNode_.takeTouch();
    return true;
}

bool UIScrollView::wantsDrag(Vec2 travel) const {
    const Vec2 along = alongAxis(travel);
    // A vertical view refuses a travel of (12, 5), as 5 is less than both 10 and 12, and accepts
    // (4, 12). A view that scrolls both ways has nothing across and needs only the 10.
    return takesDrags_ && along.length() >= std::max(takeOverThreshold, (travel - along).length());
}

bool UIScrollView::innerViewWantsDrag(Vec2 travel) const {
    for (const NodePtr& claimant : engine().input().claimants()) {
        // Only nodes below this view are climbed from, so the loop is sure to end at `this`. Any
        // scroll view on the way that wants the drag goes first.
        if (!contains(*claimant)) continue;
        for (const Node* node = claimant.get(); node != this; node = node->parent()) {
            const auto* inner = dynamic_cast<const UIScrollView*>(node);
            if (inner && inner->wantsDrag(travel)) return true;
        }
    }
    return false;
}

bool UIScrollView::roll(const WheelEvent& event) {
    if (pressed_ || !isTouchInViewRect(event.position)) return false;
    const double distance = event.steps * wheelStep;
    scrollNode_->stopAllActions();
    // One positive step moves the content down by 90, towards its start. A view that scrolls both
    // ways rolls vertically.
    scrollBy(direction_ == DIRECTION_HORIZONTAL ? Vec2(distance, 0) : Vec2(0, -distance));

    // Going a little past the end makes the wheel send the same events as a pull does.
    const Vec2 beyond = correction();
    // Content that is 90 beyond its limit is moved back by 66, which leaves 24 for `elasticScroll`
    // to close.
    shiftContent(beyond - clampAxes(beyond, wheelOvershoot));
    notify({Type::Moved, event.position});
    elasticScroll();
    return true;
}

Vec2 UIScrollView::alongAxis(Vec2 step) const {
    return {direction_ == DIRECTION_VERTICAL ? 0 : step.x, direction_ == DIRECTION_HORIZONTAL ? 0 : step.y};
}

Vec2 UIScrollView::allowedStep(Vec2 step) const {
    if (bounces_) return step;
    const Rect content = getScrollNodeRect();
    return {stepUpToEdge(step.x, viewRect_.x - content.x, viewRect_.right() - content.right()),
            stepUpToEdge(step.y, viewRect_.y - content.y, viewRect_.top() - content.top())};
}

bool UIScrollView::startGlide() {
    // Content already past an edge skips the glide and springs back directly.
    if (!glides_ || isSideShow() || isWithin(speed_, minGlideSpeed)) return false;
    // A last step of 15 glides 90 further. With bouncing on this may pass the edge, and the call
    // at the end then corrects it.
    const Action glide = easeOut(moveBy(glideSeconds, allowedStep(speed_ * glideSteps)));
    scrollNode_->runAction(sequence(glide, call([this] { elasticScroll(); })));
    return true;
}

void UIScrollView::shiftContent(Vec2 step) {
    // The hook comes after the move, so overrides see the new position.
    scrollNode_->setPosition(scrollNode_->position() + step);
    contentMoved();
}

}  // namespace lantern

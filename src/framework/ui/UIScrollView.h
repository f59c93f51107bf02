#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ClipNode.h"

namespace lantern {

class ScrollBar;

struct ScrollEvent {
    enum class Type {
        Began,
        Moved,
        /// The finger lifted after a drag; any glide or spring-back has been started.
        Ended,
        /// The finger lifted without a drag.
        Clicked,
        /// The content has come to rest.
        ScrollMoveEnd,
        /// The content has sprung back from beyond its start, its end, or one side.
        ScrollToTopEnd,
        ScrollToBottomEnd,
        ScrollToSideEnd,
    };

    Type type = Type::Began;
    Vec2 point{};  ///< On the screen; for the first four types.
};

/// A window onto one content node that the player drags, or rolls with the wheel.
///
/// A drag may start on a button in the content: the button then loses the touch. A new touch stops every
/// action of the content node, and the events that would have closed a stopped spring-back are not sent.
class UIScrollView : public ClipNode {
public:
    enum Direction { DIRECTION_BOTH, DIRECTION_VERTICAL, DIRECTION_HORIZONTAL };
    using ScrollListener = std::function<void(const ScrollEvent&)>;

    static constexpr int BG_ZORDER = -100;
    static constexpr int TOUCH_ZORDER = -99;

    /// The grid of `fill`.
    struct Grid {
        Size itemSize{50, 50};
        /// Items across the direction of scrolling; as many as fit when not given.
        std::optional<int> lanes{};
        /// The room that the lanes leave is shared out evenly when not given.
        std::optional<Vec2> gap{};
    };

    UIScrollView() : UIScrollView(Rect()) {}
    explicit UIScrollView(const Rect& viewRect, Direction direction = DIRECTION_BOTH);

    /// The window, in the view's own space. `setSize` keeps its origin.
    virtual void setViewRect(const Rect& rect);
    const Rect& getViewRect() const { return viewRect_; }
    Rect getViewRectInWorldSpace() const;
    void setSize(Size size) override { setViewRect({viewRect_.origin(), size}); }

    /// Replaces the content, which at first is an empty node. A view with no window takes the node's box.
    void addScrollNode(NodePtr node);
    Node& getScrollNode() const { return *scrollNode_; }
    /// The extent of the content in the view's own space.
    virtual Rect getScrollNodeRect() const;
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return scrollNode_->size(); }
    /// Replaces the content with a grid of these nodes.
    void fill(const std::vector<NodePtr>& nodes, const Grid& grid);

    /// Puts a colour layer or a picture behind the content, over the whole window.
    void addBackground(NodePtr background);
    /// Nine-slice pictures for the bars that show during a drag. An empty name gives no bar.
    void setScrollBars(const std::string& vertical, const std::string& horizontal);

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    /// On at first. Without it a drag stops at the content's edges.
    void setBounceable(bool bounces) { bounces_ = bounces; }
    /// The glide after a flick. Off at first.
    void setTwiningEnabled(bool glides) { glides_ = glides; }
    void setMaxMoveSpeed(double pointsPerStep) { maxSpeed_ = pointsPerStep; }
    /// Whether a touch must begin on the content. Off at first.
    void setTouchType(bool touchOnContent) { touchOnContent_ = touchOnContent; }
    /// Switches the touches of what is inside; the view itself still scrolls.
    void setTouchEnabled(bool enabled);

    /// Replaces the one listener.
    void onScroll(ScrollListener listener) { listener_ = std::move(listener); }

    /// Places the content node, at once or in a linear move that sends no event.
    void scrollTo(Vec2 position, std::optional<double> seconds = {});
    /// (0, 0) shows the content's top left corner and (100, 100) its bottom right.
    void scrollToPercentBothDirection(Vec2 percent, std::optional<double> seconds = {});
    /// Moves the content by the step, at once or in a linear move, never past its edges unless it bounces.
    void scrollBy(Vec2 step, std::optional<double> seconds = {});
    /// These act on a vertical view only.
    void resetPosition();
    void jumpToTop() { resetPosition(); }
    void jumpToBottom();
    /// What follows a drag: the glide if there is one, then the spring-back.
    virtual void scrollAuto();
    /// Brings the content back within its limits.
    void elasticScroll();

    bool isItemInViewRect(const Node& item) const;
    bool isTouchInViewRect(Vec2 screenPoint) const;
    bool isTouchInScrollNode(Vec2 screenPoint) const;
    /// Whether an edge of the content lies inside the window.
    bool isSideShow() const;

    /// The area behind the content that takes the touches. An owner that gives it a handler of its own passes
    /// the events on to `onTouch_`.
    Node& touchNode() const { return touchNode_; }
    bool onTouch_(const TouchEvent& event);

protected:
    /// Tells the listener.
    virtual void notify(const ScrollEvent& event);
    /// Runs after the content was moved by hand, and before its extent decides a spring-back.
    virtual void contentMoved() {}
    /// Runs after a touch that moved nothing. It may have stopped a spring-back half way, which now goes on.
    virtual void tapEnded() { elasticScroll(); }
    /// Leaves drags and the wheel to the nodes of the content that want them.
    void yieldToContent();

    /// The move that would bring the content within its limits.
    Vec2 correction() const;

private:
    bool beginTouch(Vec2 point);
    void moveTouch(const TouchEvent& event);
    void endTouch(const TouchEvent& event);
    bool watchTouch(const TouchEvent& event);
    bool wantsDrag(Vec2 travel) const;
    bool innerViewWantsDrag(Vec2 travel) const;
    bool roll(const WheelEvent& event);

    Vec2 alongAxis(Vec2 step) const;
    Vec2 allowedStep(Vec2 step) const;
    bool startGlide();
    void shiftContent(Vec2 step);

    Node& touchNode_;
    Node* scrollNode_;
    std::vector<Node*> backgrounds_;
    std::vector<ScrollBar*> bars_;
    Rect viewRect_;
    Direction direction_;
    ScrollListener listener_;
    std::optional<double> maxSpeed_;
    ActionId springBack_{};
    Vec2 speed_;
    Vec2 touchDownPoint_;
    bool bounces_ = true;
    bool glides_ = false;
    bool touchOnContent_ = false;
    bool takesDrags_ = true;
    bool pressed_ = false;
    bool dragging_ = false;
};

}  // namespace lantern

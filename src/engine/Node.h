#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Subscriber.h"
#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/ScreenCover.h"
#include "engine/Touch.h"

namespace lantern {

class Canvas;
class Node;
struct BoundarySide;
using NodePtr = std::shared_ptr<Node>;

/// Makes a node and runs its `setUp`. Nodes are made in no other way.
template <std::derived_from<Node> T = Node, class... Args>
std::shared_ptr<T> make(Args&&... args);

enum class NodeEvent { Enter, EnterTransitionFinish, ExitTransitionStart, Exit, Cleanup };

/// Names one run of an action, to stop it by. The default names none.
enum class ActionId : std::uint64_t {};

/// An element of the scene: a box with a place in its parent, children, actions and input.
///
/// A node's own space has its origin at the bottom left of its box, y up; `position` is where its anchor
/// point lies in the parent's space. The parent owns it. Once removed it stays valid until the frame ends, so
/// a node may remove itself in any of its callbacks. Whatever may outlive it holds `weak(node)`.
///
/// Removing cleans up: actions stop, and listeners, timers and handlers end, in the whole subtree. To show a
/// node again later, `detach` it, or mark it with `retainNodeListeners`.
class Node : public Subscriber, public std::enable_shared_from_this<Node> {
public:
    /// Answers `Began` with whether the node wants the rest of that touch. Later answers are ignored.
    using TouchHandler = std::function<bool(const TouchEvent&)>;
    /// These answer whether they used the event; if not, it goes to the next node.
    using WheelHandler = std::function<bool(const WheelEvent&)>;
    using KeyHandler = std::function<bool(Key)>;

    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    /// Takes the child from any parent it has, without clean-up.
    template <std::derived_from<Node> T>
    T& addChild(std::shared_ptr<T> child) {
        attach(child);
        return *child;
    }
    template <std::derived_from<Node> T>
    T& addChild(std::shared_ptr<T> child, int zOrder) {
        child->setZOrder(zOrder);
        return addChild(std::move(child));
    }
    /// Makes a child: `auto& icon = add<Sprite>("gold.png");`.
    template <std::derived_from<Node> T = Node, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Removes the node from its parent and cleans it up.
    void removeSelf();
    void removeAllChildren();
    /// Removes the node without clean-up: its actions pause and its listeners stay.
    NodePtr detach();
    /// Cleans the subtree up where it is; for a node that was detached and will not return.
    void cleanup();

    Node* parent() const { return parent_; }
    /// From back to front. Copy the list to add or remove children while walking it.
    const std::vector<NodePtr>& children() const;
    /// Whether `other` is this node or lies below it.
    bool contains(const Node& other) const;
    /// Whether the node is in the scene being shown.
    bool isRunning() const { return running_; }

    /// Children with a negative order are drawn behind their parent; equal ones in the order they came.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// The shallowest descendant of that name, or null; also null when it is no `T`.
    template <std::derived_from<Node> T = Node>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(findByName(name));
    }
    Node* childByTag(int tag) const;

    // Geometry

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }

    /// As fractions of the size. Bottom left for a plain node, the centre for pictures and labels.
    Vec2 anchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchorPoint);
    /// `align(anchor::topLeft, {14, top})`.
    Node& align(Vec2 anchorPoint, Vec2 position);

    /// The box, before scaling.
    virtual Size size() const { return size_; }
    virtual void setSize(Size size);

    Vec2 scale() const { return scale_; }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    Transform transformToParent() const;
    Transform transformToScreen() const;
    Vec2 toScreen(Vec2 ownPoint) const;
    Vec2 fromScreen(Vec2 screenPoint) const;

    /// The node's box in its parent's space.
    Rect boundingBox() const;
    /// The node's box on the screen.
    Rect screenBox() const;
    /// The box on the screen around the node and its visible descendants.
    Rect getCascadeBoundingBox() const;
    /// Whether a screen point lies in the node's box, or with `cascade` in the box around its descendants
    /// too.
    bool hitTest(Vec2 screenPoint, bool cascade = false) const;

    // Looks

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Whether the node is running and it and all its ancestors are visible.
    bool isShown() const;

    /// From 0 to 255.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// Tints a picture, fills a colour layer, colours a label's letters. The alpha is ignored.
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color);

    /// Whether the children fade with the node. On by default, except for colour layers.
    void setCascadeOpacity(bool cascades);
    bool cascadesOpacity() const { return cascadesOpacity_; }
    /// Whether the node's colour tints its children. Off by default.
    void setCascadeColor(bool cascades);
    /// Lets what lies behind a veil that this node or a descendant paints go on moving, as the player is to
    /// watch it through the veil: the city that glides to what a guide's shade points at. Elsewhere what a
    /// dimmed backdrop covers waits for it to go.
    void setSeenThrough(bool seenThrough) { seenThrough_ = seenThrough; }

    /// The words that a player reads on this very node, if it is one that shows words.
    virtual std::optional<std::string> shownText() const { return std::nullopt; }
    /// Whether the children can be seen and touched at a point of this node's space.
    virtual bool showsChildrenAt(Vec2 /*ownPoint*/) const { return true; }
    /// The rectangle of this node's space outside which no child shows, if there is one.
    virtual std::optional<Rect> childLimit() const { return std::nullopt; }
    /// Whether the children are painted together on a layer of their own, and then laid down at once.
    virtual bool paintsChildrenApart() const { return false; }

    // Time. Unlike `after` and `every`, these pause while the node is not running, and always stop at
    // clean-up.

    ActionId runAction(Action action);
    void stopAction(ActionId id);
    void stopAllActions();
    bool hasActions() const;
    ActionId schedule(double interval, std::function<void()> callback);
    ActionId performWithDelay(double seconds, std::function<void()> callback);

    /// Calls back each frame with its length in seconds, in place of any earlier such callback.
    void scheduleUpdate(std::function<void(double dt)> update);
    void unscheduleUpdate();

    // Input

    /// A touch is offered to the enabled nodes under the finger, topmost first, until one swallows it.
    /// One that is enabled and has no handler takes every touch, and so shields what lies behind it.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    /// On by default.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    bool swallowsTouches() const { return swallowsTouches_; }
    /// Lets the node hear further fingers; the mouse wheel then reaches it as a pinch.
    void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool isMultiTouchEnabled() const { return multiTouch_; }
    /// Also switches touch on.
    void setTouchHandler(TouchHandler handler);

    /// Hears each step of a touch once, before any descendant does, whether or not that descendant swallows
    /// it. Answering false to `Began` or `Moved` keeps the step from the descendants; an end always reaches
    /// them.
    void setTouchCapture(TouchHandler filter);
    /// Makes this node the only one to hear the rest of the current touch. The others hear `Cancelled`.
    void takeTouch();

    /// Hears the wheel over the node's box or over a descendant that takes touches.
    void setWheelHandler(WheelHandler handler);
    /// Hears the phone's keys while the node is running, topmost node first.
    void setKeyHandler(KeyHandler handler);

    /// Whether a finger at this screen point is on the node: by default in the box around it and its
    /// descendants.
    virtual bool isTouchedAt(Vec2 screenPoint) const { return hitTest(screenPoint, true); }

    // Lifetime

    /// Hears the node events from outside, after the node's own hook.
    void onNodeEvent(std::function<void(NodeEvent)> listener);
    /// Lets the node and its present descendants keep listeners and handlers through clean-up, for pooling.
    void retainNodeListeners();
    /// Ends the listeners and handlers of the node and its descendants, retained or not.
    void freeNode();

protected:
    Timers& timers() const final;

    /// The second step of construction. Here virtual calls and `weak(*this)` work.
    virtual void setUp() {}

    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onExit() {}
    virtual void onCleanup() {}

    /// Calls the touch handler; a widget may override this instead of setting one.
    virtual bool onTouch(const TouchEvent& event);

    /// Draws the node itself, in its own space. It may be called seldom or never, so it changes no state.
    virtual void draw(Canvas& /*canvas*/) const {}
    /// Draws the node between its children; clipping nodes wrap this.
    virtual void drawWithChildren(Canvas& canvas) const;

    /// Lets `advance` be called each frame while the node runs; for nodes that move by themselves.
    void setSelfAnimating(bool animating);
    virtual void advance(double /*dt*/) {}
    /// Whether `advance` waits, as actions and updates do, while the node lies behind a veil or a screen's
    /// ground. One that only keeps its content up to date, such as a list that fills as it is scrolled, says
    /// no: its rows are seen through the veil and as soon as it goes.
    virtual bool advancesOnlyInSight() const { return true; }

    /// Tells the engine that what `draw` paints has changed, so that the next frame paints it again. The
    /// setters of the engine's nodes call these; a node that draws by itself calls them when its state
    /// changes. This one also repaints the children when there are any, since they move with the box.
    void redraw();
    /// The node and all its descendants are painted again.
    void redrawTree();

private:
    friend class Engine;
    friend class InputRouter;
    friend class StillLayers;
    template <std::derived_from<Node> T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);

    struct Behaviour;

    Behaviour& behaviour();
    void attach(const NodePtr& child);
    void leaveParent(bool cleansUp);
    Node* findByName(std::string_view name) const;
    Rect boundsWithChildren(const Transform& toScreen) const;
    void render(Canvas& canvas) const;

    void enter();
    void exit();
    void announce(NodeEvent event, void (Node::*hook)());
    void endListeners();

    /// One frame's drawing of this subtree in the canvas's pass; see `Engine::draw`.
    void paintTree(Canvas& canvas) const;
    void recordTree(Canvas& canvas) const;
    void measureTree(Canvas& canvas) const;
    void drawSelf(Canvas& canvas) const;
    bool isDrawn() const { return visible_ && !(opacity() == 0 && cascadesOpacity_); }
    /// Whether what this node paints hides the whole screen in this frame.
    bool hidesScreen() const;
    /// Whether it veils or hides the whole screen, so that the player cannot follow what moves beneath.
    bool veilsScreen() const;
    /// Whether the node and all its ancestors are shown, at full opacity.
    bool isShownOpaquely() const;
    /// Lets the engine know of the node once its solid rectangle is large enough to hide a change.
    void noteIfSolid() const;
    bool isPaintedBefore(const Node& other) const;
    /// Whether `node` is painted before `boundary`, or around it as an ancestor, rather than with it or
    /// after it.
    static bool comesBefore(const Node& node, const Node& boundary);
    /// Where the node lies against the boundary of the canvas's share, from where its parent lies.
    BoundarySide sideIn(const BoundarySide& parent, const std::vector<const Node*>& path) const;
    /// Whether what the node paints itself belongs to the canvas's share.
    bool isOwnPaintingShared(Canvas& canvas) const;
    void markChanged(std::uint8_t dirt);
    void recolor(Color color, bool reachesChildren);

    bool needsTicks() const;
    void requestTicks();
    /// Behind a veil only what keeps content up to date goes on.
    void tick(double dt, bool veiled);
    void playActions(double dt);

    Node* parent_ = nullptr;
    mutable std::vector<NodePtr> children_;  ///< Sorted on demand.
    std::unique_ptr<Behaviour> behaviour_;   ///< Most nodes have no action or handler and go without.
    std::string name_;
    Vec2 position_;
    Vec2 anchorPoint_;
    Vec2 scale_{1, 1};
    Size size_;
    double rotation_ = 0;
    int zOrder_ = 0;
    int tag_ = 0;
    std::uint32_t arrival_ = 0;
    std::uint64_t born_;  ///< The engine's count of frames when the node was made.
    std::uint32_t childArrivals_ = 0;
    Color color_;
    /// Where the node itself, and it with its descendants, last painted: in the display's pixels, within the
    /// clips of its ancestors.
    mutable Rect ownInk_;
    mutable Rect treeInk_;
    /// What changed since it was last painted: bits of `Dirt` in Node.cpp.
    mutable std::uint8_t dirt_;
    mutable ScreenCover coversScreen_ = ScreenCover::None;  ///< How its own painting covered the screen.
    mutable bool isCover_ = false;                          ///< Whether the engine knows it as one that may.
    /// Where its own painting last made the frame opaque, hiding all beneath: the largest rectangle of it, in
    /// the display's pixels, as the software renderer paints it.
    mutable Rect solidInk_;
    mutable bool isSolid_ = false;  ///< Whether the engine knows it as one that may hide a change.
    mutable bool childrenSorted_ = true;
    bool visible_ = true;
    bool running_ = false;
    bool leaving_ = false;
    bool cascadesOpacity_ = true;
    bool cascadesColor_ = false;
    bool seenThrough_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool multiTouch_ = false;
    bool retainsListeners_ = false;
    bool selfAnimating_ = false;
    bool ticking_ = false;
};

template <std::derived_from<Node> T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).setUp();
    return node;
}

/// Shared ownership of a node, with its type.
template <std::derived_from<Node> T>
std::shared_ptr<T> shared(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

template <std::derived_from<Node> T>
std::weak_ptr<T> weak(T& node) {
    return shared(node);
}

}  // namespace lantern

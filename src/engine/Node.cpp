/*
 * Keeps the scene tree, and with it the geometry, looks, actions, handlers and lifetime hooks of
 * each node. A change sets dirt bits on the node and a trail of marks up its ancestors, which the
 * measuring pass follows down to find what to damage. Recording notes the ink of each node, and
 * the repaint pass uses those notes to skip subtrees outside its region. Attaching to a running
 * parent enters a subtree; leaving exits it, and cleanup ends its callbacks. The engine's lists of
 * covers and solids hold plain pointers, so a node must take itself off them before it dies.
 */
#include "engine/Node.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/NodeBehaviour.h"

namespace lantern {
namespace {

/// The bits of `Node::dirt_`.
enum Dirt : std::uint8_t {
    ownChanged = 1,    ///< What the node itself paints.
    treeChanged = 2,   ///< Its place, or anything that its descendants take from it.
    changedBelow = 4,  ///< A descendant has changed.
};

}  // namespace

// A new node starts dirty, so the first measuring pass that reaches it records it whole.
Node::Node() : born_(engine().framesAdvanced_), dirt_(treeChanged) {
    ++engine().nodeCount_;
}

Node::~Node() {
    // A child may outlive its parent when somebody else shares it, and would otherwise point at a
    // dead node.
    for (const NodePtr& child : children_)
        child->parent_ = nullptr;
    if (isCover_) std::erase(engine().covers_, this);
    if (isSolid_) std::erase(engine().solids_, this);
    --engine().nodeCount_;
}

Timers& Node::timers() const {
    return engine().runtime().timers;
}

Node::Behaviour& Node::behaviour() {
    if (!behaviour_) behaviour_ = std::make_unique<Behaviour>();
    return *behaviour_;
}

// The tree

void Node::attach(const NodePtr& child) {
    // `contains` is also true of the node itself, so this refuses both a node as its own child and
    // an ancestor as a child, either of which would close a loop.
    if (!child || child->contains(*this))
        throw std::invalid_argument("'" + name_ + "' cannot take that child");
    child->detach();
    // `detach` does nothing while the child is already leaving, so a parent that is still set here
    // means that one of the child's own exit or cleanup hooks tried to add it again.
    if (child->parent_) throw std::logic_error("'" + child->name_ + "' was added while it is being removed");

    child->parent_ = this;
    // The count only grows, so among children of equal z-order the later one sorts, and paints, in
    // front.
    child->arrival_ = ++childArrivals_;
    child->markChanged(treeChanged);
    // Adding z 0 after z 5 breaks the order. Adding an equal or higher z does not, because the
    // newcomer also has the latest arrival.
    if (!children_.empty() && children_.back()->zOrder_ > child->zOrder_) childrenSorted_ = false;
    children_.push_back(child);
    if (running_) child->enter();
}

void Node::leaveParent(bool cleansUp) {
    if (!parent_ || leaving_) return;
    // The engine gets a share of the node first, so that erasing it from the parent below does not
    // drop the last one in the middle of this call.
    engine().removedNodes_.push_back(shared_from_this());

    // Whatever it covered shows again.
    engine().damage_.push_back(std::exchange(treeInk_, {}));
    ownInk_ = {};
    // While this is set, a hook that removes the node again returns at once. The parent stays set,
    // so the hooks can still reach it.
    leaving_ = true;
    exit();
    if (cleansUp) cleanup();
    leaving_ = false;

    // Read afresh, because a hook may have destroyed the parent, whose destructor clears this
    // pointer.
    if (Node* parent = std::exchange(parent_, nullptr))
        std::erase_if(parent->children_, [this](const NodePtr& child) { return child.get() == this; });
}

void Node::removeSelf() {
    leaveParent(true);
}

NodePtr Node::detach() {
    // Without the cleanup, actions and handlers survive, so the node can be attached elsewhere and
    // carry on.
    leaveParent(false);
    return shared_from_this();
}

void Node::removeAllChildren() {
    for (const NodePtr& child : std::vector(children()))
        if (child->parent_ == this) child->removeSelf();
}

const std::vector<NodePtr>& Node::children() const {
    // Sorting waits until somebody asks for the order, so a run of additions costs one sort.
    // Children with z 0, 5, 0 that arrived as 1, 2, 3 come out as 1, 3, 2.
    if (!std::exchange(childrenSorted_, true))
        std::ranges::sort(children_, {},
                          [](const NodePtr& child) { return std::tuple(child->zOrder_, child->arrival_); });
    return children_;
}

bool Node::contains(const Node& other) const {
    const Node* node = &other;
    while (node && node != this)
        node = node->parent_;
    return node != nullptr;
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder) return;
    if (parent_) parent_->childrenSorted_ = false;
    markChanged(treeChanged);
}

Node* Node::findByName(std::string_view name) const {
    // Searches level by level, so the match nearest to this node wins, and among siblings the one
    // furthest back. The node itself is not compared. The queue is walked by index because it
    // grows, and may move in memory, during the loop.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const NodePtr& child : queue[next]->children()) {
            if (child->name_ == name) return child.get();
            if (!child->children_.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children(), tag, &Node::tag_);
    // `children()` returns `children_` itself, so the two ends are of the same vector.
    return found == children_.end() ? nullptr : found->get();
}

// Geometry

void Node::setPosition(Vec2 position) {
    if (std::exchange(position_, position) != position) markChanged(treeChanged);
}

void Node::setAnchorPoint(Vec2 anchorPoint) {
    if (std::exchange(anchorPoint_, anchorPoint) != anchorPoint) markChanged(treeChanged);
}

void Node::setSize(Size size) {
    // A new size also shifts the origin through the anchor point, which moves the children;
    // `redraw` therefore marks the whole tree if there are any.
    if (std::exchange(size_, size) != size) redraw();
}

void Node::setScale(double scaleX, double scaleY) {
    const Vec2 scale(scaleX, scaleY);
    if (std::exchange(scale_, scale) != scale) markChanged(treeChanged);
}

void Node::setRotation(double degrees) {
    if (std::exchange(rotation_, degrees) != degrees) markChanged(treeChanged);
}

Node& Node::align(Vec2 anchorPoint, Vec2 position) {
    setAnchorPoint(anchorPoint);
    setPosition(position);
    return *this;
}

Transform Node::transformToParent() const {
    Transform transform = Transform::placing(position_, scale_, rotation_);
    // The offset goes through scale and rotation, so that the anchor point itself lands on the
    // position. A node of 100 by 50 at (200, 100) with anchor (0.5, 0.5), unscaled and unturned,
    // has its origin at (150, 75).
    if (anchorPoint_ != Vec2()) transform.origin = transform.apply(-size().at(anchorPoint_));
    return transform;
}

Transform Node::transformToScreen() const {
    return parent_ ? parent_->transformToScreen() * transformToParent() : transformToParent();
}

Vec2 Node::toScreen(Vec2 ownPoint) const {
    return transformToScreen().apply(ownPoint);
}

Vec2 Node::fromScreen(Vec2 screenPoint) const {
    return transformToScreen().inverse().apply(screenPoint);
}

Rect Node::boundingBox() const {
    return transformToParent().apply(Rect(size()));
}

Rect Node::screenBox() const {
    return transformToScreen().apply(Rect(size()));
}

Rect Node::getCascadeBoundingBox() const {
    return boundsWithChildren(transformToScreen());
}

Rect Node::boundsWithChildren(const Transform& toScreen) const {
    Rect bounds;
    for (const NodePtr& child : children_)
        if (child->visible_)
            bounds = bounds.united(child->boundsWithChildren(toScreen * child->transformToParent()));
    // The limit clips what the children add but not the node's own box, which is joined
    // afterwards.
    if (const auto limit = childLimit()) bounds = bounds.intersection(toScreen.apply(*limit));
    return bounds.united(toScreen.apply(Rect(size())));
}

bool Node::hitTest(Vec2 screenPoint, bool cascade) const {
    // The cascading test uses an upright box on the screen, so it is looser for a rotated node
    // than the test below, which takes the point into the node's own space.
    if (cascade) return getCascadeBoundingBox().containsPoint(screenPoint);
    const Transform toScreen = transformToScreen();
    // A scale of 0 has no inverse, so the determinant must be tested first; such a node is never
    // hit.
    return toScreen.determinant() != 0 && Rect(size()).containsPoint(toScreen.inverse().apply(screenPoint));
}

// Looks

void Node::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible) markChanged(treeChanged);
}

void Node::setOpacity(int opacity) {
    recolor(color_.withAlpha(opacity), cascadesOpacity_);
}

void Node::setColor(Color color) {
    // The alpha byte belongs to `setOpacity`, so the alpha of the given colour is ignored.
    recolor(color.withAlpha(color_.a), cascadesColor_);
}

void Node::recolor(Color color, bool reachesChildren) {
    // A change that the children inherit has to record them again too; otherwise the node's own
    // painting is enough.
    if (std::exchange(color_, color) != color) markChanged(reachesChildren ? treeChanged : ownChanged);
}

void Node::setCascadeOpacity(bool cascades) {
    if (std::exchange(cascadesOpacity_, cascades) != cascades) redrawTree();
}

void Node::setCascadeColor(bool cascades) {
    if (std::exchange(cascadesColor_, cascades) != cascades) redrawTree();
}

void Node::redraw() {
    markChanged(children_.empty() ? ownChanged : treeChanged);
}

void Node::redrawTree() {
    markChanged(treeChanged);
}

void Node::markChanged(std::uint8_t dirt) {
    dirt_ |= dirt;
    // A marked ancestor ends the walk, because whoever marked it went on upwards from there. A
    // hundred changed siblings thus climb to the root once, not a hundred times.
    for (Node* node = parent_; node && !(node->dirt_ & changedBelow); node = node->parent_)
        node->dirt_ |= changedBelow;
}

bool Node::isShown() const {
    // Opacity is not weighed: a fully transparent node still counts as shown.
    return running_ && visible_ && (!parent_ || parent_->isShown());
}

void Node::render(Canvas& canvas) const {
    switch (canvas.pass()) {
        case Canvas::Pass::Paint: return recordTree(canvas);
        case Canvas::Pass::Measure: return measureTree(canvas);
        case Canvas::Pass::Repaint: return paintTree(canvas);
    }
}

/// Paints what lies in the canvas's clip, from what was noted when the subtree was last recorded.
void Node::paintTree(Canvas& canvas) const {
    using Side = BoundarySide::Side;
    if (!isDrawn() || !treeInk_.intersects(canvas.region())) return;
    if (canvas.paintsAll()) {
        const Canvas::Scope scope(canvas);
        canvas.transform(transformToParent());
        return drawWithChildren(canvas);
    }

    // A copy, since the sides are narrowed for this subtree and must be put back for the siblings
    // that follow.
    const auto outer = canvas.stretchSides();
    const PaintingStretch& stretch = canvas.stretch();
    const std::pair sides{stretch.from ? sideIn(outer.first, *stretch.from) : outer.first,
                          stretch.until ? sideIn(outer.second, *stretch.until) : outer.second};
    // A subtree that lies wholly outside the stretch has nothing in it.
    if (sides.first.side == Side::Before || sides.second.side == Side::After) return;
    canvas.stretchSides() = sides;
    {
        const Canvas::Scope scope(canvas);
        canvas.transform(transformToParent());
        drawWithChildren(canvas);
    }
    canvas.stretchSides() = outer;
}

BoundarySide Node::sideIn(const BoundarySide& parent, const std::vector<const Node*>& path) const {
    using Side = BoundarySide::Side;
    // What lies wholly before or after the boundary takes its whole subtree along, so the
    // comparison need not be repeated further down.
    if (parent.side != Side::Around) return parent;
    // The scene lies around the boundary; its children are compared with the next node on the path.
    if (!parent_) return {path.size() == 1 ? Side::After : Side::Around, 0};
    // `Around` is given to nodes short of the path's end, so there is a next entry. For a path of
    // scene, A, B, a child of the scene is compared with A, and a child of A with B.
    const Node* onPath = path[parent.depth + 1];
    // The boundary itself counts as after, so a stretch includes the node that it starts from and
    // leaves out the one that it ends at.
    if (onPath == this) return {this == path.back() ? Side::After : Side::Around, parent.depth + 1};
    const auto place = [](const Node* node) { return std::tuple(node->zOrder_, node->arrival_); };
    return {place(this) < place(onPath) ? Side::Before : Side::After, 0};
}

bool Node::isOwnPaintingShared(Canvas& canvas) const {
    using Side = BoundarySide::Side;
    if (canvas.paintsAll()) return true;
    // Around a boundary, a node paints itself after its children behind it.
    const auto isBefore = [](const BoundarySide& side, const std::vector<const Node*>* path) {
        // If the next node on the path has z 0 or more, it is painted in front, so this node's own
        // painting comes before the boundary. With a negative z it comes after.
        return side.side == Side::Before ||
               (side.side == Side::Around && (*path)[side.depth + 1]->zOrder_ >= 0);
    };
    const auto& [from, until] = canvas.stretchSides();
    return !isBefore(from, canvas.stretch().from) && isBefore(until, canvas.stretch().until);
}

/// Paints the whole subtree, or goes through the motions without pixels, and notes where each node paints.
void Node::recordTree(Canvas& canvas) const {
    // Everything is cleared first, so a node that is not drawn ends with empty ink and later
    // repaints pass it by.
    dirt_ = 0;
    ownInk_ = {};
    treeInk_ = {};
    solidInk_ = {};
    if (isDrawn()) {
        const Canvas::Scope scope(canvas);
        canvas.transform(transformToParent());
        const Canvas::Collector collector(canvas, treeInk_);
        drawWithChildren(canvas);
    }
    // The collector gathered what the descendants painted; the node's own ink is noted apart, by
    // `drawSelf`, and joined here before the parent hears of it.
    treeInk_ = treeInk_.united(ownInk_);
    canvas.collect(treeInk_);
}

/// Goes down to what changed, notes where it painted before and where it will paint now, and paints nothing.
void Node::measureTree(Canvas& canvas) const {
    // Nothing changed here, but the parent rebuilds its ink from its children's and would lose
    // this part without the report.
    if (dirt_ == 0) return canvas.collect(treeInk_);
    // Once the whole frame is to be painted, measuring adds nothing. The dirt stays until that
    // painting records the subtree.
    if (canvas.damagesWhole()) return;
    // Nothing of it shows until the cover goes, and that paints the frame whole. Till then it keeps its dirt.
    if (engine().isBehindCover(*this)) return canvas.collect(treeInk_);
    if ((dirt_ & treeChanged) || !isDrawn()) {
        // The old ink is damaged before recording overwrites it, and the new ink afterwards, so
        // both the place left and the place taken are painted again.
        canvas.damage(treeInk_, this);
        // A box that changed over most of the screen has the frame painted whole, rather than measured first.
        // Only the screen counts: inside a list, a box may fill the list's clip and still be small.
        if (isDrawn()) {
            const Canvas::Scope scope(canvas);
            canvas.transform(transformToParent());
            if (const Rect box = canvas.pixelsOf(Rect(size())); canvas.isMostOfScreen(box)) {
                canvas.damage(box, this);
                if (canvas.damagesWhole()) return;
            }
        }
        {
            const Canvas::Recording recording(canvas);
            recordTree(canvas);
        }
        return canvas.damage(treeInk_, this);
    }

    // The node's place holds, so just the changed parts are visited: clean children report their
    // ink, and `drawSelf` skips a node whose own painting is unchanged.
    Rect below;
    {
        const Canvas::Scope scope(canvas);
        canvas.transform(transformToParent());
        const Canvas::Collector collector(canvas, below);
        drawWithChildren(canvas);
    }
    dirt_ = 0;
    // Built anew rather than added to the old ink, so that it can shrink as well.
    treeInk_ = below.united(ownInk_);
    canvas.collect(treeInk_);
}

void Node::drawSelf(Canvas& canvas) const {
    switch (canvas.pass()) {
        case Canvas::Pass::Repaint:
            if (ownInk_.intersects(canvas.region()) && isOwnPaintingShared(canvas)) {
                // A part of a frame paints a picture whole or not at all, so what it finds solid holds.
                {
                    const Canvas::Solids solids(canvas, solidInk_);
                    draw(canvas);
                }
                noteIfSolid();
            }
            return;
        case Canvas::Pass::Measure:
            // A node that is merely on the way to a changed descendant keeps its ink and notes.
            if (!(dirt_ & ownChanged)) return;
            canvas.damage(ownInk_, this);
            break;
        case Canvas::Pass::Paint: break;
    }
    ownInk_ = {};
    solidInk_ = {};
    coversScreen_ = ScreenCover::None;
    {
        const Canvas::Inking inking(canvas, ownInk_, coversScreen_);
        const Canvas::Solids solids(canvas, solidInk_);
        draw(canvas);
    }
    // The flag keeps a node from being listed twice, however often it is drawn.
    if (coversScreen_ != ScreenCover::None && !std::exchange(isCover_, true))
        engine().covers_.push_back(this);
    noteIfSolid();
    if (canvas.pass() == Canvas::Pass::Measure) canvas.damage(ownInk_, this);
}

void Node::noteIfSolid() const {
    // Smaller solids seldom hide a whole change, and each costs a look at every change of every frame.
    constexpr double leastSolidPixels = 32 * 32;
    // The area counts, not the sides: 64 by 16 makes 1024 and is enough, 100 by 10 is not. The
    // flag is set only after that test, so a solid that is too small now can still be listed
    // later.
    if (solidInk_.width * solidInk_.height < leastSolidPixels || std::exchange(isSolid_, true)) return;
    engine().solids_.push_back(this);
}

bool Node::isShownOpaquely() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->running_ || !node->visible_ || (node->cascadesOpacity_ && node->opacity() != 255))
            return false;
    return true;
}

bool Node::hidesScreen() const {
    if (coversScreen_ != ScreenCover::Hidden || !running_ || !visible_) return false;
    // An ancestor's opacity matters only where it cascades, and then even 254 lets something show
    // through.
    for (const Node* node = parent_; node; node = node->parent_)
        if (!node->visible_ || (node->cascadesOpacity_ && node->opacity() != 255)) return false;
    return true;
}

bool Node::veilsScreen() const {
    // How much it dimmed was weighed as it was last drawn, with the opacity of its ancestors then; a change
    // of any of them has it drawn again.
    if (coversScreen_ == ScreenCover::None || !isShown()) return false;
    for (const Node* node = this; node; node = node->parent_)
        if (node->seenThrough_) return false;
    return true;
}

/// Whether all that this node and its descendants paint comes before what `other` paints itself.
bool Node::isPaintedBefore(const Node& other) const {
    // Walks both up to their nearest common ancestor, without building the paths: the still layers ask
    // this of every change against every boundary, in every frame.
    const auto depthOf = [](const Node* node) {
        std::size_t depth = 0;
        for (; node->parent_; node = node->parent_)
            ++depth;
        return depth;
    };
    const Node* mine = this;
    const Node* theirs = &other;
    std::size_t myDepth = depthOf(mine);
    std::size_t theirDepth = depthOf(theirs);
    // The last node passed on the way up to `other`'s level. If `other` turns out to be an
    // ancestor, this is its child on the way to the node, and that child's z-order decides.
    const Node* belowTheirs = nullptr;
    for (; myDepth > theirDepth; --myDepth) {
        belowTheirs = mine;
        mine = mine->parent_;
    }
    for (; theirDepth > myDepth; --theirDepth)
        theirs = theirs->parent_;
    // An ancestor's own painting comes after the children behind it; a descendant's comes within this.
    if (mine == theirs) return belowTheirs && belowTheirs->zOrder_ < 0;

    // Both stand at the same depth now, so they climb together until they are siblings.
    while (mine->parent_ != theirs->parent_) {
        mine = mine->parent_;
        theirs = theirs->parent_;
    }
    // Two roots without a common ancestor have no order between them.
    if (!mine->parent_) return false;
    const auto place = [](const Node* node) { return std::tuple(node->zOrder_, node->arrival_); };
    return place(mine) < place(theirs);
}

bool Node::comesBefore(const Node& node, const Node& boundary) {
    // A node within the boundary's subtree does not come before it, while an ancestor of it does;
    // for the others the painting order decides.
    return !boundary.contains(node) && (node.contains(boundary) || node.isPaintedBefore(boundary));
}

void Node::drawWithChildren(Canvas& canvas) const {
    // The children are sorted by z-order, so this finds the first that is not behind the node.
    // Children with z -1, 0 and 2 give the order -1, the node itself, 0, 2.
    const auto inFront = std::ranges::lower_bound(children(), 0, {}, &Node::zOrder_);
    const auto drawChildren = [&](auto first, auto last) {
        if (first == last) return;
        const Canvas::Scope scope(canvas);
        canvas.tint((cascadesColor_ ? color() : colors::white).withAlpha(cascadesOpacity_ ? opacity() : 255));
        std::for_each(first, last, [&](const NodePtr& child) { child->render(canvas); });
    };

    drawChildren(children_.cbegin(), inFront);
    {
        const Canvas::Scope scope(canvas);
        // This tint carries the opacity alone; using the node's colour is left to `draw`, as in
        // `Label`.
        canvas.tint(colors::white.withAlpha(opacity()));
        drawSelf(canvas);
    }
    drawChildren(inFront, children_.cend());
}

// Time

ActionId Node::runAction(Action action) {
    const ActionId id{++behaviour().actionsStarted};
    behaviour_->actions.push_back(
        std::make_shared<Behaviour::RunningAction>(Behaviour::RunningAction{id, std::move(action), {*this}}));
    requestTicks();
    return id;
}

void Node::stopAction(ActionId id) {
    if (!behaviour_) return;
    const auto found = std::ranges::find(behaviour_->actions, id, &Behaviour::RunningAction::id);
    if (found == behaviour_->actions.end()) return;
    const auto stopped = std::move(*found);
    // `playActions` walks a copy of the list, so erasing is not enough: the flag is what makes it
    // skip an action stopped by an earlier one. Holding the share in `stopped` also delays its
    // destruction until the list is whole again.
    stopped->run.stopped = true;
    behaviour_->actions.erase(found);
}

void Node::stopAllActions() {
    if (!behaviour_) return;
    for (const auto& action : std::exchange(behaviour_->actions, {}))
        action->run.stopped = true;
}

bool Node::hasActions() const {
    return behaviour_ && !behaviour_->actions.empty();
}

ActionId Node::schedule(double interval, std::function<void()> callback) {
    // The delay stands first, so the first call comes one interval after the start, not at once.
    return runAction(forever(sequence(delay(interval), call(std::move(callback)))));
}

ActionId Node::performWithDelay(double seconds, std::function<void()> callback) {
    return runAction(sequence(delay(seconds), call(std::move(callback))));
}

void Node::scheduleUpdate(std::function<void(double)> update) {
    behaviour().update.set([update = std::move(update)](double dt) {
        update(dt);
        return true;
    });
    requestTicks();
}

void Node::unscheduleUpdate() {
    if (behaviour_) behaviour_->update.set(nullptr);
}

void Node::setSelfAnimating(bool animating) {
    selfAnimating_ = animating;
    requestTicks();
}

bool Node::needsTicks() const {
    return running_ && (selfAnimating_ || hasActions() || (behaviour_ && behaviour_->update));
}

void Node::requestTicks() {
    // The flag keeps the node from being listed twice. A node that is not running is turned away,
    // so an action given to it beforehand waits until `enter` asks again.
    if (ticking_ || !needsTicks()) return;
    ticking_ = true;
    engine().tickingNodes_.push_back(weak_from_this());
}

void Node::tick(double dt, bool veiled) {
    // Behind a veil, actions and updates stand still, while a self-animating node goes on unless
    // it advances only in sight. `running_ ` is tested again at each step because the one before
    // may have removed the node.
    if (!veiled && hasActions()) playActions(dt);
    if (!veiled && running_ && behaviour_) behaviour_->update(dt);
    if (running_ && selfAnimating_ && !(veiled && advancesOnlyInSight()))
        engine().runtime().guard([this, dt] { advance(dt); });
}

void Node::playActions(double dt) {
    // An action started by a callback is not in this copy and first plays on the next tick.
    for (const auto& running : std::vector(behaviour_->actions)) {
        if (running->run.stopped || !running_) continue;
        running->elapsed += dt;

        bool goesOn = false;  // Stays false if the action throws, so that it does not throw every frame.
        engine().runtime().guard([&running, &goesOn] {
            const double duration = running->action.duration();
            // Ten steps of 0.1 add up to slightly less than 1 in floating point; the tolerance is
            // there so that such a sum ends the action. The player then gets the exact duration
            // and lands on its end value.
            const bool ends = running->elapsed >= duration - timeTolerance;
            // Starting waits for the first tick, so the action begins from the node's state then,
            // not from that at `runAction`.
            if (!running->player) running->player = running->action.start(running->run);
            running->player(ends ? duration : running->elapsed);
            goesOn = !ends;
        });
        if (!goesOn) stopAction(running->id);
    }
}

// Input

void Node::setTouchHandler(TouchHandler handler) {
    behaviour().touch.set(std::move(handler));
    touchEnabled_ = true;
}

void Node::setTouchCapture(TouchHandler filter) {
    behaviour().capture.set(std::move(filter));
}

void Node::takeTouch() {
    engine().input().giveTouchTo(*this);
}

void Node::setWheelHandler(WheelHandler handler) {
    behaviour().wheel.set(std::move(handler));
}

void Node::setKeyHandler(KeyHandler handler) {
    behaviour().key.set(std::move(handler));
}

bool Node::onTouch(const TouchEvent& event) {
    // Without a handler the answer is true, the same as from a handler that accepts the touch.
    return !behaviour_ || !behaviour_->touch || behaviour_->touch(event);
}

// Lifetime. Any hook may add, move or remove nodes, so each walk goes over a copy and checks as it goes.

void Node::onNodeEvent(std::function<void(NodeEvent)> listener) {
    listen(behaviour().nodeEvent, std::move(listener));
}

void Node::announce(NodeEvent event, void (Node::*hook)()) {
    Runtime& runtime = engine().runtime();
    // The hook and the listeners are guarded separately, so a hook that throws does not keep the
    // listeners from hearing the event. `behaviour_` is tested afterwards, since the hook may have
    // created it.
    runtime.guard([this, &hook] { (this->*hook)(); });
    if (behaviour_) runtime.guard([this, event] { behaviour_->nodeEvent.emit(event); });
}

void Node::enter() {
    if (std::exchange(running_, true)) return;
    requestTicks();
    // Children enter before this node announces its own entry, so `onEnter` finds them running. A
    // child's hook may take this node out again, hence the tests of `running_`.
    for (const NodePtr& child : std::vector(children()))
        if (running_ && child->parent_ == this) child->enter();
    if (running_) announce(NodeEvent::Enter, &Node::onEnter);
    if (running_) announce(NodeEvent::EnterTransitionFinish, &Node::onEnterTransitionFinish);
}

void Node::exit() {
    // Cleared before the hooks run, so a nested `exit` does nothing and a request for ticks is
    // refused.
    if (!std::exchange(running_, false)) return;
    announce(NodeEvent::ExitTransitionStart, &Node::onExitTransitionStart);
    for (const NodePtr& child : std::vector(children()))
        if (child->parent_ == this) child->exit();
    announce(NodeEvent::Exit, &Node::onExit);
}

void Node::cleanup() {
    const NodePtr self = shared_from_this();  // Its last owner may be one of the callbacks that end here.
    // Announced first, while handlers and actions are still in place for the hook to use.
    announce(NodeEvent::Cleanup, &Node::onCleanup);
    stopAllActions();
    unscheduleUpdate();
    if (!retainsListeners_) endListeners();
    for (const NodePtr& child : std::vector(children()))
        if (child->parent_ == this) child->cleanup();
}

void Node::endListeners() {
    // Must go together with the handler, because `onTouch` answers true when there is none.
    touchEnabled_ = false;
    endSubscriptions();
    if (!behaviour_) return;
    behaviour_->touch.set(nullptr);
    behaviour_->capture.set(nullptr);
    behaviour_->wheel.set(nullptr);
    behaviour_->key.set(nullptr);
}

void Node::retainNodeListeners() {
    retainsListeners_ = true;
    // Reaches the descendants present now; a child added later keeps its own setting.
    for (const NodePtr& child : children_)
        child->retainNodeListeners();
}

void Node::freeNode() {
    const NodePtr self = shared_from_this();
    // Ends updates and listeners through the whole subtree, even where `retainNodeListeners` was
    // called, but leaves actions running and the nodes in the tree.
    unscheduleUpdate();
    endListeners();
    for (const NodePtr& child : std::vector(children_))
        child->freeNode();
}

}  // namespace lantern

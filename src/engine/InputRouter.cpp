/*
 * Turns finger, wheel and key input into calls on the nodes of the running scene. The first finger
 * down walks the nodes under it from front to back and records which of them claim the touch and
 * which ancestors watch it through a capture callback. Later moves, added fingers and lifts go to
 * those recorded nodes, wherever the fingers are by then, until the last finger lifts or the touch
 * is cancelled. Listeners may remove nodes or end the touch during a call, so loops run over
 * locked copies and check the state again.
 */
#include "engine/InputRouter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/Keyboard.h"
#include "engine/NodeBehaviour.h"
#include "engine/Scene.h"

namespace lantern {
namespace {

// One notch of the wheel is played as two fingers that part, or close, in a few moves.
constexpr int pinchMovesPerStep = 4;
constexpr double pinchStartRadius = 120;
// Four moves make one notch: 120 grows to about 129.9.
constexpr double pinchGrowthPerMove = 1.02;
constexpr int mostPinchMoves = 20;

/// Lists a subtree from front to back, leaving out the branches that `opens` refuses.
template <class Opens>
void listTopmostFirst(const NodePtr& node, std::vector<NodePtr>& list, const Opens& opens) {
    // A refused node takes its whole subtree with it. The rest relies on children being sorted by
    // z order: those at zero or above come before their parent, negative ones after it.
    if (!opens(*node)) return;
    const auto& children = node->children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        listTopmostFirst(*child, list, opens);
    list.push_back(node);
    for (; child != children.rend(); ++child)
        listTopmostFirst(*child, list, opens);
}

// Drops nodes that have died and keeps the others alive while their callbacks run.
std::vector<NodePtr> lockAll(const std::vector<std::weak_ptr<Node>>& nodes) {
    std::vector<NodePtr> locked;
    for (const auto& entry : nodes)
        if (NodePtr node = entry.lock()) locked.push_back(std::move(node));
    return locked;
}

}  // namespace

void InputRouter::touchDown(Vec2 point, int finger) {
    // A finger that goes down twice without a lift ends the whole touch, and this press starts a
    // new one.
    if (findFinger(finger)) cancelTouches();
    if (!Rect(engine_.screenSize()).containsPoint(point)) return;

    // The least free id: with 0 and 2 down, the new finger gets 1.
    int id = 0;
    while (std::ranges::any_of(fingers_, [id](const Finger& down) { return down.point.id == id; }))
        ++id;
    fingers_.push_back({finger, {id, point, point}});
    if (fingers_.size() == 1)
        begin();
    else
        deliver(TouchPhase::Added, false);
}

void InputRouter::touchMove(Vec2 point, int finger) {
    moveFingers({{finger, point}});
}

void InputRouter::moveFingers(const std::map<int, Vec2>& pointsByFinger) {
    bool moved = false;
    bool firstMoved = false;
    for (auto& [key, point] : fingers_) {
        // Done even for a finger that stays put, so that its last step is not reported again.
        point.previous = point.position;
        const auto target = pointsByFinger.find(key);
        if (target == pointsByFinger.end() || target->second == point.position) continue;
        point.position = target->second;
        moved = true;
        if (point.id == 0) {
            first_ = point;
            firstMoved = true;
        }
    }
    if (moved) deliver(TouchPhase::Moved, firstMoved);
}

void InputRouter::touchUp(Vec2 point, int finger) {
    touchMove(point, finger);
    // Looked up after the move, because a listener may have cancelled the touch during it.
    if (!findFinger(finger)) return;
    if (fingers_.size() == 1) return finish(TouchPhase::Ended);
    // The finger is still listed here, so the event's points include it. It is then erased by key,
    // which does no harm if a listener has emptied the list.
    deliver(TouchPhase::Removed, false);
    std::erase_if(fingers_, [finger](const Finger& down) { return down.key == finger; });
}

void InputRouter::cancelTouches() {
    if (!fingers_.empty()) finish(TouchPhase::Cancelled);
}

std::vector<NodePtr> InputRouter::claimants() const {
    return lockAll(claimants_);
}

void InputRouter::begin() {
    first_ = fingers_.front().point;
    start_ = first_.position;
    taken_ = false;

    const Node* field = engine_.keyboard().focusedField();
    if (field && !field->hitTest(start_)) engine_.keyboard().dismiss();

    const TouchEvent event = makeEvent(TouchPhase::Began);
    Verdicts verdicts;
    for (const NodePtr& node : nodesAt(start_)) {
        // Tested just before each call, since an earlier listener may have removed or disabled the
        // node.
        if (!node->running_ || !node->touchEnabled_ || !node->isTouchedAt(start_)) continue;
        if (!passesCaptures(node->parent_, event, verdicts)) continue;
        if (taken_) break;

        const bool wantsIt = send(*node, event);
        // The listener has handed the touch over or ended it, so its answer must not add a
        // claimant any more.
        if (taken_ || fingers_.empty()) break;
        if (!wantsIt) continue;
        claimants_.push_back(node);
        if (node->swallowsTouches_) break;
    }
}

void InputRouter::deliver(TouchPhase phase, bool firstFingerInvolved) {
    dropAbsentClaimants();
    const TouchEvent event = makeEvent(phase);
    Verdicts verdicts;
    if (firstFingerInvolved)
        for (const NodePtr& watcher : lockAll(watchers_))
            askCapture(*watcher, event, verdicts);

    // A watcher that answered false keeps the event from the nodes inside it, but not from itself.
    // Without the first finger no watcher was asked, so nothing is refused.
    const auto refuses = [&](const Node& node) {
        return std::ranges::any_of(lockAll(watchers_), [&](const NodePtr& watcher) {
            const auto verdict = verdicts.find(watcher.get());
            return verdict != verdicts.end() && !verdict->second && watcher.get() != &node &&
                   watcher->contains(node);
        });
    };
    // The loop runs over a copy, so `isClaimant` skips nodes that lost the touch to an earlier
    // listener's call.
    for (const NodePtr& node : claimants())
        if ((firstFingerInvolved || node->multiTouch_) && isClaimant(*node) && !refuses(*node))
            send(*node, event);
}

void InputRouter::finish(TouchPhase phase) {
    dropAbsentClaimants();
    TouchEvent event = makeEvent(phase);
    Verdicts verdicts;
    // Cleared after the event has copied the points and before any callback, so `cancelTouches` or
    // `giveTouchTo` called from a listener does nothing.
    fingers_.clear();
    for (const NodePtr& watcher : lockAll(std::exchange(watchers_, {})))
        askCapture(*watcher, event, verdicts);

    for (const NodePtr& node : lockAll(std::exchange(claimants_, {}))) {
        // One that an earlier listener has just removed must not take the lift for a tap.
        event.phase = node->running_ ? phase : TouchPhase::Cancelled;
        send(*node, event);
    }
}

/// A node that left the scene under the finger is told, so that it is not still pressed when it returns.
void InputRouter::dropAbsentClaimants() {
    for (const NodePtr& node : claimants()) {
        if (node->running_) continue;
        // Erased before it is told, so that it gets the cancellation once.
        std::erase_if(claimants_, [&](const auto& entry) { return entry.lock() == node; });
        send(*node, makeEvent(TouchPhase::Cancelled));
    }
}

void InputRouter::giveTouchTo(Node& node) {
    if (fingers_.empty()) return;
    taken_ = true;
    // The new owner is in place before the others hear of their loss. It gets no event itself, and
    // need not have been a claimant before.
    for (const NodePtr& other : lockAll(std::exchange(claimants_, {node.weak_from_this()})))
        if (other.get() != &node) send(*other, makeEvent(TouchPhase::Cancelled));
}

bool InputRouter::passesCaptures(Node* ancestor, const TouchEvent& event, Verdicts& verdicts) {
    if (!ancestor) return true;
    // Goes up to the root first, so outer ancestors are asked before inner ones, and a refusal
    // further out leaves the inner ones unasked and unrecorded.
    if (!passesCaptures(ancestor->parent_, event, verdicts)) return false;
    if (!ancestor->behaviour_ || !ancestor->behaviour_->capture) return true;
    // Recorded before its answer is known, so an ancestor that refuses now is still asked about
    // later moves of the first finger.
    if (!verdicts.contains(ancestor)) watchers_.push_back(ancestor->weak_from_this());
    return askCapture(*ancestor, event, verdicts);
}

bool InputRouter::askCapture(Node& node, const TouchEvent& event, Verdicts& verdicts) {
    // Each node is asked once per set of verdicts, however many touched nodes share it as an
    // ancestor. One whose callback is gone by now counts as consenting.
    const auto [verdict, isNew] = verdicts.try_emplace(&node, true);
    if (isNew && node.behaviour_->capture) verdict->second = node.behaviour_->capture(event);
    return verdict->second;
}

bool InputRouter::send(Node& node, const TouchEvent& event) {
    bool answer = false;
    engine_.runtime().guard([&] { answer = node.onTouch(event); });
    return answer;
}

void InputRouter::wheel(Vec2 point, double steps) {
    // The wheel is ignored during a touch, so a played pinch does not mix with real fingers.
    if (!fingers_.empty()) return;

    std::vector<NodePtr> reached;
    for (const NodePtr& node : nodesAt(point)) {
        const bool takesTouch = node->touchEnabled_ && node->isTouchedAt(point);
        // The frontmost node that takes several fingers gets a pinch, even when wheel callbacks
        // were collected in front of it.
        if (takesTouch && node->multiTouch_) return pinch(*node, point, steps);
        if (takesTouch || (node->behaviour_ && node->behaviour_->wheel && node->hitTest(point)))
            reached.push_back(node);
        if (takesTouch && node->swallowsTouches_) break;
    }

    std::vector<const Node*> asked;
    for (const NodePtr& origin : reached) {
        // Climbs from each reached node until a callback returns true. Meeting a node already
        // asked ends the climb, as its ancestors were asked then too.
        for (Node* node = origin.get(); node && std::ranges::find(asked, node) == asked.end();
             node = node->parent_) {
            if (node->behaviour_ && node->behaviour_->wheel({point, steps})) return;
            asked.push_back(node);
        }
    }
}

void InputRouter::pinch(Node& node, Vec2 center, double steps) {
    // A touchpad sends fractions of a notch, which add up.
    const double wanted = unusedWheelSteps_ * pinchMovesPerStep + steps * pinchMovesPerStep;
    // With nothing left over, 0.3 of a notch wants 1.2 moves: one is played and 0.05 of a notch is
    // kept for next time.
    const double moves = std::trunc(wanted);
    unusedWheelSteps_ = (wanted - moves) / pinchMovesPerStep;

    Vec2 reach(pinchStartRadius, 0);
    const auto play = [&](TouchPhase phase, Vec2 before) {
        const TouchPoint left{0, center - reach, center - before};
        const TouchPoint right{1, center + reach, center + before};
        send(node, {phase, left.position, left.previous, left.position, {left, right}});
    };

    play(TouchPhase::Began, reach);
    // Moves above the limit are lost, not carried over: six notches want 24 and play 20.
    for (int move = 0; move < std::min<double>(std::abs(moves), mostPinchMoves); ++move) {
        const Vec2 before = reach;
        reach = moves > 0 ? reach * pinchGrowthPerMove : reach / pinchGrowthPerMove;
        play(TouchPhase::Moved, before);
    }
    play(TouchPhase::Ended, reach);
}

void InputRouter::pressKey(Key key) {
    // The first Back only closes the keyboard; the scene sees the next one.
    if (key == Key::Back && engine_.keyboard().focusedField()) return engine_.keyboard().dismiss();
    if (!engine_.runningScene()) return;

    std::vector<NodePtr> nodes;
    // Every branch is opened, so hidden nodes get keys too. The list is complete before the first
    // callback, hence the check for nodes that have stopped running.
    listTopmostFirst(shared(*engine_.runningScene()), nodes, [](const Node&) { return true; });
    for (const NodePtr& node : nodes)
        if (node->running_ && node->behaviour_ && node->behaviour_->key(key)) return;
}

/// The visible nodes that no ancestor clips away at the point, topmost first.
std::vector<NodePtr> InputRouter::nodesAt(Vec2 point) const {
    std::vector<NodePtr> nodes;
    if (!engine_.runningScene()) return nodes;

    // Null also matches a root without a parent, so the lambda does not follow a null pointer
    // there. Siblings visited in a row share one answer.
    const Node* lastParent = nullptr;
    bool lastParentShows = true;
    listTopmostFirst(shared(*engine_.runningScene()), nodes, [&](const Node& node) {
        if (std::exchange(lastParent, node.parent_) != node.parent_)
            lastParentShows = node.parent_->showsChildrenAt(node.parent_->fromScreen(point));
        return node.visible_ && lastParentShows;
    });
    return nodes;
}

bool InputRouter::isClaimant(const Node& node) const {
    return node.running_ &&
           std::ranges::any_of(claimants_, [&](const auto& entry) { return entry.lock().get() == &node; });
}

TouchEvent InputRouter::makeEvent(TouchPhase phase) const {
    // The main position stays that of the finger last stored as first, even after it has lifted
    // while others remain.
    TouchEvent event{phase, first_.position, first_.previous, start_};
    for (const Finger& finger : fingers_)
        event.points.push_back(finger.point);
    // A reused id sits at the end of the list: if 0 lifts and another finger takes it, the order
    // is 1, 0 until sorted.
    std::ranges::sort(event.points, {}, &TouchPoint::id);
    return event;
}

InputRouter::Finger* InputRouter::findFinger(int key) {
    // The pointer holds only until `fingers_` changes.
    const auto found = std::ranges::find(fingers_, key, &Finger::key);
    return found == fingers_.end() ? nullptr : &*found;
}

}  // namespace lantern

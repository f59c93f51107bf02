#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Touch.h"

namespace lantern {

class Engine;
class Node;

/// Takes fingers, the wheel and the phone's keys, in screen points, to the nodes that should hear them.
/// The window and the tests feed the same calls. `Node` tells the rules.
class InputRouter {
public:
    explicit InputRouter(Engine& engine) : engine_(engine) {}

    /// `finger` is any number that tells the fingers apart while they are down.
    void touchDown(Vec2 point, int finger = 0);
    void touchMove(Vec2 point, int finger = 0);
    /// Moves several fingers in one step.
    void moveFingers(const std::map<int, Vec2>& pointsByFinger);
    void touchUp(Vec2 point, int finger = 0);
    /// Ends the touch without a lift: the window lost the mouse, or the scene is going.
    void cancelTouches();

    void wheel(Vec2 point, double steps);
    void pressKey(Key key);

    /// The nodes that hear the current touch, topmost first.
    std::vector<std::shared_ptr<Node>> claimants() const;
    /// Whether one node has taken the current touch for itself.
    bool isTouchTaken() const { return taken_; }

private:
    friend class Node;

    struct Finger {
        int key;
        TouchPoint point;
    };
    /// What each capture filter has answered to the step being delivered.
    using Verdicts = std::map<const Node*, bool>;

    std::vector<std::shared_ptr<Node>> nodesAt(Vec2 point) const;
    bool passesCaptures(Node* ancestor, const TouchEvent& event, Verdicts& verdicts);
    bool askCapture(Node& node, const TouchEvent& event, Verdicts& verdicts);
    void begin();
    void deliver(TouchPhase phase, bool firstFingerInvolved);
    void finish(TouchPhase phase);
    void dropAbsentClaimants();
    void giveTouchTo(Node& node);
    bool send(Node& node, const TouchEvent& event);
    void pinch(Node& node, Vec2 center, double steps);
    bool isClaimant(const Node& node) const;
    TouchEvent makeEvent(TouchPhase phase) const;
    Finger* findFinger(int key);

    Engine& engine_;
    std::vector<Finger> fingers_;
    std::vector<std::weak_ptr<Node>> claimants_;  ///< The nodes that hear the current touch, topmost first.
    std::vector<std::weak_ptr<Node>> watchers_;   ///< The nodes whose capture filter saw it begin.
    TouchPoint first_;
    Vec2 start_;
    double unusedWheelSteps_ = 0;
    bool taken_ = false;
};

}  // namespace lantern

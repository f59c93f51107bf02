#pragma once

#include "engine/Node.h"

namespace lantern {

/// The busy blocker. While a request is under way it swallows touches and has every bound button ignore its
/// clicks. Without a reply it lifts by itself, and it ends with its scene. Starting again restarts its time.
class WaitingView : public Node {
public:
    static constexpr double defaultWaitingTime = 15;

    /// With a spinner in the middle of the screen, or on the button that was tapped.
    static void startWaiting(double seconds = defaultWaitingTime);
    static void startWaiting(const Node& button, double seconds = defaultWaitingTime);
    /// Swallows touches over the widget only.
    static void startWaitingWithWidget(const Node& widget, double seconds = defaultWaitingTime);
    /// Starts no spinner; one that turns already stays.
    static void starWaitingNoIndicator(double seconds = defaultWaitingTime);
    static void stopWaiting();

    bool isTouchedAt(Vec2 screenPoint) const override { return area_.containsPoint(screenPoint); }

protected:
    void onCleanup() override;

private:
    static WaitingView& block(const Rect& area, double seconds);
    void spinAt(Vec2 screenPoint);

    Rect area_;
    Ticket timerKey_;
};

}  // namespace lantern

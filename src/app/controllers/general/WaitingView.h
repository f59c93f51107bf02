#pragma once

#include <functional>
#include <vector>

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
    /// Tells the starter once the blocker lifts, whether by the reply or by its time running out, so that a
    /// button it disabled can come back. Nothing is told while no blocker is up.
    static void whenEnded(std::function<void()> ended);

    bool isTouchedAt(Vec2 screenPoint) const override { return area_.containsPoint(screenPoint); }

protected:
    void onCleanup() override;

private:
    static WaitingView& block(const Rect& area, double seconds);
    void spinAt(Vec2 screenPoint);

    Rect area_;
    Ticket timerKey_;
    std::vector<std::function<void()>> endedListeners_;
};

}  // namespace lantern

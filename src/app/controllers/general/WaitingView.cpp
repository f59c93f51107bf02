/*
 * Keeps a single blocker on the running scene and switches the global button flag along with it.
 * The start methods share one step that finds or adds the blocker, sets its area and restarts its
 * timer, then most of them place a spinner. Stopping removes the node, and its cleanup turns the
 * buttons on again and tells the listeners.
 */
#include "app/controllers/general/WaitingView.h"

#include "app/models/ModuleMgr.h"
#include "app/util/view/effects.h"
#include "app/util/view/scene.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace lantern {

namespace {

constexpr double spinnerScale = 0.5;
constexpr double turnSeconds = 1.2;

}  // namespace

void WaitingView::startWaiting(double seconds) {
    block(Rect(screenSize()), seconds).spinAt(screenSize().center());
}

void WaitingView::startWaiting(const Node& button, double seconds) {
    block(Rect(screenSize()), seconds).spinAt(button.screenBox().center());
}

void WaitingView::startWaitingWithWidget(const Node& widget, double seconds) {
    block(widget.screenBox(), seconds).spinAt(widget.screenBox().center());
}

void WaitingView::starWaitingNoIndicator(double seconds) {
    block(Rect(screenSize()), seconds);
}

void WaitingView::stopWaiting() {
    // Set ahead of both checks, so buttons answer again even with no scene running or no blocker
    // found.
    global().btnStatus = true;
    if (!engine().runningScene()) return;
    if (auto* blocker = findOnScene<WaitingView>()) blocker->removeSelf();
}

void WaitingView::whenEnded(std::function<void()> ended) {
    if (!engine().runningScene()) return;
    if (auto* blocker = findOnScene<WaitingView>()) blocker->endedListeners_.push_back(std::move(ended));
}

WaitingView& WaitingView::block(const Rect& area, double seconds) {
    auto* found = findOnScene<WaitingView>();
    WaitingView& blocker = found ? *found : addWidgetToCurWindow(make<WaitingView>(), DrawOrder::blocker);
    blocker.setName("WaitingView");
    blocker.setTouchEnabled(true);
    blocker.area_ = area;
    // Cancelled so that a restart counts afresh: started at 0 s and again at 10 s with 15 s each,
    // it lifts at 25 s, not at 15.
    blocker.timerKey_.cancel();
    blocker.timerKey_ = blocker.after(seconds, stopWaiting);
    global().btnStatus = false;
    return blocker;
}

void WaitingView::spinAt(Vec2 screenPoint) {
    // The blocker may be a reused one, whose earlier spinner would otherwise go on turning beside
    // the new one.
    removeAllChildren();
    auto& spinner = add<Sprite>("indicator.png");
    spinner.setName("img_waiting");
    spinner.setScale(spinnerScale);
    spinner.setPosition(screenPoint);
    spin(spinner, turnSeconds);
}

void WaitingView::onCleanup() {
    global().btnStatus = true;
    // The list leaves the member before the calls, so a listener that registers another cannot
    // change the vector being walked.
    for (const auto& ended : std::exchange(endedListeners_, {}))
        ended();
}

}  // namespace lantern

/*
 * Moves panels in and out vertically as chains of actions, with input blocked meanwhile. A drop
 * overshoots its rest, rebounds above it and settles; a rise dips first, then leaves by one screen
 * height. The shade is a node of its own on the current scene, tied to its panel by a weak pointer
 * and by the panel's cleanup event.
 */
#include "app/util/view/slides.h"

#include <memory>
#include <vector>

#include "app/controllers/general/WaitingView.h"
#include "app/util/view/scene.h"
#include "app/util/view/sounds.h"
#include "engine/Action.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"

namespace lantern {

namespace {

constexpr double travelSeconds = 0.3;
constexpr double bounceSeconds = 0.1;
// With a rest at y 300, a drop goes to 200, then up to 350 by the rebound, then back to 300.
constexpr double dip = 100;
constexpr double rebound = 50;
constexpr double loginDip = 60;
constexpr double loginMargin = 30;

/// The shade under a panel. It leaves with the panel, however that is removed.
class Backdrop : public ColorLayer {
public:
    explicit Backdrop(Node& panel) : ColorLayer(colors::clear), panel_(weak(panel)) {
        setTouchEnabled(true);
        runAction(fadeTo(fadeInSeconds, darkness));
    }

    bool liesUnder(const Node& panel) const { return panel_.lock().get() == &panel; }

    void fadeAway() {
        // From here liesUnder no longer matches the panel, so a shade that is fading out is not
        // found again by RemoveBlackBackground.
        panel_.reset();
        // Ends a fade-in still under way, which would work against the fade-out.
        stopAllActions();
        runAction(sequence(fadeOut(fadeOutSeconds), removeNode()));
    }

private:
    static constexpr int darkness = 150;
    static constexpr double fadeInSeconds = 0.5;
    static constexpr double fadeOutSeconds = 0.2;

    std::weak_ptr<Node> panel_;
};

/// Runs the moves behind the blocker, which is lifted also when the panel is removed on the way.
void slide(Node& panel, Action moves, bool sound, std::function<void()> finished = {}) {
    if (sound) playSoundDeffect(Sound::IRON_CHAIN);
    // A drop takes 0.3 + 0.1 + 0.1 = 0.5 s, so the blocker is asked for 0.6 s. The margin lets the
    // chain's own stopWaiting come first.
    WaitingView::starWaitingNoIndicator(moves.duration() + bounceSeconds);
    panel.runAction(sequence(std::move(moves), call([finished = std::move(finished)] {
                                 // First, because the callback may send a request and raise the blocker for
                                 // it.
                                 WaitingView::stopWaiting();
                                 if (finished) finished();
                             })));
}

void dropTo(Node& panel, Vec2 rest, double overshoot, SlideOptions options) {
    if (options.backdrop) addBlackBackground(panel);
    slide(panel,
          sequence(moveTo(travelSeconds, rest - Vec2(0, overshoot)),
                   moveTo(bounceSeconds, rest + Vec2(0, rebound)), moveTo(bounceSeconds, rest)),
          options.sound);
}

}  // namespace

void runSlideDownAction(Node& panel, SlideOptions options) {
    // The present position is taken as the rest, so the panel must be in its final place before
    // this call.
    const Vec2 rest = panel.position();
    panel.setY(rest.y + screenSize().height);
    dropTo(panel, rest, dip, options);
}

void runSlideDownActionLoginView(Node& panel, SlideOptions options) {
    const Size screen = screenSize();
    // On a screen 1000 high, a panel of 400 comes to rest at y 1000 - 400 - 30 = 570.
    dropTo(panel, {screen.width / 2, screen.height - panel.size().height - loginMargin}, loginDip, options);
}

void runSlideUpAction(Node& panel, std::function<void()> finished, bool sound) {
    const Vec2 rest = panel.position();
    // The shade fades in 0.2 s while the panel takes 0.4 s to leave.
    RemoveBlackBackground(panel);
    slide(panel,
          sequence(moveTo(bounceSeconds, rest - Vec2(0, dip)),
                   moveTo(travelSeconds, rest + Vec2(0, screenSize().height))),
          sound, std::move(finished));
}

void addBlackBackground(Node& panel) {
    // One below the panel's order, such as 99 for 100. Orders count among siblings, so the panel
    // should be a child of the current scene.
    auto& backdrop = addWidgetToCurWindow(make<Backdrop>(panel), panel.zOrder() - 1);
    panel.onNodeEvent([backdrop = weak(backdrop)](NodeEvent event) {
        if (const auto shade = backdrop.lock(); shade && event == NodeEvent::Cleanup) shade->fadeAway();
    });
}

void RemoveBlackBackground(Node& panel) {
    // The fade removes the shade as its last action, after this loop over the children.
    for (const NodePtr& child : currentScene().children())
        if (auto* backdrop = dynamic_cast<Backdrop*>(child.get()); backdrop && backdrop->liesUnder(panel))
            backdrop->fadeAway();
}

}  // namespace lantern

#include "app/views/guide/PointingHands.h"

#include <algorithm>
#include <tuple>

#include "app/controllers/general/UINavigationController.h"
#include "app/util/view/scene.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace lantern {
namespace {

/// Whether the screens in front leave the node in sight: a full screen hides the main screen and those
/// beneath it, but not the windows over it.
bool isOnFrontScreen(const Node& node) {
    const UINavigationController* screens = gNavigationController();
    const UIViewController* top = screens ? screens->topViewController() : nullptr;
    if (!top || top->contains(node)) return true;
    const Node* layer = &node;
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();
    return layer->zOrder() >= DrawOrder::window;
}

/// A hand whose holder is shown, in sight, with its tip on the screen: one beside a building that the city
/// has scrolled away, or that a screen hides, leaves its turn to a hand in sight.
bool wantsToShow(const Node& finger) {
    const Node* pointer = finger.parent();
    return pointer && pointer->isShown() && Rect(screenSize()).containsPoint(pointer->toScreen({})) &&
           isOnFrontScreen(*pointer);
}

/// A guide's pointers are equals, whether or not it is their lesson's turn.
int tierOf(PointingHands::Kind kind) {
    using enum PointingHands::Kind;
    return kind == NextLesson ? int(Pointer) : int(kind);
}

}  // namespace

void PointingHands::add(Node& host, Node& finger, Kind kind) {
    hands_.push_back({weak(finger), kind});
    host.scheduleUpdate([this](double) { settle(); });
    settle();
}

void PointingHands::settle() {
    std::erase_if(hands_, [](const Hand& hand) { return hand.finger.expired(); });
    const std::uint64_t now = ++settlings_;
    const auto rank = [](const Hand& hand) { return std::tuple(tierOf(hand.kind), hand.since, hand.kind); };
    const Hand* chosen = nullptr;
    for (Hand& hand : hands_) {
        if (!wantsToShow(*hand.finger.lock())) {
            hand.since = 0;
            continue;
        }
        if (hand.since == 0) hand.since = now;
        if (!chosen || rank(hand) > rank(*chosen)) chosen = &hand;
    }
    for (const Hand& hand : hands_)
        hand.finger.lock()->setVisible(&hand == chosen);
}

}  // namespace lantern

#include "app/views/guide/PointingHands.h"

#include <algorithm>
#include <tuple>

#include "app/controllers/general/UINavigationController.h"
#include "app/util/view/scene.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace lantern {
namespace {

/// The layer of the scene that holds the node: the main screen, a window, the tutorial's shade.
const Node& layerOf(const Node& node) {
    const Node* layer = &node;
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();
    return *layer;
}

/// Whether the screens in front leave the node in sight: a full screen hides the main screen and those
/// beneath it, but not the windows over it.
bool isOnFrontScreen(const Node& node) {
    const UINavigationController* screens = gNavigationController();
    const UIViewController* top = screens ? screens->topViewController() : nullptr;
    if (!top || top->contains(node)) return true;
    return layerOf(node).zOrder() >= DrawOrder::window;
}

bool hasShownBackdrop(const Node& window, Vec2 point) {
    for (const NodePtr& child : window.children())
        if (child->name() == "window_shade" && child->isShown() && child->screenBox().containsPoint(point))
            return true;
    return false;
}

/// Whether a window opened in front of the node dims it: the player cannot tap what the hand would point at
/// until the window closes.
bool isUnderWindow(const Node& node, Vec2 point) {
    const Node& layer = layerOf(node);
    const Node* scene = layer.parent();
    if (!scene) return false;
    const auto& layers = scene->children();
    auto later = std::ranges::find(layers, &layer, &NodePtr::get);
    if (later == layers.end()) return false;
    return std::any_of(std::next(later), layers.end(),
                       [point](const NodePtr& front) { return hasShownBackdrop(*front, point); });
}

enum class Sight { Out, Dimmed, In };

/// A hand whose holder is shown, in sight, with its tip on the screen: one beside a building that the city
/// has scrolled away, or that a screen hides, leaves its turn to a hand in sight. One that a window's
/// backdrop dims keeps its turn, and shows again as the window closes.
Sight sightOf(const Node& finger) {
    const Node* pointer = finger.parent();
    if (!pointer || !pointer->isShown()) return Sight::Out;
    const Vec2 tip = pointer->toScreen({});
    if (!Rect(screenSize()).containsPoint(tip) || !isOnFrontScreen(*pointer)) return Sight::Out;
    return isUnderWindow(*pointer, tip) ? Sight::Dimmed : Sight::In;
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
        const Sight sight = sightOf(*hand.finger.lock());
        if (sight == Sight::Out) {
            hand.since = 0;
            continue;
        }
        if (hand.since == 0) hand.since = now;
        if (sight == Sight::Dimmed) continue;
        if (!chosen || rank(hand) > rank(*chosen)) chosen = &hand;
    }
    for (const Hand& hand : hands_)
        hand.finger.lock()->setVisible(&hand == chosen);
}

}  // namespace lantern

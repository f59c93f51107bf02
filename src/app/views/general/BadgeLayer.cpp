/*
 * Shows a capped count on a host node and takes it away again. The static entry point searches the
 * host's direct children for a badge, so the host itself holds the state and repeated calls reuse
 * one badge. The bobbing starts once, in the constructor, and goes on apart from count changes.
 */
#include "app/views/general/BadgeLayer.h"

#include <algorithm>
#include <string>

#include "engine/Action.h"

namespace lantern {

namespace {

constexpr int mostShown = 99;
constexpr int badgeOrder = 99;
constexpr double bobHeight = 15;
constexpr double bobSeconds = 0.2;
constexpr double restSeconds = 4;

BadgeLayer* badgeOf(const Node& host) {
    for (const NodePtr& child : host.children())
        if (auto* badge = dynamic_cast<BadgeLayer*>(child.get())) return badge;
    return nullptr;
}

}  // namespace

BadgeLayer::BadgeLayer() : LayoutView("badge.json") {
    setName("badge");
    setAnchorPoint(anchor::center);
    // The picture bobs, not the node, so that an owner may place it at any moment.
    const Action bob = sequence(moveBy(bobSeconds, {0, bobHeight}), moveBy(bobSeconds, {0, -bobHeight}));
    // One round is two bobs of 0.4 seconds and a rest of 4, so it repeats every 4.8 seconds.
    widget("panel_badge").runAction(forever(sequence(repeat(bob, 2), delay(restSeconds))));
}

void BadgeLayer::setCount(int count) {
    // 120 shows as "99", 0 as "0", and -1 as an empty text.
    label("lab_count").setText(count < 0 ? "" : std::to_string(std::min(count, mostShown)));
}

void BadgeLayer::showOn(Node& host, int count, Vec2 inset) {
    BadgeLayer* badge = badgeOf(host);
    if (count <= 0) {
        if (badge) badge->removeSelf();
        return;
    }
    if (!badge) badge = &host.addChild(make<BadgeLayer>(), badgeOrder);
    badge->setPosition(host.size().at(anchor::topRight) - inset);
    badge->setCount(count);
}

}  // namespace lantern

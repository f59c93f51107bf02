#include "app/views/guide/PointingHands.h"

#include <algorithm>

#include "engine/Node.h"

namespace lantern {
namespace {

/// The ancestors of the node, from the root down to the node itself.
std::vector<const Node*> lineOf(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* step = &node; step; step = step->parent())
        line.push_back(step);
    std::ranges::reverse(line);
    return line;
}

/// Whether `front` is drawn after `back`: where their lines part, its branch comes later among the children.
bool isDrawnInFrontOf(const Node& front, const Node& back) {
    const std::vector<const Node*> frontLine = lineOf(front);
    const std::vector<const Node*> backLine = lineOf(back);
    const auto [frontStep, backStep] = std::ranges::mismatch(frontLine, backLine);
    if (frontStep == frontLine.end()) return false;
    if (backStep == backLine.end()) return true;
    if (frontStep == frontLine.begin()) return false;
    for (const NodePtr& child : (*std::prev(frontStep))->children()) {
        if (child.get() == *frontStep) return false;
        if (child.get() == *backStep) return true;
    }
    return false;
}

bool wantsToShow(const Node& finger) {
    return finger.parent() && finger.parent()->isShown();
}

}  // namespace

void PointingHands::add(Node& host, Node& finger, Kind kind) {
    hands_.push_back({weak(finger), kind});
    host.scheduleUpdate([this](double) { settle(); });
    settle();
}

void PointingHands::settle() {
    std::erase_if(hands_, [](const Hand& hand) { return hand.finger.expired(); });
    const Hand* chosen = nullptr;
    for (const Hand& hand : hands_) {
        const NodePtr finger = hand.finger.lock();
        if (!wantsToShow(*finger)) continue;
        const NodePtr best = chosen ? chosen->finger.lock() : nullptr;
        if (!best || hand.kind > chosen->kind ||
            (hand.kind == chosen->kind && isDrawnInFrontOf(*finger, *best)))
            chosen = &hand;
    }
    for (const Hand& hand : hands_)
        hand.finger.lock()->setVisible(&hand == chosen);
}

}  // namespace lantern

/*
 * Runs small visual effects on nodes: glows, pulses, spins, sparkles and looping picture effects,
 * with the random draws that vary them. Most hand the engine an action and return at once, and the
 * passing ones end by removing their own sprite. Looping effects stay on their layer; `addEffect`
 * can list them for `removeEffect` to clear later.
 */
#include "app/util/view/effects.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"
#include "engine/Sprite.h"

namespace lantern {

namespace {

constexpr double glowSeconds = 0.2;
constexpr Color glowColor{244, 244, 244};

void forEachNode(Node& root, const std::function<void(Node&)>& visit) {
    visit(root);
    for (const NodePtr& child : root.children())
        forEachNode(*child, visit);
}

/// Adds light, and so shows nothing while it is black.
Sprite& addGlow(Node& widget, std::string_view image) {
    auto& glow = widget.add<Sprite>(image);
    glow.setPosition(widget.size().center());
    glow.setColor(colors::black);
    glow.setAdditive(true);
    return glow;
}

int randomBetween(int low, int high) {
    return static_cast<int>(engine().runtime().random.between(low, high));
}

}  // namespace

void runObjAction(Node& root, const Action& action) {
    forEachNode(root, [&](Node& node) { node.runAction(action); });
}

void stopObjActions(Node& root) {
    forEachNode(root, &Node::stopAllActions);
}

void setObjOpacity(Node& root, int opacity) {
    forEachNode(root, [opacity](Node& node) {
        // Every node gets the opacity itself, so a parent's must not count a second time for its
        // children.
        node.setCascadeOpacity(false);
        node.setOpacity(opacity);
    });
}

void addHighLightSprite(Node& widget, std::string_view image) {
    addGlow(widget, image)
        .runAction(
            sequence(tintTo(glowSeconds, glowColor), tintTo(glowSeconds, colors::black), removeNode()));
}

Sprite& addHighLightSpriteForever(Node& widget, std::string_view image) {
    Sprite& glow = addGlow(widget, image);
    glow.runAction(tintTo(glowSeconds, glowColor));
    return glow;
}

void pulse(Node& counter, double scale, double seconds) {
    // Keeps a pulse that is asked for in mid-swell from running beside the earlier one. Any other
    // action on the counter ends as well, and its scale finishes at 1.
    counter.stopAllActions();
    counter.runAction(sequence(scaleTo(seconds, scale), scaleTo(seconds, 1)));
}

void spin(Node& node, double secondsPerTurn) {
    node.runAction(forever(rotateBy(secondsPerTurn, 360)));
}

void spinRepeating(Node& node, double secondsPerTurn, double repeatDegrees, int steps) {
    // With 4 seconds a turn, 90 repeat degrees and 3 steps, each round lasts 1 second and shows 0,
    // 30 and 60 degrees.
    const double seconds = secondsPerTurn * repeatDegrees / 360;
    node.runAction(forever(tween(seconds, [&node, repeatDegrees, steps](double share) {
        // A share of 1 would give one step too many, so it is held at the last.
        const int step = std::min(int(share * steps), steps - 1);
        node.setRotation(step * repeatDegrees / steps);
    })));
}

void addSparkle(Node& widget) {
    constexpr int frameCount = 6;
    constexpr double scale = 0.6;
    // Added to the widget's parent, which must exist, because `position` is measured there. One
    // z-order higher puts it over the widget.
    auto& sparkle = widget.parent()->addChild(make<Sprite>("wuping_01.png"), widget.zOrder() + 1);
    sparkle.setPosition(widget.position());
    sparkle.setScale(scale);
    sparkle.runAction(sequence(animate({numberedFrames("wuping_", frameCount)}), removeNode()));
}

Sprite& addEffect(Node& effectLayer, const Effect& effect, EffectList* effectTable) {
    // The lower bound of 1 keeps the range valid for an effect with no pictures.
    auto frames = randomFrames(effect.imgName, randomBetween(1, std::max(1, effect.imgNum)), effect.imgNum);
    auto& sprite = effectLayer.add<Sprite>();
    sprite.setPosition(effect.pos);
    sprite.setScale(effect.scale.x, effect.scale.y);
    if (!frames.empty()) {
        // Sets a picture at once, and must come before the frames are moved into the animation.
        sprite.setFrame(frames.front());
        sprite.runAction(forever(animate({std::move(frames)})));
    }
    effectLayer.setVisible(true);
    // A weak entry does not keep the effect alive; one that has gone by itself is skipped on
    // removal.
    if (effectTable) effectTable->push_back(weak<Node>(sprite));
    return sprite;
}

void removeEffect(Node& effectLayer, EffectList& effectTable) {
    // The list is emptied before the first removal, so the loop walks a copy that nothing else can
    // change.
    for (const auto& entry : std::exchange(effectTable, {}))
        if (const NodePtr effect = entry.lock()) effect->removeSelf();
    effectLayer.setVisible(false);
}

std::vector<SpriteFrame> randomFrames(std::string_view prefix, int start, int count) {
    std::vector<SpriteFrame> frames = numberedFrames(prefix, count);
    // With 5 pictures and a start of 3 the order is 3, 4, 5, 1, 2. A start outside the pictures
    // leaves them in order, which also covers an empty list.
    if (start >= 1 && start <= std::ssize(frames)) std::ranges::rotate(frames, frames.begin() + (start - 1));
    return frames;
}

std::vector<int> randomIndex(int count, int picks) {
    std::vector<int> numbers(std::max(0, count));
    std::iota(numbers.begin(), numbers.end(), 1);
    // Asking for more than there are gives them all; a negative count or number of picks gives
    // none.
    picks = std::clamp(picks, 0, std::max(0, count));
    // A shuffle that stops early: each turn swaps a number from the part not yet settled into the
    // next place, so none comes twice. For 2 picks of 5, only the first two places are settled and
    // kept.
    for (int taken = 0; taken < picks; ++taken)
        std::swap(numbers[taken], numbers[randomBetween(taken, count - 1)]);
    numbers.resize(picks);
    return numbers;
}

std::vector<int> randomIndex(int count) {
    return randomIndex(count, count);
}

int getPosDistance(Vec2 from, Vec2 to) {
    return static_cast<int>((to - from).length());
}

}  // namespace lantern

/*
 * Shows a speaker's words over the screen and ties their closing to a follow-up. Closures built by
 * closingBefore serve both the tap and the go button: each removes the layer first and then runs
 * its own callback. The speaker is put in after construction by one of the show methods, which
 * meet in setSpeaker. Entering and leaving the scene are reported to the stage as a pair.
 */
#include "app/views/guide/DialogueLayer.h"

#include <fmt/format.h>

#include "app/controllers/Stage.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/effects.h"
#include "app/util/view/input.h"
#include "engine/Armature.h"
#include "engine/FrameAnimation.h"

namespace lantern {
namespace {

constexpr double fadeTime = 0.5;
constexpr double lightTurnTime = 10;
constexpr int burstFrames = 15;

// Order -1 puts both pictures behind the portrait. The light keeps turning, while the burst plays
// its 15 frames once and then removes itself.
void addHalo(Node& portrait) {
    auto& light = portrait.addChild(make<Sprite>("hero_half_bg.png"), -1);
    light.setPosition(portrait.size().center());
    spin(light, lightTurnTime);

    auto& burst = portrait.addChild(make<Sprite>(), -1);
    burst.setPosition(portrait.size().center());
    burst.setScale(2.5);
    burst.runAction(sequence(animate({numberedFrames("EquipStrengthEff_", burstFrames, 0)}), removeNode()));
}

}  // namespace

DialogueLayer::DialogueLayer(std::string text, std::function<void()> dismissed)
    : LayoutView("guide_dialogue.json") {
    setName("DialogueLayer");
    label("lab_dialogue").setText(std::move(text));
    dismiss_ = closingBefore(std::move(dismissed));
    addWidgetTouchEventListener(*this, dismiss_, TouchPhase::Ended, silent);

    Node& panel = widget("panel_bg");
    panel.setOpacity(0);
    panel.runAction(fadeIn(fadeTime));
}

void DialogueLayer::onEnter() {
    LayoutView::onEnter();
    stage().dialogueShown();
}

void DialogueLayer::onExit() {
    stage().dialogueClosed();
    LayoutView::onExit();
}

bool DialogueLayer::onTouch(const TouchEvent& event) {
    // The layer may be gone once dismiss() returns, so no member is read after it.
    if (tapsBesideGoThrough_ && event.phase == TouchPhase::Began && !isOnWords(event.position)) {
        dismiss();
        return false;
    }
    return LayoutView::onTouch(event);
}

bool DialogueLayer::isOnWords(Vec2 point) {
    return widget("img_people").hitTest(point) || widget("img_bg").hitTest(point);
}

void DialogueLayer::showAdvisor() {
    auto advisor = make<Armature>("yingdao.json");
    advisor->play("Animation1");
    setSpeaker(std::move(advisor));
}

void DialogueLayer::showGoblin() {
    auto goblin = make<Sprite>("icon_goblin.png");
    goblin->setFlipX(true);
    setSpeaker(std::move(goblin));
}

void DialogueLayer::showHero(int heroID) {
    auto portrait = make<Sprite>(fmt::format("hero_half_{}.png", heroID));
    // The halo goes in before the move, which leaves portrait null.
    addHalo(*portrait);
    setSpeaker(std::move(portrait));
    label("lab_name").setText(objectName(heroID));
    widget("panel_name").setVisible(true);
}

void DialogueLayer::setSpeaker(NodePtr speaker) {
    Node& place = widget("img_people");
    place.addChild(std::move(speaker)).align(anchor::bottom, place.size().at(anchor::bottom));
}

void DialogueLayer::addGoButton(std::string title, std::function<void()> go) {
    UIPushButton& goButton = button("btn_goto");
    goButton.setVisible(true);
    goButton.setButtonLabelString(std::move(title));
    onClick(goButton, closingBefore(std::move(go)));
}

std::function<void()> DialogueLayer::closingBefore(std::function<void()> callback) {
    return [this, callback = std::move(callback)] {
        // Removing the layer can destroy this very closure, which dismiss_ or a button holds, so
        // the callback is copied to the stack first. It must not be empty, or the call throws
        // std::bad_function_call.
        const auto next = callback;
        removeSelf();
        next();
    };
}

}  // namespace lantern

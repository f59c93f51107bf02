/*
 * Delays the click after a tap and flashes the picture on a press. `tapped` starts a timer whose
 * end runs `dispatchClickEvent`; clean-up and `dropPendingClicks` cancel it through
 * `pendingClick_`.
 */
#include "framework/ui/UIPushButton.h"

#include "base/Runtime.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr double flashSeconds = 0.1;
constexpr int opaque = 255;

}  // namespace

UIPushButton::UIPushButton(const Images& images, const Options& options) : UIButton(options) {
    loadTextureNormal(images.normal);
    loadTexturePressed(images.pressed);
    loadTextureDisabled(images.disabled);
}

void UIPushButton::flashButtonImg() {
    picture().stopAllActions();
    picture().runAction(sequence(fadeOut(flashSeconds), fadeIn(flashSeconds)));
}

void UIPushButton::dispatchClickEvent() {
    // Cancelled first, so that a direct call does not leave a second click to follow.
    pendingClick_.cancel();
    sendClick();
}

void UIPushButton::dropPendingClicks(Node& root) {
    if (auto* button = dynamic_cast<UIPushButton*>(&root)) button->pendingClick_.cancel();
    for (const NodePtr& child : root.children())
        dropPendingClicks(*child);
}

void UIPushButton::tapped() {
    // Further taps within the delay are ignored and do not restart it.
    if (pendingClick_.active()) return;
    pendingClick_ = engine().runtime().timers.after(clickDelay, [this] { dispatchClickEvent(); });
}

void UIPushButton::onCleanup() {
    pendingClick_.cancel();
    // Clean-up may cut a flash short, and a pooled button is shown again.
    picture().setOpacity(opaque);
}

}  // namespace lantern

/*
 * Slides the popup in when it enters; on closing it ends the subscriptions first, slides out and
 * only then removes itself.
 */
#include "app/views/troop/TroopWindow.h"

#include "app/util/rules/descriptions.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/util/view/slides.h"
#include "app/views/troop/TroopInfoLayer.h"
#include "app/views/troop/troopPanels.h"

namespace lantern {

TroopWindow::TroopWindow(int kind, std::string_view layoutFile)
    : WindowBase({.title = objectName(kind), .layout = layoutFile}), kind_(kind) {
    showTroopFacts(*this, kind);
    onClick(button("btn_stats"), [this] { openStats(); });
}

void TroopWindow::onEnter() {
    runSlideDownAction(panel(), {.backdrop = false});
}

void TroopWindow::closeWindow() {
    // A second call during the slide would start it again and remove the window twice.
    if (isClosing_) return;
    isClosing_ = true;
    endSubscriptions();
    runSlideUpAction(panel(), [this] { removeSelf(); });
}

void TroopWindow::openStats() {
    // The popup may be gone when the stats window reports a dismissal, so only a weak reference is
    // kept.
    openWindow<TroopInfoLayer>(kind_, [self = weak(*this)] {
        if (const auto window = self.lock()) window->troopsDismissed();
    });
}

}  // namespace lantern

/*
 * Sets up the navigation bar and keeps its gold counter current. The counter is refreshed when the
 * followed amount changes and when a flying reward lands, and both paths read ownedGold again
 * instead of carrying a sum. The back button acts on the controller passed in, which is held by
 * reference.
 */
#include "app/controllers/general/TopLayer.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/Presenter.h"
#include "app/util/view/effects.h"
#include "app/util/view/holdings.h"
#include "app/views/general/NumJump.h"
#include "engine/Engine.h"

namespace lantern {

namespace {

constexpr double pulseScale = 1.3;
constexpr double pulseSeconds = 0.5;
constexpr double counterScale = 0.8;

}  // namespace

TopLayer::TopLayer(UINavigationController& navigationController)
    : LayoutView("shouhang.json"), navigationController_(navigationController) {
    // Puts the bar against the top edge: on a screen 640 high, a bar of 80 gets y = 560.
    setY(screenSize().height - size().height);
    onClick(button("btn_return"), [this] { backButtonCallback(); });
    onClick(button("btn_recharge"), [] { presenter().openRecharge(); });

    keep(followAmount(objectCateID::GOLD, [this] { refreshGold(); }));
    listen(gViewEvent(), [this](const ViewEventEnum::event_huodejinbi_tiaodong&) { showGoldAction(); });
    // goldValueJump_ is null until this call, and refreshGold uses it without a test.
    addGoldCounter();
}

void TopLayer::addGoldCounter() {
    goldValueJump_ = &NumJump::addTo(widget("panel_gold_count"), anchor::right, counterScale, ownedGold());
    goldValueJump_->setName("lab_gold");
}

void TopLayer::setTitle(std::string title) {
    label("lab_title").setText(std::move(title));
}

void TopLayer::backButtonCallback() {
    navigationController_.popViewControllerAnimated();
}

void TopLayer::refreshGold() {
    goldValueJump_->refresh(ownedGold());
}

void TopLayer::showGoldAction() {
    Sprite& coins = image("img_gold");
    pulse(coins, pulseScale, pulseSeconds);
    addSparkle(coins);
    refreshGold();
}

}  // namespace lantern

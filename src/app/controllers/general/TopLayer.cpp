#include "app/controllers/general/TopLayer.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/general/NavigationEvents.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/Presenter.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/general/NumJump.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/FrameAnimation.h"

namespace lantern {

namespace {

constexpr double pulseScale = 1.3;
constexpr double pulseSeconds = 0.5;
constexpr int sparkleFrames = 6;
constexpr double sparkleScale = 0.6;
constexpr double counterScale = 0.8;

Amount ownedGold() {
    return sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD);
}

}  // namespace

TopLayer::TopLayer(UINavigationController& navigationController)
    : LayoutView("shouhang.json"), navigationController_(navigationController) {
    setY(screenSize().height - size().height);
    onClick(button("btn_return"), [this] { backButtonCallback(); });
    onClick(button("btn_recharge"), [] { presenter().openRecharge(); });

    keep(sharedMgr<PlayerMgr>().addObjectIDEventListener(objectCateID::GOLD, 0,
                                                         [this](const GoodsEvent&) { refreshGold(); }));
    listen(gViewEvent(), [this](const ViewEventEnum::event_huodejinbi_tiaodong&) { showGoldAction(); });
    addGoldCounter();
}

void TopLayer::addGoldCounter() {
    Node& place = widget("panel_gold_count");
    goldValueJump_ = &place.add<NumJump>(ownedGold());
    goldValueJump_->setName("lab_gold");
    goldValueJump_->setScale(counterScale);
    goldValueJump_->align(anchor::right, place.size().at(anchor::right));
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
    coins.stopAllActions();
    coins.runAction(sequence(scaleTo(pulseSeconds, pulseScale), scaleTo(pulseSeconds, 1)));

    auto& sparkle = coins.parent()->addChild(make<Sprite>("wuping_01.png"), coins.zOrder() + 1);
    sparkle.setPosition(coins.position());
    sparkle.setScale(sparkleScale);
    sparkle.runAction(sequence(animate({numberedFrames("wuping_", sparkleFrames)}), removeNode()));
    refreshGold();
}

}  // namespace lantern

/*
 * Prices the count chosen on the slider and sends it for production, paid either with resources or
 * with gold. The base class holds the count, while affordable_ holds how many the present stock
 * covers. A change of stock recomputes affordable_ and then calls refresh, which rewrites the
 * costs and decides which buttons work. The popup stays open after a request until the production
 * event closes it.
 */
#include "app/views/troop/TroopTrainLayer.h"

#include <fmt/core.h>

#include "app/constant/cityResources.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/troop/BarracksLogic.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/views/troop/troopPanels.h"

namespace lantern {
namespace {

using enum ProductionMode;

constexpr double usualPercent = 50;
constexpr double tutorialPercent = 100;

void showCost(Label& figure, Amount held, Amount needed) {
    figure.setText(
        fmt::format("{}/{}", convertNumberWithUnit(double(held)), convertNumberWithUnit(double(needed))));
    figure.setColor(held < needed ? palette::red : palette::text);
}

}  // namespace

// Two maxima with the same limit: the one that ignores resources goes to the base class for the
// slider, the one that counts them decides whether plain training is possible.
TroopTrainLayer::TroopTrainLayer(int kind, std::optional<Amount> limit)
    : TroopCountWindow(kind, BarracksLogic::GetCanProductMaxSizeWithoutRes(kind, limit)),
      limit_(limit),
      affordable_(BarracksLogic::GetCanProductMaxSize(kind, limit)) {}

void TroopTrainLayer::setUp() {
    UIPushButton& normal = button("btn_train");
    UIPushButton& instant = button("btn_instant_train");
    if (isTrap(kind())) {
        normal.setButtonLabelString(i18n("trap_btn_build"));
        label("lab_instant_train").setText(i18n("trap_btn_instant_build"));
    }
    onClick(normal, [this, &normal] { train(normal, PM_Resources); });
    // The mode is chosen at the tap, not when the popup opens, because both the count and
    // affordable_ may have changed by then.
    onClick(instant, [this, &instant] { train(instant, isAffordable() ? PM_Instant : PM_Replace); });
    addResourceShortcuts(*this, [this] { leaveForResources(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_producttroop&) { close(); });
    followStock();

    // Until the production guide is finished the slider starts at its full range, afterwards at
    // half.
    slideTo(sharedMgr<GuideMgr>().GuideIsFinish(guideID::op_ProductTroop) ? usualPercent : tutorialPercent);
    openScreen(GuidePointerRoute{.guide = guideID::op_ProductTroop, .widget = weak(instant)});
}

/// Resources grow, marches bring them home and gold arrives while the player weighs the count.
void TroopTrainLayer::followStock() {
    const auto restock = [this] {
        // Must come before refresh, which enables the train button by comparing the count with
        // affordable_.
        affordable_ = BarracksLogic::GetCanProductMaxSize(kind(), limit_);
        refresh();
    };
    for (const int resource : cityResources)
        keep(followAmount(resource, restock));
    keep(followAmount(objectCateID::GOLD, restock));
}

void TroopTrainLayer::refresh() {
    TrainingCheck price = BarracksLogic::IsCanProductTroop(kind(), count());
    for (const int resource : cityResources)
        showCost(costLabel(*this, resource), ownedAmount(resource), price.ResourceCond[resource].needed);
    label("lab_train_time").setText(getTimeStringBySeconds(double(price.RecruitTime)));
    label("lab_gold").setText(std::to_string(price.InstantCraft));

    const bool isQueueFree =
        QueueLogic::CheckQueue(isTrap(kind()) ? QueueType::TrapProQue : QueueType::ArmyProQue);
    const bool hasGold = price.InstantCraft <= ownedGold();
    label("lab_gold").setColor(hasGold ? palette::text : palette::red);
    // Plain training needs the resources and a free queue; instant training needs neither, only
    // the gold. With a count of 300 and stock for 200, the first button is off while the second
    // still works if the gold covers InstantCraft.
    button("btn_train").setButtonEnabled(count() > 0 && isAffordable() && isQueueFree);
    button("btn_instant_train").setButtonEnabled(count() > 0 && hasGold);
}

void TroopTrainLayer::train(const Node& tapped, ProductionMode mode) {
    WaitingView::startWaiting(tapped);
    sharedMgr<BarracksMgr>().ProductTroop(kind(), count(), mode);
}

void TroopTrainLayer::leaveForResources() {
    // The callback runs only on this way out; a production event or a dismissal closes the popup
    // without it.
    if (resourceBack_) resourceBack_();
    close();
}

}  // namespace lantern

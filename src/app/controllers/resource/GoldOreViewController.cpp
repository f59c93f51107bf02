/*
 * Shows the gold in the mine against its limit and lets the player collect it from a minimum
 * amount on. A refresh reads the figures again and decides whether the button is enabled. A click
 * sends the request but changes no amount here.
 */
#include "app/controllers/resource/GoldOreViewController.h"

#include <fmt/format.h>

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/WaitingView.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"

namespace lantern {

GoldOreViewController::GoldOreViewController(IdPair mine) : ResourceScreenBase(mine, "goldore.json") {
    label("lab_limit").setText(i18n("lab_gold_limit", {{"goldCount", WholeDefine::GetGoldCount}}));
    onClick(button("btn_getgold"), [this] { collect(); });
}

void GoldOreViewController::refreshView() {
    ResourceScreenBase::refreshView();
    const BuildingLogic::GoldOreData gold = BuildingLogic::GetGoldOreData(buildingID().PrivateID);
    showAmount("lab_hourlyincome", gold.goldhour);
    label("lab_gold_upkeep")
        .setText(fmt::format("{}/{}", groupedText(static_cast<double>(gold.curGold)),
                             groupedText(static_cast<double>(gold.limit))));
    // The minimum is the constant that the constructor writes into "lab_limit", so text and button
    // agree. Holding exactly that amount is enough.
    button("btn_getgold").setButtonEnabled(gold.curGold >= WholeDefine::GetGoldCount);
}

void GoldOreViewController::collect() {
    // The button enters its waiting state before the request is sent.
    WaitingView::startWaiting(button("btn_getgold"));
    sharedMgr<CityMgr>().sendGetBuildingResource(buildingID());
}

}  // namespace lantern

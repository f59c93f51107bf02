/*
 * Runs the purchase panel of one alliance good, with buyNum_ as the count that the buttons and the
 * slider move. A shop's constructor calls open, which asks the shop for its price, balance and
 * limit and then connects the controls. Changes of the count go through setBuyNum, which redraws
 * the number, the cost and the slider together. The buy button sends the request, and a change
 * event of the loyalty stock closes the panel.
 */
#include "app/views/alliance/AllianceShopBuyLayer.h"

#include "app/config/alliance/AllianceRules.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/general/WaitingView.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "framework/ui/UISlider.h"

namespace lantern {

AllianceShopBuyLayer::AllianceShopBuyLayer(int shopid)
    : WindowBase({.title = objectName(shopid), .layout = "wu_pin_mu_lu_2.json"}), shopid_(shopid) {
    setName("AllianceShopBuyLayer");
}

void AllianceShopBuyLayer::open(std::string_view moneyIcon) {
    image("img_money").setImage(moneyIcon);
    label("lab_buy").setText(i18n("items_lab_buy"));
    image("img_obj").setImage(objectIcon(shopid_));
    label("lab_name").setText(objectName(shopid_));
    label("lab_describe").setText(objectDescription(shopid_));
    setHaveNum();
    // These three steps depend on their order: the affordable count needs the price, and a shop's
    // updateLimitBuyNum can read that count through maxNum. They call pure virtual methods, so
    // they cannot run in this class's own constructor.
    price_ = setPrice();
    maxNum_ = AllianceExtLogic::affordable(balance(), price_);
    limitNum_ = updateLimitBuyNum();
    // A limit of 0 starts the panel at 0, which disables the controls.
    setBuyNum(limitNum_ > 0 ? 1 : 0);
    slider("slider_num").onSliderValueChanged([this](double value) { sliderEvent(value); });
    onClick(button("btn_reduce"), [this] {
        if (buyNum_ > 1) setBuyNum(buyNum_ - 1);
    });
    onClick(button("btn_add"), [this] {
        if (buyNum_ < limitNum_) setBuyNum(buyNum_ + 1);
    });
    onClick(button("btn_buy"), [this] { btnBuyCheck(); });
    listen(sharedMgr<AllianceExtMgr>(), [this](const AllianceShopEvent& event) {
        if (event.type != OperateType::CHANGE || event.managerID != objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM)
            return;
        button("btn_buy").setButtonEnabled(false);
        closeWindow();
    });
}

/// For a fund good, the count of the loyalty good that it stocks.
void AllianceShopBuyLayer::setHaveNum() {
    const int stocked = AllianceExtLogic::stockedGoodOf(shopid_);
    const Amount count = AllianceExtLogic::GetShopItemCount(stocked).value_or(0);
    label("lab_have_num").setText(i18n("items_lab_alliance_own", {{"num", convertkDecimalStyle(count)}}));
}

void AllianceShopBuyLayer::setBuyNum(Amount count) {
    const bool some = count > 0;
    button("btn_buy").setButtonEnabled(some);
    button("btn_reduce").setButtonEnabled(some);
    button("btn_add").setButtonEnabled(some);
    slider("slider_num").setSliderEnabled(some);
    // With nothing to buy, the cost label shows the price of a single good and buyNum_ is left
    // alone, still 0 if this is the opening call.
    if (!some) {
        label("lab_buy_num").setText("0");
        label("lab_buy_take").setText(convertkDecimalStyle(price_));
        return;
    }
    buyNum_ = count;
    label("lab_buy_num").setText(std::to_string(buyNum_));
    // A price of 50 and a count of 3 show 150.
    label("lab_buy_take").setText(convertkDecimalStyle(price_ * buyNum_));
    slider("slider_num").setSliderValue(AllianceExtLogic::sliderOfCount(buyNum_, limitNum_));
}

void AllianceShopBuyLayer::sliderEvent(double value) {
    setBuyNum(AllianceExtLogic::countOfSlider(value, limitNum_));
}

void AllianceShopBuyLayer::btnBuyCheck() {
    if (buyNum_ <= 0 || limitNum_ <= 0) return;
    WaitingView::startWaiting(button("btn_buy"));
    sharedMgr<AllianceExtMgr>().GetAllianceShopItem(shopid_, buyNum_);
}

}  // namespace lantern

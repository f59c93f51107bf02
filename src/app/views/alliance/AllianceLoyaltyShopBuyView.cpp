/*
 * Supplies the shared buying window with a price and a balance in loyalty points, and limits the
 * amount by the shop's stock.
 */
#include "app/views/alliance/AllianceLoyaltyShopBuyView.h"

#include <algorithm>

#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceExtLogic.h"

namespace lantern {

AllianceLoyaltyShopBuyView::AllianceLoyaltyShopBuyView(int shopid) : AllianceShopBuyLayer(shopid) {
    setName("AllianceLoyaltyShopBuyView");
    label("lab_star_num").setVisible(false);
    open("icon_alliance_loyalty.png");
    label("lab_have_num").setVisible(false);
}

Amount AllianceLoyaltyShopBuyView::setPrice() const {
    return AllianceExtLogic::priceOf(shopid(), objectCateID::LOYAL_POINT);
}

Amount AllianceLoyaltyShopBuyView::balance() const {
    return AllianceExtLogic::GetAllianceLoyalty();
}

Amount AllianceLoyaltyShopBuyView::updateLimitBuyNum() const {
    const auto basic = AllianceExtLogic::GetAllianceShopItemList().basic;
    // Basic goods are limited by maxNum() alone.
    if (std::ranges::count(basic, shopid(), &tutorial::SingleDataPB::key) > 0) return maxNum();
    // With 3 in stock and a maxNum() of 10 the limit is 3; a good without a stock count gives 0.
    return std::min(AllianceExtLogic::GetShopItemCount(shopid()).value_or(0), maxNum());
}

}  // namespace lantern

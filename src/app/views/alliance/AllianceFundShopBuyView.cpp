/*
 * Supplies the shared buying window with a price and a balance in the alliance's fund, and shows
 * how many members marked the good.
 */
#include "app/views/alliance/AllianceFundShopBuyView.h"

#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"

namespace lantern {

AllianceFundShopBuyView::AllianceFundShopBuyView(int shopid) : AllianceShopBuyLayer(shopid) {
    setName("AllianceFundShopBuyView");
    const tutorial::FavesMarkPB* marks = AllianceExtLogic::GetfavesMarkInfo(shopid);
    // A good without a mark record counts as marked by 0 members.
    label("lab_star_num")
        .setText(
            i18n("star_member_num", {{"num", convertkDecimalStyle(marks ? marks->playerlist_size() : 0)}}));
    // Virtual calls made from here reach this class's setPrice and balance; from the base
    // constructor they would not.
    open("icon_alliance_gold.png");
}

Amount AllianceFundShopBuyView::setPrice() const {
    return AllianceExtLogic::priceOf(shopid(), objectCateID::ALLIANCE_FUND);
}

/// 0 while the own alliance's record is not held, which the manager then asks for.
Amount AllianceFundShopBuyView::balance() const {
    const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo();
    return alliance ? alliance->info.alliancefund() : 0;
}

}  // namespace lantern

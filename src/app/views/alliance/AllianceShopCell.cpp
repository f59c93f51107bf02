/*
 * Fills the common goods cell from a key and value pair: the key is the good's id, which also
 * finds its price in loyalty points, and the value is its count.
 */
#include "app/views/alliance/AllianceShopCell.h"

#include <fmt/core.h>

#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/scene.h"
#include "app/views/alliance/AllianceLoyaltyShopBuyView.h"

namespace lantern {

AllianceShopCell::AllianceShopCell(tutorial::SingleDataPB entry) : entry_(std::move(entry)) {
    // The parameter has been moved from, so the body reads entry_.
    setName(fmt::format("good_{}", entry_.key()));
    setMoneyIcon("icon_alliance_loyalty.png");
    widget("panel_star").setVisible(false);
    refreshView();
}

void AllianceShopCell::refreshView() {
    setMoneyNum(AllianceExtLogic::priceOf(entry_.key(), objectCateID::LOYAL_POINT));
    setObjectIcon(objectIcon(entry_.key()));
    setDescText(objectName(entry_.key()));
    // A count of 0 hides the badge.
    setObjectNum(entry_.value());
}

void AllianceShopCell::btnDetailCheck() {
    addWidgetToCurWindow(make<AllianceLoyaltyShopBuyView>(entry_.key()), DrawOrder::window);
}

}  // namespace lantern

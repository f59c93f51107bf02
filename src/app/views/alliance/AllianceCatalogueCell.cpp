/*
 * Shows one good of the alliance's shop with its price in alliance funds and the number of players
 * who marked it. What a press opens depends on the player's rights.
 */
#include "app/views/alliance/AllianceCatalogueCell.h"

#include <fmt/core.h>

#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/view/scene.h"
#include "app/views/alliance/AllianceFundShopBuyView.h"
#include "app/views/alliance/AllianceShopMarkView.h"

namespace lantern {

AllianceCatalogueCell::AllianceCatalogueCell(int goodID) : goodID_(goodID) {
    setName(fmt::format("good_{}", goodID_));
    setMoneyIcon("icon_alliance_gold.png");
    refreshView();
}

void AllianceCatalogueCell::refreshView() {
    setMoneyNum(AllianceExtLogic::priceOf(goodID_, objectCateID::ALLIANCE_FUND));
    setObjectIcon(objectIcon(goodID_));
    setDescText(objectName(goodID_));
    const tutorial::FavesMarkPB* marks = AllianceExtLogic::GetfavesMarkInfo(goodID_);
    // A good that nobody has marked may have no record at all, which counts as 0.
    setStarNum(marks ? marks->playerlist_size() : 0);
}

void AllianceCatalogueCell::btnDetailCheck() {
    // The right is checked at each press, so a change of position takes effect without rebuilding
    // the cell: those who may use the shop get the buying window, others the marking one.
    if (sharedMgr<AllianceBaseMgr>().CheckPositionAuthority(AllianceLogic::Operation::UseAllianceFundShop))
        addWidgetToCurWindow(make<AllianceFundShopBuyView>(goodID_), DrawOrder::window);
    else
        addWidgetToCurWindow(make<AllianceShopMarkView>(goodID_), DrawOrder::window);
}

}  // namespace lantern

/*
 * Sells goods for loyalty points on the shared shop frame. Loading sets the currency, draws the
 * points, attaches the listeners and asks for the stock; the shop event then builds the whole
 * list. Points and goods are refreshed separately, so a change of points leaves the list alone.
 */
#include "app/controllers/alliance/AllianceShopController.h"

#include "app/constant/objectCateID.h"
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/alliance/AllianceShopCell.h"
#include "app/views/alliance/AllianceShopListView.h"
#include "app/views/alliance/AllianceShopTitleView.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

std::shared_ptr<AllianceShopListView> gridOf(std::vector<tutorial::SingleDataPB> goods) {
    // Counted before the vector is moved into the lambda: the order in which arguments are
    // evaluated is not fixed, so goods.size() inside the call could read an emptied vector.
    const std::size_t count = goods.size();
    return make<AllianceShopListView>(count, [goods = std::move(goods)](std::size_t index) {
        return make<AllianceShopCell>(goods[index]);
    });
}

}  // namespace

void AllianceShopController::viewDidLoad() {
    // Must come first, as it creates the strip that titleView() returns.
    AllianceShopBaseController::viewDidLoad();
    setName("AllianceShopController");
    titleView().setMoneyType(objectCateID::LOYAL_POINT);
    updateLoyaltyPoints();
    keep(sharedMgr<AllianceBaseMgr>().addCateIDEventListener(
        objectCateID::LOYAL_POINT, [this](const GoodsEvent&) { updateLoyaltyPoints(); }));
    listen(sharedMgr<AllianceExtMgr>(), [this](const AllianceShopEvent& event) {
        if (event.managerID == objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM) refreshShopList();
    });
    // Sent after the listener is in place, so that an answer that comes at once is not missed.
    sharedMgr<AllianceExtMgr>().RequestAllianceShop();
}

void AllianceShopController::refreshShopList() {
    // Each answer rebuilds the list from nothing, since the helpers only append. A group without
    // goods gets no title either.
    listview().removeAllItems();
    addDescriptionWidget(i18n("alliance_shop_desc"));
    AllianceExtLogic::LoyaltyGoods goods = AllianceExtLogic::GetAllianceShopItemList();
    if (!goods.basic.empty()) {
        addSubTitleWidget(i18n("basic_gain"));
        listview().insertRowView(gridOf(std::move(goods.basic)));
    }
    if (!goods.stock.empty()) {
        addSubTitleWidget(i18n("shop_items"));
        listview().insertRowView(gridOf(std::move(goods.stock)));
    }
}

void AllianceShopController::updateLoyaltyPoints() {
    titleView().setMoneyNum(convertkDecimalStyle(AllianceExtLogic::GetAllianceLoyalty()));
}

}  // namespace lantern

/*
 * Lists what can supply the chosen resource, owned packs before chests for sale, and leaves room
 * above for a recharge offer. The tab changes itemType_, from which addResourceCell rebuilds the
 * records; bag and shop events rebuild them for the same resource. Recharge events touch the offer
 * and the size of the list instead. The listeners are in place before the recharge list is
 * requested, so its answer finds them.
 */
#include "app/controllers/item/ResourceGetController.h"

#include <algorithm>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/recharge/RechargeScreens.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/item/ResourceGetTab.h"

namespace lantern {

namespace {

constexpr double offerGap = 10;

}  // namespace

void ResourceGetController::viewDidLoad() {
    setTitle(i18n("items_type_resource"));
    widget("panel_resources").add<ResourceGetTab>(itemType_, [this](int resourceID) {
        showResource(resourceID);
    });
    rows_.bind(recycler("list_items"));
    refreshFirstpay();
    showResource(itemType_);

    listen(sharedMgr<BagMgr>(), [this](const BagEvent& event) { updateItemData(event); });
    listen(sharedMgr<ShopMgr>(), [this](const ShopEvent&) { rows_.update(addResourceCell()); });
    listen(sharedMgr<RechargeMgr>(), [this](const RechargeEvent&) { refreshFirstpay(); });
    sharedMgr<RechargeMgr>().ReqRechargeList();
}

void ResourceGetController::showResource(int resourceID) {
    itemType_ = resourceID;
    rows_.show(addResourceCell());
}

// The old records are searched before they are replaced, so a pack whose last piece was just used
// is still found. Its row disappears, and the list is shown afresh instead of updated.
void ResourceGetController::updateItemData(const BagEvent& event) {
    const bool isListed =
        std::ranges::count(rows_.records(), event.ObjectID, &ResourceItemCell::Data::objID) > 0;
    if (isListed && ownedCount(event.ObjectID) == 0)
        rows_.show(addResourceCell());
    else
        rows_.update(addResourceCell());
}

void ResourceGetController::refreshFirstpay() {
    // The previous offer leaves the panel first, so repeated recharge events do not stack offers
    // on each other.
    if (offer_) offer_->removeSelf();
    const std::vector<RechargeOffer>& offers = sharedMgr<RechargeMgr>().GetRechargeList();
    offer_ = offers.empty() ? nullptr : makeWidget(FirstPayCellRoute{offers.front().data.id()});

    Node& panel = widget("panel_sources");
    // The room is measured from the whole panel each time, never from the already shortened list.
    // With a panel 800 high and an offer of 120, the list gets 800 - 120 - 10 = 670, and all 800
    // again once the offer is gone.
    Size room = panel.size();
    if (offer_) {
        panel.addChild(offer_).align(anchor::top, {room.width / 2, room.height});
        room.height -= offer_->size().height + offerGap;
    }
    UIListViewEx& sources = recycler("list_items");
    // An unchanged size needs no new layout, so the list is left alone on most repeats of the same
    // offer.
    if (sources.getViewRect().size() == room) return;
    sources.setViewRect(Rect(room));
    sources.refresh();
}

std::vector<ResourceItemCell::Data> ResourceGetController::addResourceCell() const {
    const ShopLogic::ResourceSources sources = ShopLogic::GetShopItemsByCateID(itemType_);
    std::vector<ResourceItemCell::Data> rows;
    for (const BagRow& pack : sources.owned)
        rows.push_back({.objID = pack.GoodID.ObjectID});
    for (const ShopGood& chest : sources.forSale)
        rows.push_back({.objID = chest.shopid(), .price = priceOf(chest)});
    return rows;
}

}  // namespace lantern

/*
 * Shows how many of a thing are owned, and turns a wish to buy or use it into a count. Both asking
 * functions wrap the caller's action with the busy blocker before it goes to the count window.
 * useFromBag is the second of them, fed with the bag's own numbers.
 */
#include "app/views/item/itemCounts.h"

#include <algorithm>
#include <utility>

#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/general/WaitingView.h"
#include "app/logic/ErrHandle.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/palette.h"
#include "app/views/WindowView/ResourceUseLayer.h"

namespace lantern {

namespace {

CountedAction behindBlocker(CountedAction action) {
    return [action = std::move(action)](int count) {
        WaitingView::startWaiting();
        action(count);
    };
}

}  // namespace

void showOwnedCount(Label& label, Amount count) {
    label.setText(i18n("items_lab_own", {{"num", convertkDecimalStyle(count)}}));
    label.setColor(count > 0 ? palette::green : palette::muted);
    label.setVisible(true);
}

void askHowManyToBuy(int shopID, Amount price, CountedAction buy, Amount most) {
    // The price check also guards the division below.
    if (price <= 0 || most <= 0) return;
    const Amount affordable = ownedGold() / price;
    if (affordable <= 0) return ErrHandle::Handle(Err_Shop_Cond);
    // With 950 gold and a price of 200 the window offers 4; with 50000 gold the 250 affordable are
    // cut to 100. The cut comes before the cast, so the value fits an int.
    openWindow<ResourceUseLayer>({.id = shopID,
                                  .maxNum = int(std::min({affordable, most, Amount{MostAtOnce}})),
                                  .price = price,
                                  .callback = behindBlocker(std::move(buy))});
}

void askHowManyToUse(int objectID, Amount most, CountedAction use) {
    if (most <= 0) return;
    // Wrapped before the branch, so that a single use raises the blocker too.
    const CountedAction action = behindBlocker(std::move(use));
    if (most == 1) return action(1);
    openWindow<ResourceUseLayer>({.isUse = true, .id = objectID, .maxNum = int(most), .callback = action});
}

void useFromBag(int objectID) {
    // Owning none gives 0, which ends the request without a window.
    askHowManyToUse(objectID, std::min<Amount>(ownedCount(objectID), MostAtOnce),
                    [objectID](int count) { sharedMgr<BagMgr>().UseGood(objectID, count); });
}

}  // namespace lantern

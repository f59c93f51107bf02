/*
 * Turns an offer into a row that either uses an owned item or buys and uses one to shorten a job.
 * setData settles the item and shop ids that the button handlers later read. Each handler looks
 * the job up afresh; marches are sped up directly, while other jobs first ask for a count.
 */
#include "app/views/queue/UseItemCell.h"

#include <algorithm>

#include "app/config/item/ObjectLT.h"
#include "app/config/shop/ShopLT.h"
#include "app/controllers/general/WaitingView.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/view/holdings.h"
#include "app/views/item/itemCounts.h"

namespace lantern {
namespace {

/// How many of an item finish the job; 0 for one that saves no time.
Amount neededToFinish(const QueueEntry& job, int itemID) {
    const Amount seconds = lookup<ObjectLT>().speedUpSeconds(itemID).value_or(0);
    // Rounds up: 250 seconds left at 60 per item need (250 + 59) / 60 = 5. The check also avoids
    // dividing by zero.
    return seconds > 0 ? (job.timeInfo->remaining() + seconds - 1) / seconds : 0;
}

/// The job may end while the player is choosing a count.
CountedAction ifStillRunning(const QueueEntry& job, CountedAction request) {
    return [queueType = job.queueType, timeID = job.timeInfo->timeid(), request](int count) {
        // If the job has ended meanwhile, nothing is spent and the waiting state is lifted.
        if (!QueueLogic::GetTimeQueue(queueType, timeID)) return WaitingView::stopWaiting();
        request(count);
    };
}

void speedUpMarch(const QueueEntry& march, MarchSpeedUp means) {
    WaitingView::startWaiting();
    sharedMgr<ArmyMgr>().ReqSpeedUpBattleQueue(march.armyID, march.timeInfo->timeid(), means);
}

}  // namespace

void UseItemCell::setData(const SpeedUpOffer& offer) {
    showObject(offer.index);
    // For an item not on sale the index is the item itself; otherwise it names a shop entry, whose
    // stock gives the item.
    if (offer.isNotSale) {
        shopID_ = 0;
        itemID_ = offer.index;
    } else if (const auto stock = ShopLogic::GetOwnStateInfo(offer.index)) {
        shopID_ = offer.index;
        itemID_ = stock->ObjectID;
    } else {
        return;
    }

    showOwned(owned());
    if (offer.isNotSale || owned() > 0)
        offerUse();
    else
        offerBuyAndUse(price());
}

Amount UseItemCell::owned() const {
    return ownedAmount(itemID_);
}

Amount UseItemCell::price() const {
    // A missing shop row or gold price gives 0, and btnBuyCheck then does nothing.
    const ShopRow* good = lookup<ShopLT>().find(objectCateID::SHOP_ITEM, shopID_);
    return good ? valueOf(good->Cond, objectCateID::GOLD) : 0;
}

void UseItemCell::btnUseCheck() {
    const auto job = QueueLogic::GetTimeQueue(queueType_, timeID_);
    if (!job) return;
    if (queueType_ == QueueType::MarchQue) return speedUpMarch(*job, {.itemID = itemID_, .shopID = {}});

    const Amount needed = neededToFinish(*job, itemID_);
    // Needing 5 with 8 owned offers 5. When the stock does not exceed the need, the stock is the
    // limit, capped by MostAtOnce.
    const Amount most = needed < owned() ? needed : std::min<Amount>(owned(), MostAtOnce);
    const auto spend = ifStillRunning(*job, [timeID = timeID_, itemID = itemID_](int count) {
        sharedMgr<TimeQueueMgr>().SpeedUp(timeID, itemID, count);
    });
    askHowManyToUse(itemID_, most, spend);
}

void UseItemCell::btnBuyCheck() {
    const auto job = QueueLogic::GetTimeQueue(queueType_, timeID_);
    if (!job || price() <= 0) return;
    if (queueType_ == QueueType::MarchQue) return speedUpMarch(*job, {.itemID = {}, .shopID = shopID_});

    const auto spend = ifStillRunning(*job, [timeID = timeID_, shopID = shopID_](int count) {
        sharedMgr<ShopMgr>().GetAndUse(shopID, timeID, count);
    });
    askHowManyToBuy(shopID_, price(), spend, neededToFinish(*job, itemID_));
}

}  // namespace lantern

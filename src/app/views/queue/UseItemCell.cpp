#include "app/views/queue/UseItemCell.h"

#include <algorithm>
#include <functional>

#include "app/config/item/ObjectLT.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/ErrDefine.h"
#include "app/controllers/general/WaitingView.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/ResourceUseLayer.h"

namespace lantern {
namespace {

/// Holds for what is bought, and for owned items that cannot finish the job anyway.
constexpr Amount mostAtOnce = 100;

/// How many of an item finish the job; 0 for one that saves no time.
Amount neededToFinish(const QueueEntry& job, int itemID) {
    const Amount seconds = lookup<ObjectLT>().speedUpSeconds(itemID).value_or(0);
    return seconds > 0 ? (job.timeInfo->remaining() + seconds - 1) / seconds : 0;
}

/// The job may end while the player is choosing a count.
std::function<void(int)> ifStillRunning(const QueueEntry& job, std::function<void(int count)> request) {
    return [queueType = job.queueType, timeID = job.timeInfo->timeid(), request](int count) {
        if (!QueueLogic::GetTimeQueue(queueType, timeID)) return;
        WaitingView::startWaiting();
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
    return sharedMgr<PlayerMgr>().GetGoodsCount(itemID_);
}

Amount UseItemCell::price() const {
    const ShopRow* good = lookup<ShopLT>().find(objectCateID::SHOP_ITEM, shopID_);
    return good ? valueOf(good->Cond, objectCateID::GOLD) : 0;
}

void UseItemCell::use() {
    const auto job = QueueLogic::GetTimeQueue(queueType_, timeID_);
    if (!job) return;
    if (queueType_ == QueueType::MarchQue) return speedUpMarch(*job, {.itemID = itemID_, .shopID = {}});

    const Amount needed = neededToFinish(*job, itemID_);
    const Amount most = needed < owned() ? needed : std::min(owned(), mostAtOnce);
    const auto spend = ifStillRunning(*job, [timeID = timeID_, itemID = itemID_](int count) {
        sharedMgr<TimeQueueMgr>().SpeedUp(timeID, itemID, count);
    });
    if (most == 1)
        spend(1);
    else if (most > 1)
        openWindow<ResourceUseLayer>(
            {.isUse = true, .id = itemID_, .maxNum = static_cast<int>(most), .callback = spend});
}

void UseItemCell::buy() {
    const auto job = QueueLogic::GetTimeQueue(queueType_, timeID_);
    if (!job || price() <= 0) return;
    if (queueType_ == QueueType::MarchQue) return speedUpMarch(*job, {.itemID = {}, .shopID = shopID_});

    const Amount affordable = sharedMgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD) / price();
    if (affordable <= 0) return ErrHandle::Handle(Err_Shop_Cond);

    const Amount most = std::min({neededToFinish(*job, itemID_), affordable, mostAtOnce});
    const auto spend = ifStillRunning(*job, [timeID = timeID_, shopID = shopID_](int count) {
        sharedMgr<ShopMgr>().GetAndUse(shopID, timeID, count);
    });
    if (most > 0)
        openWindow<ResourceUseLayer>({.id = shopID_, .maxNum = static_cast<int>(most), .callback = spend});
}

}  // namespace lantern

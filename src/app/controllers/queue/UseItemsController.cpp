/*
 * Shows one running job with its time bar and the items that can shorten it. The screen holds its
 * own copy of the job: queue events renew that copy along with the bar and the free row, or close
 * the screen. Bag and shop events rebuild the offers, because either can change what is owned or
 * on sale.
 */
#include "app/controllers/queue/UseItemsController.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "app/config/item/ObjectLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/logic/shop/ShopLogic.h"
#include "app/models/item/ItemEvents.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/view/fitting.h"
#include "app/views/LoadingBar/TimeLoadingBarBase.h"
#include "app/views/queue/FreeFinishCell.h"

namespace lantern {

UseItemsController::UseItemsController(const SpeedUpRoute& route, const QueueEntry& job)
    : SimpleControllerBase(job.queueType == QueueType::BuildingProQue ? "speed_up_building.json"
                                                                      : "speed_up.json"),
      cateid_(route.cateid),
      job_(job) {
    setTitle(route.title);
}

void UseItemsController::viewDidLoad() {
    // Must come before the listeners, since followJob uses bar_ without checking it.
    showJob();
    rows_.bind(recycler("list_items"), job_.queueType, job_.timeInfo->timeid());
    rows_.show(offers());

    listen(sharedMgr<TimeQueueMgr>(), [this](const QueueEvent& event) { followJob(event); });
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { rows_.update(offers()); });
    listen(sharedMgr<ShopMgr>(), [this](const ShopEvent&) { rows_.update(offers()); });

    if (QueueLogic::IsAllianceHelpCate(*job_.timeInfo))
        openScreen(GuideDialogueRoute{guideID::op_JoinAlliance});
}

void UseItemsController::showJob() {
    label("lab_job").setText(fmt::format("{}", fmt::join(job_.Desc, " · ")));
    Node& holder = widget("panel_bar");
    bar_ = &holder.add<TimeLoadingBarBase>(
        TimeLoadingBarBase::Options{.timeInfo = job_.timeInfo, .size = holder.size()});
    // Tests the same queue type as the constructor's choice of layout; the two must agree, as
    // panel_free is looked up only here. For other jobs freeRow_ stays null.
    if (job_.queueType == QueueType::BuildingProQue)
        freeRow_ = &addCentered(widget("panel_free"), make<FreeFinishCell>(job_));
}

// An event without an id counts as meant for this job. For job 12 an event with id 15 is dropped,
// while one with id 12 or none goes on.
void UseItemsController::followJob(const QueueEvent& event) {
    const int timeID = job_.timeInfo->timeid();
    // Marches are announced all at once, without an id.
    if (event.queueType != job_.queueType || event.timeID.value_or(timeID) != timeID) return;

    const auto job = QueueLogic::GetTimeQueue(job_.queueType, timeID);
    // An event without an id cannot say which job ended, so there the lookup decides. A REMOVE
    // that names this job closes the screen even if the lookup still finds it.
    if (!job || (event.timeID && event.type == OperateType::REMOVE)) return close();

    job_ = *job;
    // The bar and the free row were built with the old timeInfo, so each has to be handed the new
    // one.
    bar_->refreshView(job_.timeInfo);
    bar_->startTimer();
    if (freeRow_) freeRow_->setTimeInfo(job_.timeInfo);
}

std::vector<SpeedUpOffer> UseItemsController::offers() const {
    // By the time that an item saves, the shortest first; one that names no time comes last.
    std::vector<std::pair<std::int64_t, SpeedUpOffer>> timed;
    const auto add = [&timed](int itemID, SpeedUpOffer offer) {
        const auto seconds = lookup<ObjectLT>().speedUpSeconds(itemID);
        timed.emplace_back(seconds.value_or(std::numeric_limits<std::int64_t>::max()), offer);
    };
    for (const BagRow& item : ShopLogic::GetItemsNotForSaleByCate(cateid_))
        add(item.GoodID.ObjectID, {.index = item.GoodID.ObjectID, .isNotSale = true});
    // A good is timed by its first result, so it needs at least one. Its index is the shop id,
    // whereas an owned item's is the item id; isNotSale tells them apart.
    for (const ShopGood& good : ShopLogic::GetItemsByCate(cateid_))
        add(good.result(0).key(), {.index = good.shopid()});
    // Stable, so that at equal times owned items stay ahead of goods, having been added first. An
    // owned item of 3600 seconds and goods of 3600, 300 and no time come out as 300, owned 3600,
    // good 3600, no time.
    std::ranges::stable_sort(timed, {}, &std::pair<std::int64_t, SpeedUpOffer>::first);

    std::vector<SpeedUpOffer> offers;
    for (const auto& [seconds, offer] : timed)
        offers.push_back(offer);
    return offers;
}

}  // namespace lantern

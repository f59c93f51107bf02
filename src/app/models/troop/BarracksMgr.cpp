/*
 * Holds the troops and traps of the current city and the queues that train, build and cure them.
 * `Refresh` creates an item for each kind in the TroopLT table, and the server's records later
 * fill in the counts by state. Orders are only sent from here; the queues and counts change when
 * the server's messages arrive. Jobs are found by their time ID, whichever of the three queues
 * holds them. The init notice waits for the first production list and the first cure list.
 */
#include "app/models/troop/BarracksMgr.h"

#include <stdexcept>

#include "app/command/troop/TroopCmd.h"
#include "app/config/ItemLibClassify.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/Sound.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ViewEvents.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/util/rules/descriptions.h"
#include "base/Log.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Troop.h"
#include "protocol/proto/StoreHouse.pb.h"

namespace lantern {
namespace {

using objectCateID::ARMY;
using objectCateID::TRAP_ARMY;

constexpr const char* noSuchKind = "不存在该兵种，请检查数据是否正确！";

IdPair currentCityID() {
    return sharedMgr<CityMgr>().GetCurrentCityID();
}

// Adds up the troops that are away in the city's armies. Wounded ones are passed over, so they
// cost no upkeep here.
Amount upkeepOfArmies(const CityItem& city) {
    Amount upkeep = 0;
    for (const tutorial::ArmyInfoPB& army : city.GetArmyList()) {
        for (const tutorial::TroopDataPB& record : army.troopdata()) {
            if (!isWounded(static_cast<TroopState>(record.state())))
                upkeep += lookup<TroopLT>().total(toAmounts(record.troop()), &TroopRow::Upkeep);
        }
    }
    return upkeep;
}

}  // namespace

// Binds the replies, then registers as owner of both item categories and all three queues.
// `Refresh` comes last and builds the items that the handlers look up.
BarracksMgr::BarracksMgr() {
    TroopCmd::registerallpbfiles();
    onReplyOrPush(STC_TROOP_PRODUCT_DATA_BACK, &BarracksMgr::onProductData);
    onReply(STC_REQUEST_TROOP_PRODUCT_BACK, &BarracksMgr::onProductReply);
    onReply(STC_TROOP_PRODUCT_FINISH, &BarracksMgr::onProductFinish);
    onReplyOrPush(STC_REQUEST_CURE_TROOP_LIST_BACK, &BarracksMgr::onCureList);
    onReply(STC_CURE_TROOP_BACK, &BarracksMgr::onCureReply);
    onReply(STC_CURE_TROOP_FINISH, &BarracksMgr::onCureFinish);
    onReply(STC_UPDATE_TROOP_CENTER, &BarracksMgr::onTroopCenter);
    onReply(STC_DISMISS_TROOP_BACK, &BarracksMgr::onDismissReply);

    for (const int category : {ARMY, TRAP_ARMY})
        sharedMgr<ItemCenter>().addOwner(category, *this);
    for (const QueueType type : {QueueType::ArmyProQue, QueueType::TrapProQue, QueueType::CureProQue})
        sharedMgr<TimeQueueMgr>().addOwner(type, *this);
    BarracksMgr::Refresh();
}

// Afterwards both categories exist and each kind of the table has an item. `UpdateData` depends on
// this, as it uses the items without testing for null.
void BarracksMgr::Refresh() {
    productList_.clear();
    trapProductList_.clear();
    cureList_.clear();
    trooplist_ = {{ARMY, {}}, {TRAP_ARMY, {}}};
    // The first `kind` is the map's key and the second is the argument from which the item is
    // built.
    for (const int kind : lookup<TroopLT>().TroopIDList())
        trooplist_[ItemLibClassify::GetCateIDOID(kind)].try_emplace(kind, kind);
    awaited_ = {FirstReply::ProductData, FirstReply::CureList};
}

void BarracksMgr::Init() {
    ReqTroopProductInfo();
    ReqTroopCureList();
}

// Throws for a category other than the two that `Refresh` sets up.
const std::map<int, TroopItem>& BarracksMgr::trooplist(int category) const {
    return trooplist_.at(category);
}

// Searches troops and traps alike, so callers need not know the category. The pointer is good
// until the next `Refresh`, which rebuilds the maps.
const TroopItem* BarracksMgr::GetTroopItem(int kind) const {
    for (const auto& [category, items] : trooplist_)
        if (const auto item = items.find(kind); item != items.end()) return &item->second;
    return nullptr;
}

// True means that the kind is unlocked, in spite of the name; an unknown kind gives false.
bool BarracksMgr::CheckTroopLock(int kind) const {
    const TroopItem* item = GetTroopItem(kind);
    return item && item->UnLock();
}

// An unknown kind is treated as a programming error and throws, while a locked kind simply counts
// as 0, whatever number its item holds.
Amount BarracksMgr::GetIdleTroopCount(int kind) const {
    const TroopItem* item = GetTroopItem(kind);
    if (!item) throw std::logic_error(noSuchKind);
    return item->UnLock() ? item->stateCount(TroopState::Troop_Idle) : 0;
}

Amount BarracksMgr::GetIdleTroopTotalCount(int category) const {
    Amount sum = 0;
    for (const auto& [kind, item] : trooplist(category))
        sum += GetIdleTroopCount(kind);
    return sum;
}

// Differs from `GetIdleTroopTotalCount` in that locked kinds count too. With 50 idle of an
// unlocked kind and 20 of a locked one, this gives 70 and the other 50.
Amount BarracksMgr::GetTroopTotalCount(int category) const {
    Amount sum = 0;
    for (const auto& [kind, item] : trooplist(category))
        sum += item.stateCount(TroopState::Troop_Idle);
    return sum;
}

// Takes both categories and every state outside the cure, not just the idle troops.
Amount BarracksMgr::GetResourceLoad() const {
    Amounts carriers;
    for (const auto& [category, items] : trooplist_)
        for (const auto& [kind, item] : items)
            carriers[kind] = item.countOutsideCure();
    return lookup<TroopLT>().total(carriers, &TroopRow::Load);
}

// Sums the idle troops at home, the armies of the current city and the reinforcements, then
// applies the reduction once to the whole sum. Traps are not part of it.
Amount BarracksMgr::GetTroopUpKeep() const {
    Amounts idle;
    for (const auto& [kind, item] : trooplist(ARMY))
        idle[kind] = item.stateCount(TroopState::Troop_Idle);

    Amount upkeep = lookup<TroopLT>().total(idle, &TroopRow::Upkeep);
    if (const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem()) upkeep += upkeepOfArmies(*city);
    // The callback is optional; while none is set, reinforcements add nothing.
    if (reinforceUpKeep_) upkeep += reinforceUpKeep_();
    return reducedUpkeep(upkeep, GetReduceUpKeepPercentage());
}

// The reduction depends on the heroes who hold the Aediles position in the current city, so it can
// change with each appointment.
double BarracksMgr::GetReduceUpKeepPercentage() const {
    const std::vector<IdPair> aediles = sharedMgr<CityMgr>().heroesAt(City_Position::Aediles);
    return sharedMgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::ReduceUpKeep, aediles);
}

// A locked or unknown kind is logged and nothing is sent. Passing that test also proves that the
// item exists, which makes the unchecked dereference below valid.
void BarracksMgr::ProductTroop(int kind, Amount count, ProductionMode mode) {
    if (!CheckTroopLock(kind)) {
        logInfo("{}({}) 尚未解锁，不能招募！", objectName(kind), kind);
        return;
    }
    GetTroopItem(kind)->Product(count, currentCityID(), mode);
    sharedMgr<DataAnalysisMgr>().ProductTroop(kind, count);
}

// Ignores a locked or unknown kind without a log entry.
void BarracksMgr::DismissTroop(int kind, Amount count) {
    if (CheckTroopLock(kind)) GetTroopItem(kind)->Dismiss(count, currentCityID());
}

// Reported to the analytics on sending, without waiting for the server's answer.
void BarracksMgr::CureTroop(const Amounts& cureList, ProductionMode mode) {
    TroopCmd::sendCureTroop(cureList, currentCityID(), mode);
    sharedMgr<DataAnalysisMgr>().CureTroopList(cureList);
}

void BarracksMgr::ReqTroopProductInfo() {
    TroopCmd::sendTroopProductData();
}

void BarracksMgr::ReqTroopCureList() {
    TroopCmd::sendCureTroopList();
}

// Works in three passes. All kinds are reset first, so that one missing from the new data does not
// keep its old numbers; then the records are entered; the events come last, so that no listener
// sees a half-filled list.
void BarracksMgr::UpdateData(const TroopData& troopData) {
    for (const int kind : lookup<TroopLT>().TroopIDList())
        findItem(kind)->init();
    for (const tutorial::TroopDataPB& record : troopData)
        setCounts(record);

    for (const int kind : lookup<TroopLT>().TroopIDList())
        dispatch(TroopEvent{.ObjectID = kind});
    gViewEvent().dispatch(ViewEventEnum::event_hospital_cure_army{});
}

// An entry for a kind means that the player has it unlocked. The counts are left alone, since they
// come with the troop records.
void BarracksMgr::AddData(const tutorial::StoreItemPB& entry) {
    const int kind = entry.objectid().objectid();
    TroopItem* item = findItem(kind);
    if (!item) {
        logWarning("不存在兵种troopID={}，请检查数据是否正确！", kind);
        return;
    }
    item->unlock();
    dispatch(TroopEvent{.ObjectID = kind});
}

// Limited to the current city, although the queues store a city with each job.
std::vector<QueueJob> BarracksMgr::queueJobs(QueueType queueType) const {
    switch (queueType) {
        case QueueType::ArmyProQue: return productList_.jobsOf(currentCityID());
        case QueueType::TrapProQue: return trapProductList_.jobsOf(currentCityID());
        case QueueType::CureProQue: return cureList_.jobsOf(currentCityID());
        default: return {};
    }
}

// An ID that none of the three queues holds is ignored, here and in `RemoveTimeQueue`.
void BarracksMgr::UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) {
    if (TroopQueue* queue = queueHolding(timeInfo.timeid())) queue->retime(timeInfo);
}

void BarracksMgr::RemoveTimeQueue(int timeID) {
    if (TroopQueue* queue = queueHolding(timeID)) queue->remove(timeID);
}

/// The list may be partial: a job that it leaves out goes on.
void BarracksMgr::onProductData(const tutorial::TroopProductDataPB& list) {
    for (const tutorial::TroopProductPB& job : list.troopproductlist()) {
        if (TroopQueue* queue = queueFor(job))
            queue->put(job.timeid(), idPair(job.city()), job.troop(), job.timeinfo());
        else
            logWarning("造兵队列类型错误！");
    }
    // Called after the jobs are stored, so that they can be read when the notice goes out.
    InitCompleteNotice(FirstReply::ProductData);
}

// The event goes out for a refusal as well. The queue is not touched here: a new job enters it
// through `onProductData`.
void BarracksMgr::onProductReply(const tutorial::TroopProductPB& reply) {
    gViewEvent().dispatch(ViewEventEnum::event_producttroop{});
    presenter().stopWaiting();
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
}

// The job is sought by its time ID in both production queues, so its troop entries are not needed.
// The sound plays even if neither queue holds it.
void BarracksMgr::onProductFinish(const tutorial::TroopProductPB& job) {
    if (productList_.holds(job.timeid()))
        productList_.remove(job.timeid());
    else if (trapProductList_.holds(job.timeid()))
        trapProductList_.remove(job.timeid());
    presenter().playSound(Sound::TimeOver);
}

/// The list is complete: a job that it leaves out is over.
void BarracksMgr::onCureList(const tutorial::CureTroopListPB& list) {
    // Starts with all the jobs held and strikes out those listed; what is left has ended. Held 4
    // and 5, listed 5 and 6: 4 is removed, then 5 and 6 are put. Gathering the IDs first also
    // avoids removing jobs from the queue while walking through it.
    std::set<int> ended;
    for (const auto& [timeID, job] : cureList_.jobs())
        ended.insert(timeID);
    for (const tutorial::CureTroopPB& job : list.curetrooplist())
        ended.erase(job.timeinfo().timeid());

    for (const int timeID : ended)
        cureList_.remove(timeID);
    for (const tutorial::CureTroopPB& job : list.curetrooplist())
        cureList_.put(job.timeinfo().timeid(), idPair(job.city()), job.troop(), job.timeinfo());
    InitCompleteNotice(FirstReply::CureList);
}

void BarracksMgr::onCureReply(const tutorial::CureTroopPB& reply) {
    if (reply.err() == Err_None)
        gViewEvent().dispatch(ViewEventEnum::event_troop_cure_back{});
    else
        ErrHandle::Handle(reply.err());
    presenter().stopWaiting();
}

void BarracksMgr::onCureFinish(const tutorial::CureTroopPB& job) {
    cureList_.remove(job.timeinfo().timeid());
}

// The record is stored with whichever known city it names, but the items here mirror the current
// city, so they are updated for that one alone.
void BarracksMgr::onTroopCenter(const tutorial::CityDataPB& record) {
    const IdPair cityID = idPair(record.cityid());
    CityItem* city = sharedMgr<CityMgr>().GetCityItemByCityID(cityID);
    if (!city) return;
    city->SetTroops(record);
    if (cityID == currentCityID()) UpdateData(record.troopdata());
}

// Success changes nothing here; new counts arrive through `onTroopCenter`.
void BarracksMgr::onDismissReply(const tutorial::TroopProductPB& reply) {
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
}

// `erase` returns 0 for a kind of reply already seen, so later lists do not repeat the notice. If
// the cure list comes first, the production list triggers it, and the other way round.
void BarracksMgr::InitCompleteNotice(FirstReply reply) {
    if (awaited_.erase(reply) > 0 && awaited_.empty())
        gViewEvent().dispatch(ViewEventEnum::event_initnotice{"BarracksMgr"});
}

// Each entry sets the count for the record's one state and unlocks its kind, even when the count
// is 0. An unknown kind is logged and skipped, and the remaining entries still apply.
void BarracksMgr::setCounts(const tutorial::TroopDataPB& record) {
    for (const tutorial::SingleDataPB& entry : record.troop()) {
        TroopItem* item = findItem(entry.key());
        if (!item) {
            logWarning(noSuchKind);
            continue;
        }
        item->unlock();
        item->setStateCount(static_cast<TroopState>(record.state()), entry.value());
    }
}

// Casting away const is legitimate, because the items belong to this object, which is not const in
// this method.
TroopItem* BarracksMgr::findItem(int kind) {
    return const_cast<TroopItem*>(GetTroopItem(kind));
}

/// The last entry that is a troop or a trap decides.
TroopQueue* BarracksMgr::queueFor(const tutorial::TroopProductPB& job) {
    // Stays null when no entry belongs to either category, and the caller then logs the job and
    // drops it. A troop followed by a trap ends in the trap queue.
    TroopQueue* queue = nullptr;
    for (const tutorial::SingleDataPB& entry : job.troop()) {
        const int category = ItemLibClassify::GetCateIDOID(entry.key());
        if (category == ARMY) queue = &productList_;
        if (category == TRAP_ARMY) queue = &trapProductList_;
    }
    return queue;
}

// Relies on a time ID belonging to one queue at most, as the first match is returned.
TroopQueue* BarracksMgr::queueHolding(int timeID) {
    for (TroopQueue* queue : {&productList_, &trapProductList_, &cureList_})
        if (queue->holds(timeID)) return queue;
    return nullptr;
}

}  // namespace lantern

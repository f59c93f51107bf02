/*
 * Sends the player's equipment and crafting requests and mirrors what the server makes of them. A
 * request changes nothing here: cards change through AddData and UpdateData, and jobs through the
 * crafting list and the time queue calls. The player's cards are held twice, in equiplist_ and as
 * sorted rows in cardRows_, and whatever adds, drops or updates a card must do so in both. Job
 * changes are announced through TimeQueueMgr, and queueJobs gives the jobs of the current city.
 */
#include "app/models/equipment/EquipCardMgr.h"

#include <algorithm>

#include "app/command/equipment/EquipCardCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "protocol/globalcmd/EquipCard.h"
#include "protocol/proto/StoreHouse.pb.h"

namespace lantern {
namespace {

/// Bounds what a job's record can make the client list; no recipe takes more.
constexpr Amount MostUnitsOfMaterial = 4;

// The pointer leads into the map, so it holds only until that card is erased or the map is
// cleared.
const EquipCardItem* findCard(const EquipCardMgr::Cards& cards, IdPair id) {
    const auto card = cards.find(id);
    return card == cards.end() ? nullptr : &card->second;
}

// A binary search, so the rows must stay sorted by id. It returns the first row not below `id`,
// which may be the end or another card's row; callers compare the id before they touch it.
BagMgr::Rows::iterator rowAt(BagMgr::Rows& rows, IdPair id) {
    return std::ranges::lower_bound(rows, id, {}, &BagRow::GoodID);
}

// With rows for cards 1 and 3, card 2 finds the row of 3 and is inserted before it, which keeps
// the order that rowAt needs.
void keepRow(BagMgr::Rows& rows, const EquipCardItem& card) {
    const auto row = rowAt(rows, card.id());
    if (row != rows.end() && row->GoodID == card.id())
        row->LV = card.lv();
    else
        rows.insert(row, {.GoodID = card.id(), .LV = card.lv()});
}

void dropRow(BagMgr::Rows& rows, IdPair id) {
    const auto row = rowAt(rows, id);
    if (row != rows.end() && row->GoodID == id) rows.erase(row);
}

/// A gem that only takes the place of another is not worth a notice.
void popGemNotices(const std::map<int, int>& before, const std::map<int, int>& after) {
    // A slot going from 0 to gem 7 pops EquipGem for 7, and from 7 to 0 DownGem for 7. A slot that
    // first appears in `after` is not visited and gives no notice.
    for (const auto& [index, oldGem] : before) {
        // `at` finds the slot because EquipCardItem::update writes slots but never removes one.
        const int newGem = after.at(index);
        if (oldGem == 0 && newGem != 0)
            presenter().setPopInfo({.type = InfoType::EquipGem, .itemID = newGem});
        if (oldGem != 0 && newGem == 0) presenter().setPopInfo({.type = InfoType::DownGem, .itemID = oldGem});
    }
}

// Call it after equipMergeList_ has changed, so that a listener asking for queueJobs gets the new
// state.
void announceJob(OperateType type, int timeID) {
    sharedMgr<TimeQueueMgr>().dispatchQueueEvent(type, QueueType::EquipMergeProQue, timeID);
}

void countDown(MergeEquipJob& job, const tutorial::TimeInfoPB& timeInfo) {
    job.timeInfo = makeTimeInfo(timeInfo);
    job.Timer.start(job.timeInfo);
}

}  // namespace

EquipCardMgr::EquipCardMgr() {
    EquipCardCmd::registerallpbfiles();
    sharedMgr<ItemCenter>().addOwner(objectCateID::EQUIPMENT, *this);
    sharedMgr<TimeQueueMgr>().addOwner(QueueType::EquipMergeProQue, *this);
    // Returns a copy of the rows as they stand when it is called, so the receiver may reorder it
    // freely.
    sharedMgr<BagMgr>().setEquipmentSource([this] { return cardRows_; });

    // These replies matter only when they refuse; a success shows in the store-house notices.
    const auto showRefusal = [](const auto& reply) {
        if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
    };
    onReply(STC_REQUEST_EQUIP_CARD_BACK, showRefusal);
    onReply(STC_REQUEST_DOWN_EQUIP_CARD_BACK, showRefusal);
    onReply(STC_BREAK_EQUIP_BACK, showRefusal);
    onReply(STC_MERGE_GEM_BACK, &EquipCardMgr::MergeGemRsp);
    onReply(STC_MERGE_EQUIP_BACK, &EquipCardMgr::MergeEquipRsp);
    onReplyOrPush(STC_MERGE_EQUIP_LIST_BACK, &EquipCardMgr::MergeEquipListRsp);
    // It tells nothing that the store-house notices after it do not.
    onReplyOrPush(STC_BREAK_DATA_BACK, [](const tutorial::BreakEquipData&) {});
}

// Rows and cards must be emptied together. Jobs go without a REMOVE announcement.
void EquipCardMgr::Refresh() {
    equiplist_.clear();
    cardRows_.clear();
    otherEquipList_.clear();
    equipMergeList_.clear();
}

const EquipCardItem* EquipCardMgr::ownCard(IdPair card) const {
    return findCard(equiplist_, card);
}

const EquipCardItem* EquipCardMgr::GetEquipInfo(IdPair card) const {
    const EquipCardItem* own = ownCard(card);
    return own ? own : findCard(otherEquipList_, card);
}

void EquipCardMgr::WearEquip(IdPair hero, IdPair card, int slotIndex) {
    if (ownCard(card)) EquipCardCmd::sendReqEquipCard(hero, card, slotIndex);
}

void EquipCardMgr::UnloadEquip(IdPair hero, IdPair card, int slotIndex) {
    if (ownCard(card)) EquipCardCmd::sendReqDownEquipCard(hero, card, slotIndex);
}

// The same request as for wearing a card, with the card in the hero's place and the gem given by
// its object id alone.
void EquipCardMgr::InlayGem(IdPair card, int gemID, int slotIndex) {
    if (ownCard(card)) EquipCardCmd::sendReqEquipCard(card, {gemID}, slotIndex);
}

void EquipCardMgr::UnloadGem(IdPair card, int gemID, int slotIndex, GemDown_Cate way,
                             std::optional<int> shopID) {
    if (ownCard(card)) EquipCardCmd::sendReqDownEquipCard(card, {gemID}, slotIndex, way, shopID);
}

void EquipCardMgr::DisintegrateEquip(IdPair card) {
    if (ownCard(card)) EquipCardCmd::sendBreakEquip(card);
}

void EquipCardMgr::MergeEquip(int recipeID, bool isInstant, const std::vector<int>& materials) {
    EquipCardCmd::sendMergeEquip(recipeID, isInstant, materials);
}

void EquipCardMgr::MergeGemOrMaterial(int productID) {
    EquipCardCmd::sendMergeGem(productID);
}

void EquipCardMgr::ReqMergeEquipList() {
    EquipCardCmd::sendMergeEquipList();
}

// The count works as a sign here: 1 adds a card, -1 removes it, and other values are ignored.
// Adding an id already held replaces the whole card, so unlike an update it also forgets the gems
// that the record leaves out.
void EquipCardMgr::AddData(const tutorial::StoreItemPB& entry) {
    const IdPair id = idPair(entry.objectid());
    if (entry.count() == 1) {
        const auto held = equiplist_.insert_or_assign(id, EquipCardItem(id, entry.equipdata())).first;
        keepRow(cardRows_, held->second);
    }
    if (entry.count() == -1) {
        equiplist_.erase(id);
        dropRow(cardRows_, id);
    }
}

void EquipCardMgr::UpdateData(const tutorial::StoreItemPB& entry) {
    const auto held = equiplist_.find(idPair(entry.objectid()));
    if (held == equiplist_.end()) return;

    auto& [id, card] = *held;
    // A copy, since the update overwrites the slots in place and the old gems are needed for the
    // notices.
    const std::map<int, int> gemsBefore = card.slot();
    card.update(entry.equipdata());
    // The row follows before the events go out, so that a listener reading cardRows finds the new
    // level.
    keepRow(cardRows_, card);
    popGemNotices(gemsBefore, card.slot());

    const EquipEvent event{.ObjectID = id.ObjectID, .PrivateID = id.PrivateID};
    dispatchObjectIDEvent(event);
    dispatch(event);
}

// Leaves cardRows_ alone, because the rows cover the player's own cards only.
void EquipCardMgr::AddOtherEquipData(const tutorial::EquipPB& data) {
    const IdPair id = idPair(data.equipid());
    otherEquipList_.insert_or_assign(id, EquipCardItem(id, data));
}

// The queue type needs no check: this manager registers for the crafting queue alone.
std::vector<QueueJob> EquipCardMgr::queueJobs(QueueType) const {
    std::vector<QueueJob> jobs;
    const IdPair city = sharedMgr<CityMgr>().GetCurrentCityID();
    for (const auto& [timeID, job] : equipMergeList_) {
        if (job.city == city)
            jobs.push_back({.timeInfo = job.timeInfo, .reelID = job.reelID, .materialList = job.item});
    }
    return jobs;
}

// A time id without a job is ignored and not announced.
void EquipCardMgr::UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) {
    const auto job = equipMergeList_.find(timeInfo.timeid());
    if (job == equipMergeList_.end()) return;
    countDown(job->second, timeInfo);
    announceJob(OperateType::CHANGE, timeInfo.timeid());
}

void EquipCardMgr::RemoveTimeQueue(int timeID) {
    if (equipMergeList_.erase(timeID) > 0) announceJob(OperateType::REMOVE, timeID);
}

void EquipCardMgr::MergeGemRsp(const tutorial::MergeGemPB& reply) {
    // Comes before the error check, so that a refusal ends the waiting too.
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    gViewEvent().dispatch(ViewEventEnum::event_combine_gem_success{});
}

void EquipCardMgr::MergeEquipRsp(const tutorial::MergeEquipPB& reply) {
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    // A crafting that takes time gives no success event here; that follows when its job drops out
    // of the list.
    if (reply.isinstant())
        gViewEvent().dispatch(ViewEventEnum::event_merge_equipment_success{reply.reelid()});
}

void EquipCardMgr::MergeEquipListRsp(const tutorial::MergeEquipListPB& list) {
    endJobsMissingFrom(list);
    for (const tutorial::MergeEquipJob& job : list.mergelist())
        hold(job);
    // Sent for each list, even an empty one: DataLoadMgr waits for this name before it reports the
    // game data as ready.
    gViewEvent().dispatch(ViewEventEnum::event_initnotice{"EquipCardMgr"});
}

void EquipCardMgr::endJobsMissingFrom(const tutorial::MergeEquipListPB& list) {
    // Starts with all held jobs and strikes out those still listed: with jobs 11 and 12 held and
    // only 12 in the list, 11 remains. It is a separate map because RemoveTimeQueue erases from
    // equipMergeList_, which must not happen while looping over that.
    std::map<int, int> recipeOfEnded;
    for (const auto& [timeID, job] : equipMergeList_)
        recipeOfEnded[timeID] = job.reelID;
    for (const tutorial::MergeEquipJob& job : list.mergelist())
        recipeOfEnded.erase(job.timeid());

    for (const auto& [timeID, reelID] : recipeOfEnded) {
        gViewEvent().dispatch(ViewEventEnum::event_merge_equipment_success{reelID});
        RemoveTimeQueue(timeID);
    }
}

// Creates the job or overwrites the one held under the same time id; either way it is announced as
// ADD.
void EquipCardMgr::hold(const tutorial::MergeEquipJob& received) {
    MergeEquipJob& job = equipMergeList_[received.timeid()];
    job.reelID = received.reelid();
    job.city = idPair(received.city());
    // Without this, a job listed again would gather its materials twice.
    job.item.clear();
    // Material 5 with value 3 becomes 5, 5, 5. A value of 9 is cut to four units, and a negative
    // one to none, as it would otherwise turn into a huge count.
    for (const tutorial::SingleDataPB& material : received.item())
        job.item.insert(job.item.end(), std::clamp<Amount>(material.value(), 0, MostUnitsOfMaterial),
                        material.key());
    countDown(job, received.timeinfo());
    announceJob(OperateType::ADD, received.timeid());
}

}  // namespace lantern

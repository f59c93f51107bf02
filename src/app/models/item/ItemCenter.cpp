/*
 * Loads the store houses and applies later changes to them, sending each entry either to the owner
 * signed up for its category or to ItemMgr. ReqInitGameData asks for the houses, LibraryBack fills
 * them and announces readiness once none is awaited. The two notice handlers apply changes to what
 * is held, and gather in a ChangeReport what the player is to be shown. Owners must have signed up
 * by then, or their entries go to ItemMgr instead.
 */
#include "app/models/item/ItemCenter.h"

#include <algorithm>

#include "app/command/item/itemcentercmd.h"
#include "app/config/ItemLibClassify.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/bagCates.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/general/GameTop.h"
#include "app/models/item/BagMgr.h"
#include "app/models/item/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "base/Log.h"
#include "protocol/globalcmd/StoreHouse.h"

namespace lantern {
namespace {

using namespace objectCateID;
using Entry = tutorial::StoreItemPB;

bool fliesToCounter(int cateID) {
    return isBagCate(cateID) || cateID == GOLD || cateID == CHIP_COIN || cateID == PRIVATE_ITEM;
}

int cateOf(const Entry& entry) {
    return ItemLibClassify::GetCateIDOID(entry.objectid().objectid());
}

bool isTroop(const Entry& entry) {
    return cateOf(entry) == ARMY || cateOf(entry) == TRAP_ARMY;
}

void store(const Entry& entry) {
    sharedMgr<ItemMgr>().AddItem(idPair(entry.objectid()), entry.count());
}

/// Tells of each change of one notice as it is applied, and at the end shows all its gains at once.
class ChangeReport {
public:
    void add(const Entry& entry) {
        const IdPair id = idPair(entry.objectid());
        sharedMgr<PlayerMgr>().dispatchIDEvent(id);
        sharedMgr<BagMgr>().dispatchIDEvent(id);
        // Losses are announced by the events above but are not gains to show. Two entries of the
        // same object stay two rewards.
        if (entry.count() > 0 && fliesToCounter(cateOf(entry)))
            gains_.push_back({id.ObjectID, entry.count()});
    }

    void showGains() const {
        if (!gains_.empty()) presenter().setPopInfo({.type = InfoType::GetItem, .rewards = gains_});
    }

private:
    std::vector<PopInfo::Reward> gains_;
};

/// Experience is counted within its level, so across a level-up only the totals tell what was gained.
void showVipGain(const tutorial::StoreHouseMsg& notice, Amount totalBefore) {
    // Nothing is shown for a notice without experience. With a total of 950 before and 1020 after,
    // the player sees 70, whatever the count within the level did.
    const auto experience = std::ranges::find(notice.item(), VIP_EXP, cateOf);
    if (experience == notice.item().end()) return;
    const auto level = std::ranges::find(notice.item(), VIP_LV, cateOf);
    presenter().setPopInfo(
        {.type = InfoType::VIP_EXP,
         .num = VipLogic::totalExp() - totalBefore,
         .viplv_add = level == notice.item().end() ? 0 : static_cast<int>(level->count())});
}

/// Without one of its store houses the game could never open.
void leaveGame(int err) {
    logWarning("ItemCenter:LibraryBack storehousemsg.err={}", err);
    GameTop& gametop = gModuleMgr().gametop();
    global().gameStatus = gameStatusEnum::Disconnect;
    gametop.ShutDown();
    gametop.ReloadLoginScene();
    ErrHandle::Handle(err);
}

}  // namespace

ItemCenter::ItemCenter() {
    onReply(STC_REQUEST_ITEM_STORE_HOUSE_BACK, &ItemCenter::LibraryBack);
    onReplyOrPush(STC_USE_OR_ADD_OBJECT_BACK, &ItemCenter::UseOrAddNotify);
    onReplyOrPush(STC_USE_UPDATE_OBJECT_BACK, &ItemCenter::UpdateNotify);
    onReply(STC_REQUIST_USE_BOJECT_BACK, &ItemCenter::UseItemBack);
    itemcentercmd::registerallpbfiles();
}

// The owners stay signed up. A late reply still fills its store house, but cannot announce
// readiness while nothing is awaited.
void ItemCenter::Refresh() {
    awaited_.clear();
    libdataready_ = false;
}

void ItemCenter::ReqInitGameData() {
    for (const int index : ItemLibClassify::GetLibraryList()) {
        awaited_.insert(index);
        itemcentercmd::reqstorehouse(index);
    }
}

void ItemCenter::UseItem(int objectID, int count) {
    itemcentercmd::useobject(objectID, count);
}

void ItemCenter::LibraryBack(const tutorial::StoreHouseMsg& reply) {
    if (reply.err() != Err_None) return leaveGame(reply.err());

    ItemMgr& items = sharedMgr<ItemMgr>();
    // Emptied first because the reply lists totals: setting them alone would leave behind what is
    // no longer held.
    items.resetLibrary(reply.cate());
    for (const Entry& entry : reply.item()) {
        if (StoreOwner* owner = ownerOf(entry))
            owner->AddData(entry);
        else
            items.SetItem(idPair(entry.objectid()), entry.count());
    }

    // With two houses awaited, the first reply stops here and the second announces. A reply that
    // was not awaited refreshes its house without a second announcement.
    const bool wasAwaited = awaited_.erase(reply.cate()) > 0;
    if (!wasAwaited || !awaited_.empty()) return;
    libdataready_ = true;
    dispatch(ITEMCENTER_DATAREADY_EVENT{});
}

void ItemCenter::UseOrAddNotify(const tutorial::StoreHouseMsg& notice) {
    // Must be read before the loop applies the entries, as showVipGain subtracts it from the new
    // total.
    const Amount vipExpBefore = VipLogic::totalExp();
    ChangeReport report;
    for (const Entry& entry : notice.item()) {
        StoreOwner* owner = ownerOf(entry);
        if (owner)
            owner->AddData(entry);
        else
            store(entry);
        // Reported after the change is applied, so that listeners read the new count. Of the owned
        // categories only equipment is reported here.
        if (!owner || cateOf(entry) == EQUIPMENT) report.add(entry);
    }
    report.showGains();
    gViewEvent().dispatch(ViewEventEnum::event_craft_equip_finish{});
    showVipGain(notice, vipExpBefore);
}

void ItemCenter::UpdateNotify(const tutorial::StoreHouseMsg& notice) {
    ChangeReport report;
    for (const Entry& entry : notice.item()) {
        // Checked before the owner, which would otherwise take the entry.
        if (isTroop(entry)) {
            // Their counts come with the city's data.
            report.add(entry);
        } else if (StoreOwner* owner = ownerOf(entry)) {
            // Passed on without a report, equipment included.
            owner->UpdateData(entry);
        } else {
            store(entry);
            report.add(entry);
        }
    }
    report.showGains();
}

void ItemCenter::UseItemBack(const tutorial::UsePB& reply) {
    // Comes before the check, so that a refusal lifts the blocker too.
    presenter().stopWaiting();
    // The screen may have closed as after a use; a refusal must not pass for one.
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
}

StoreOwner* ItemCenter::ownerOf(const Entry& entry) const {
    const auto owner = owners_.find(cateOf(entry));
    return owner == owners_.end() ? nullptr : owner->second;
}

}  // namespace lantern

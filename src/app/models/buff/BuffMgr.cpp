/*
 * Keeps the running buffs in a map by time id and adds up, on request, what they and the other
 * contributors give to a property. A list from the server, asked for or pushed, goes through
 * BuffListRsp: buffs it does not name are dropped first, then its entries are stored or erased one
 * by one. No sum is cached, so a total reflects what the map and the sources hold at that moment.
 * Notices about revenge shops become an event and leave the map alone.
 */
#include "app/models/buff/BuffMgr.h"

#include <algorithm>

#include "app/command/buff/BuffCmd.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/ViewEvents.h"
#include "protocol/globalcmd/Buff.h"

namespace lantern {
namespace {

struct RevengeShop {
    int buffID;
    int shopID;
    RevengeCate reminder;
};

constexpr RevengeShop revengeShops[] = {
    {PropertyAdditionID::PVPLostShopBuff, objectCateID::PVPLOST_SHOP_ITEM, RevengeCate::pvplost},
    {PropertyAdditionID::HeroDeathShopBuff, objectCateID::HERO_DEATH_SHOP_ITEM, RevengeCate::hero_death},
    {PropertyAdditionID::TroopDeathShopBuff, objectCateID::TROOP_DEATH_SHOP_ITEM, RevengeCate::troop_death},
};

bool names(const tutorial::BuffPropertyListPB& list, int timeID) {
    return std::ranges::any_of(list.bufflist(),
                               [timeID](const auto& buff) { return buff.timeinfo().timeid() == timeID; });
}

}  // namespace

BuffMgr::BuffMgr() {
    onReplyOrPush(STC_REQUEST_BUFF_PROPERTY_LIST_BACK, &BuffMgr::BuffListRsp);
    onReply(STC_ADD_SHOPBUFF, &BuffMgr::RevengeBuffListRsp);
    BuffCmd::registerallpbfiles();
}

void BuffMgr::Refresh() {
    bufflist_.clear();
}

double BuffMgr::GetAdditionPercentage(int addID, const std::vector<IdPair>& heroidList) const {
    double sum = 0;
    for (const AdditionSource& source : sources_)
        sum += source(addID, heroidList);
    for (const auto& [timeID, buff] : bufflist_)
        for (const tutorial::AddPropertyPB& property : buff.addProperty)
            if (property.addpropertyid() == addID) sum += property.value();
    sum += VipLogic::GetVipAddition(addID);
    return sum + GetExecuteBuffList()[addID];
}

Rates BuffMgr::GetExecuteBuffList() const {
    return executeBuffSource_ ? executeBuffSource_() : Rates{};
}

// Takes the first match in order of time id. If several buffs add to the property, the others go
// unreported here, though the sum above counts them all.
const Buff* BuffMgr::GetBuff(int addID) const {
    for (const auto& [timeID, buff] : bufflist_)
        if (std::ranges::count(buff.addProperty, addID, &tutorial::AddPropertyPB::addpropertyid) > 0)
            return &buff;
    return nullptr;
}

void BuffMgr::ReqBuffList() {
    BuffCmd::sendReqBuffList();
}

void BuffMgr::DeleteProtect() {
    BuffCmd::sendDeleteProtect();
}

void BuffMgr::BuffListRsp(const tutorial::BuffPropertyListPB& list) {
    lastList_ = list;
    dropBuffsMissingFrom(list);
    for (const tutorial::BuffPropertyPB& received : list.bufflist()) {
        if (received.timeinfo().remaining() > 0)
            hold(received);
        else
            bufflist_.erase(received.timeinfo().timeid());
    }
    gViewEvent().dispatch(ViewEventEnum::event_initnotice{"BuffMgr"});
}

void BuffMgr::dropBuffsMissingFrom(const tutorial::BuffPropertyListPB& list) {
    std::vector<tutorial::AddPropertyPB> ended;
    // With 7 and 9 held and a list naming only 9, buff 7 goes. Its properties are copied out
    // first, because returning true destroys the entry.
    std::erase_if(bufflist_, [&](const auto& held) {
        if (names(list, held.first)) return false;
        ended.insert(ended.end(), held.second.addProperty.begin(), held.second.addProperty.end());
        return true;
    });
    // Only now, so that a listener who asks again no longer finds them.
    announce(OperateType::REMOVE, ended);
}

// Creates the entry or overwrites the one with the same time id, so a renewed buff is not held
// twice. The announcement comes last, when listeners can already read the new values.
void BuffMgr::hold(const tutorial::BuffPropertyPB& received) {
    Buff& buff = bufflist_[received.timeinfo().timeid()];
    buff.timeInfo = makeTimeInfo(received.timeinfo());
    buff.addProperty.assign(received.addproperty().begin(), received.addproperty().end());
    buff.Timer.start(buff.timeInfo);
    announce(OperateType::CHANGE, buff.addProperty);
}

void BuffMgr::announce(OperateType type, const std::vector<tutorial::AddPropertyPB>& properties) const {
    for (const tutorial::AddPropertyPB& property : properties)
        dispatch(BuffEvent{type, property.addpropertyid()});
}

void BuffMgr::RevengeBuffListRsp(const tutorial::SingleDataPB& notice) {
    const auto shop = std::ranges::find(revengeShops, notice.key(), &RevengeShop::buffID);
    // Keys other than those in the table are ignored. For a listed one the event goes out whatever
    // the value is; 1 only adds the reminder.
    if (shop == std::end(revengeShops)) return;
    const bool shouldRemind = notice.value() == 1;
    dispatch(RevengeShopEvent{shop->shopID, shouldRemind ? std::optional(shop->reminder) : std::nullopt});
}

}  // namespace lantern

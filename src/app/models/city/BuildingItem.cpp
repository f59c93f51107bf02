/*
 * Holds the state of one building and turns changes of its countdown into queue events.
 * SetTimeInfo compares the old time with the new to tell a job's start, change and end apart; the
 * order methods only send requests and leave the state as it is.
 */
#include "app/models/city/BuildingItem.h"

#include <utility>

#include "app/command/city/citybuildingcmd.h"
#include "app/models/queue/TimeQueueMgr.h"

namespace lantern {
namespace {

void announceJob(OperateType type, int timeID) {
    sharedMgr<TimeQueueMgr>().dispatchQueueEvent(type, QueueType::BuildingProQue, timeID);
}

}  // namespace

BuildingItem::BuildingItem(IdPair id) : id_(id), OnlyOne_(lookup<BuildLT>().GetOnlyOne(id.ObjectID)) {}

Amount BuildingItem::GetResource(int resourceID) const {
    Amount total = 0;
    // Entries with the same key add up, so 30 and 20 make 50; without a match the result is 0.
    for (const auto& entry : resource_.resourcelist())
        if (entry.key() == resourceID) total += entry.value();
    return total;
}

void BuildingItem::SetTimeInfo(const tutorial::TimeInfoPB& received) {
    // The new time must be in place before isBusy(), which reads it, and the old one is needed
    // below to tell the cases apart.
    const TimeInfo old = std::exchange(timeInfo_, makeTimeInfo(received));
    if (isBusy()) {
        timer_.start(timeInfo_);
        announceJob(old->remaining() > 0 ? OperateType::CHANGE : OperateType::ADD, timeInfo_->timeid());
        return;
    }
    timer_.removeTime();
    // The ended job is announced under its old id. An idle building that stays idle had id 0 and
    // announces nothing.
    if (old->timeid() > 0) announceJob(OperateType::REMOVE, old->timeid());
}

void BuildingItem::Create(int plotTag, ProductionMode mode) const {
    citybuildingcmd::sendCreateBuilding(id_.ObjectID, plotTag, mode);
}

void BuildingItem::Upgrade(ProductionMode mode) const {
    citybuildingcmd::sendUpgradeBuilding(id_, mode);
}

void BuildingItem::Demolish(ProductionMode mode) const {
    citybuildingcmd::sendDemolishBuilding(id_, mode);
}

void BuildingItem::SpeedUpByVip() const {
    citybuildingcmd::sendSpeedUpByVip(id_);
}

}  // namespace lantern

/*
 * Applies server records to one research and turns each change of its time record into a queue
 * event. Both ways in, a full record and a bare time record, meet in SetTimeInfo.
 */
#include "app/models/research/TechnologyItem.h"

#include "app/command/research/TechnologyCmd.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "protocol/proto/TechnologyPB.pb.h"

namespace lantern {
namespace {

void announce(OperateType type, int timeID) {
    sharedMgr<TimeQueueMgr>().dispatchQueueEvent(type, QueueType::TechProQue, timeID);
}

}  // namespace

void TechnologyItem::Research(ProductionMode way) const {
    TechnologyCmd::sendResearchTechnology({ObjectID_, PrivateID_}, way);
}

void TechnologyItem::apply(const tutorial::TechnologyDataPB& data) {
    lv_ = data.lv();
    state_ = static_cast<TechnologyState>(data.state());
    UnLock_ = true;
    SetTimeInfo(data.timeinfo());
}

void TechnologyItem::SetTimeInfo(const tutorial::TimeInfoPB& timeInfo) {
    // Both are read before the record is replaced, as they decide which event goes out.
    const bool wasRunning = hasTimeLeft();
    const int oldTimeID = timeInfo_->timeid();
    timeInfo_ = makeTimeInfo(timeInfo);

    if (hasTimeLeft()) {
        timer_.start(timeInfo_);
        announce(wasRunning ? OperateType::CHANGE : OperateType::ADD, timeInfo_->timeid());
    } else {
        timer_.removeTime();
        // An item that had no job stays silent, so repeated idle records announce nothing.
        if (oldTimeID > 0) announce(OperateType::REMOVE, oldTimeID);
    }
}

}  // namespace lantern

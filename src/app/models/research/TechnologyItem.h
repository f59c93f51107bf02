#pragma once

#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "app/models/queue/TimerItem.h"

namespace tutorial {
class TechnologyDataPB;
}

namespace lantern {

/// One research of the player. It is locked, at level 0, until the store house names it.
class TechnologyItem {
public:
    TechnologyItem(int researchID, int maxLv) : ObjectID_(researchID), MaxLv_(maxLv) {}

    int ObjectID() const { return ObjectID_; }
    int PrivateID() const { return PrivateID_; }
    int lv() const { return lv_; }
    int MaxLv() const { return MaxLv_; }
    bool UnLock() const { return UnLock_; }
    TechnologyState state() const { return state_; }
    /// Never null; empty while it has not been researched.
    const TimeInfo& timeInfo() const { return timeInfo_; }
    bool hasTimeLeft() const { return timeInfo_->remaining() > 0; }
    bool isAtTop() const { return lv_ >= MaxLv_; }

    void Research(ProductionMode way) const;

    void setPrivateID(int privateID) { PrivateID_ = privateID; }
    /// Takes the server's level, state and time, and with them counts as unlocked.
    void apply(const tutorial::TechnologyDataPB& data);
    /// Announces the job's start, change or end, as the new record differs from the old.
    void SetTimeInfo(const tutorial::TimeInfoPB& timeInfo);

private:
    int ObjectID_;
    int PrivateID_ = 0;
    int lv_ = 0;
    int MaxLv_;
    bool UnLock_ = false;
    TechnologyState state_ = TechnologyState::Lock;
    TimeInfo timeInfo_ = makeTimeInfo({});
    TimerItem timer_;
};

}  // namespace lantern

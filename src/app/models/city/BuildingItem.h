#pragma once

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "app/models/queue/TimerItem.h"
#include "protocol/IdPair.h"
#include "protocol/proto/BuildPB.pb.h"

namespace lantern {

/// One building of a city. Its countdown only counts: the level rises, and the job ends, when the server says
/// so. Any push may replace it, so views keep its id and ask the city again.
class BuildingItem {
public:
    explicit BuildingItem(IdPair id);

    IdPair id() const { return id_; }
    /// 0 while its first construction runs.
    int lv() const { return mapBlock_.lv(); }
    BlockState blockState() const { return static_cast<BlockState>(mapBlock_.blockstate()); }
    int plotTag() const { return mapBlock_.posinfo().x(); }
    OnlyOne onlyOne() const { return OnlyOne_; }

    /// Never null; an idle building's has no time left.
    const TimeInfo& timeInfo() const { return timeInfo_; }
    bool isBusy() const { return timeInfo_->remaining() > 0; }
    /// What it holds until collected.
    Amount GetResource(int resourceID) const;

    void SetMapBlock(const tutorial::MapBlockPB& mapBlock) { mapBlock_ = mapBlock; }
    /// Announces the start, change or end of its job to the queue hub.
    void SetTimeInfo(const tutorial::TimeInfoPB& received);
    void SetResource(const tutorial::ResourceListPB& resource) { resource_ = resource; }

    void Create(int plotTag, ProductionMode mode) const;
    void Upgrade(ProductionMode mode) const;
    void Demolish(ProductionMode mode) const;
    void SpeedUpByVip() const;

private:
    IdPair id_;
    OnlyOne OnlyOne_;
    tutorial::MapBlockPB mapBlock_;
    tutorial::ResourceListPB resource_;
    TimeInfo timeInfo_ = makeTimeInfo({});
    TimerItem timer_;
};

}  // namespace lantern

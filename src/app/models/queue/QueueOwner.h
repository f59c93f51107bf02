#pragma once

#include <vector>

#include "app/constant/WholeDefine.h"
#include "app/models/queue/TimerItem.h"
#include "protocol/IdPair.h"
#include "protocol/proto/SingleDataPB.pb.h"

namespace lantern {

/// What an owner tells of one of its jobs. Each kind fills only its own members.
struct QueueJob {
    TimeInfo timeInfo;

    /// Building and research: the subject, and the level it has now.
    int ObjectID = 0;
    int PrivateID = 0;
    int level = 0;
    bool isDemolishing = false;

    /// Training, traps and healing: troop id and count, in the job's order.
    std::vector<tutorial::SingleDataPB> troopList;

    /// Crafting: the recipe, and each material once for every unit used.
    int reelID = 0;
    std::vector<int> materialList;

    /// Marches.
    tutorial::PointPB target;
    int armyID = 0;
    BattleQueue_Cate cate = BattleQueue_Cate::BattleQueue_Err;
};

/// A manager that owns timed jobs. It signs up with `TimeQueueMgr::addOwner` when it is made.
class QueueOwner {
public:
    /// The jobs of one kind in the current city. Idle buildings and the like may be listed: QueueLogic leaves
    /// out what has no time left.
    virtual std::vector<QueueJob> queueJobs(QueueType queueType) const = 0;
    /// The job has been sped up: take this record in place of its old one, and announce the change.
    virtual void UpdateTimeQueue(const tutorial::TimeInfoPB& timeInfo) = 0;
    /// A training, trap, healing or research job has been cancelled: drop it and announce that.
    virtual void RemoveTimeQueue(int /*timeID*/) {}

protected:
    ~QueueOwner() = default;
};

}  // namespace lantern

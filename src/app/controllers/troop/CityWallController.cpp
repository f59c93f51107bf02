/*
 * Adapts the shared training screen to traps and caps the orders by the wall's size. The label
 * shows the idle traps against the capacity, while the limit also counts the traps still in the
 * queue.
 */
#include "app/controllers/troop/CityWallController.h"

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"

namespace lantern {
namespace {

Amount idleTraps() {
    return sharedMgr<BarracksMgr>().GetIdleTroopTotalCount(objectCateID::TRAP_ARMY);
}

// Adds up the traps of all the jobs in the queue; an empty queue gives 0.
Amount trainCount() {
    Amount count = 0;
    for (const QueueEntry& job : QueueLogic::GetTimeQueue(QueueType::TrapProQue))
        count += job.count;
    return count;
}

}  // namespace

CityWallController::CityWallController(IdPair wall)
    : TrainingController(wall, objectCateID::TRAP_ARMY,
                         {.layout = "xianjing.json", .queueType = QueueType::TrapProQue}) {}

void CityWallController::setTroopCountLab() {
    const TextArgs counts{{"num", convertkDecimalStyle(idleTraps())},
                          {"maxsize", convertkDecimalStyle(capacity())}};
    label("lab_total_troops").setText(i18n("barrack_lab_total_troops_max", counts));
}

// Traps in training already claim their room. With a capacity of 1000, 600 idle and 150 in the
// queue, 250 more can be ordered.
std::optional<Amount> CityWallController::limit() const {
    return capacity() - idleTraps() - trainCount();
}

// Looked up at each call, so it follows the building's level.
Amount CityWallController::capacity() const {
    return lookup<BuildLT>().GetMarchSize(Build_Cate::Build_Wall, buildingLevel());
}

}  // namespace lantern

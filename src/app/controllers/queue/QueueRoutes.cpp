/*
 * Registers the list of running jobs and the speed-up screen.
 */
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/controllers/queue/UseItemsController.h"
#include "app/views/queue/AllTimeQueueView.h"

namespace lantern {

void addQueueRoutes(ScreenRegistry& registry) {
    registry.add<AllTimeQueueRoute, AllTimeQueueView>();
    registry.add<SpeedUpRoute>([](const SpeedUpRoute& route) -> NodePtr {
        if (!route.timeInfo) return nullptr;
        // The job is looked up afresh, as it may have ended since the route was filled; then
        // nothing opens.
        const auto job =
            QueueLogic::GetTimeQueue(QueueType{route.timeInfo->queuecate()}, route.timeInfo->timeid());
        return job ? make<UseItemsController>(route, *job) : nullptr;
    });
}

}  // namespace lantern

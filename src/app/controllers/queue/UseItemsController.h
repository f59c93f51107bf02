#pragma once

#include <vector>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/views/queue/UseItemCell.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

class FreeFinishCell;
class TimeLoadingBarBase;
struct QueueEvent;
struct SpeedUpRoute;

/// Shortens one running job with items that are owned or bought on the spot. It closes when the job ends.
class UseItemsController : public SimpleControllerBase {
public:
    UseItemsController(const SpeedUpRoute& route, const QueueEntry& job);

private:
    void viewDidLoad() override;
    void showJob();
    void followJob(const QueueEvent& event);
    std::vector<SpeedUpOffer> offers() const;

    int cateid_;
    QueueEntry job_;
    TimeLoadingBarBase* bar_ = nullptr;
    FreeFinishCell* freeRow_ = nullptr;
    RecycledRows<UseItemCell, SpeedUpOffer> rows_;
};

}  // namespace lantern

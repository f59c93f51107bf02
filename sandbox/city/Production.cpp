/*
 * Turns a request for paid work into either a charge and no job, or a charge and a running job.
 * The amounts that charge returns are saved in the job, and refund later works from those, not
 * from a price worked out again.
 */
#include "sandbox/city/Production.h"

#include "app/config/general/Haste.h"
#include "app/constant/ErrDefine.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::production {

Amount hastened(Player& player, Amount seconds, int additionID) {
    const std::vector<IdPair> vindicators = city::heroesAt(player, City_Position::Vindicator);
    return hastenedTime(seconds, additions::sum(player, additionID, vindicators));
}

std::optional<Job> order(Player& player, const Production& production) {
    const auto mode = static_cast<ProductionMode>(production.mode);
    // Both modes are charged as PM_Instant, and neither looks at the queue.
    if (mode == ProductionMode::PM_Instant || mode == ProductionMode::PM_Replace) {
        goods::charge(player, production.cost, ProductionMode::PM_Instant, production.seconds);
        return std::nullopt;
    }
    require(mode == ProductionMode::PM_Resources, Err_Bad_Request);
    // Refused before the charge, so a full queue costs nothing.
    require(jobs::running(player, production.queueType).empty(), Err_Queue_Full);
    const Amounts paid = goods::charge(player, production.cost, mode, production.seconds);
    return jobs::start(player, production.queueType, production.seconds,
                       {.subject = production.subject, .goods = production.goods, .paid = paid});
}

void refund(Player& player, const Job& job) {
    Amounts half;
    // The division rounds down: 5 gives back 2, and 1 gives back 0.
    for (const auto& [objectID, amount] : job.paid)
        half[objectID] = amount / 2;
    goods::give(player, half);
}

}  // namespace lantern::sandbox::production

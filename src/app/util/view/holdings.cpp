/*
 * Answers what the player owns by asking the shared managers anew on each call, and turns their
 * change events into callbacks without arguments. Nothing is cached here, so a follower reads the
 * new value itself. The manager's subscription is handed on to the caller.
 */
#include "app/util/view/holdings.h"

#include "app/constant/objectCateID.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"

namespace lantern {

Amount ownedAmount(int objectID) {
    return sharedMgr<PlayerMgr>().GetGoodsCount(objectID);
}

Amount ownedGold() {
    return ownedAmount(objectCateID::GOLD);
}

Amount ownedCount(int objectID) {
    return floorToAmount(sharedMgr<BagMgr>().GetCountByOID(objectID));
}

const BuildingItem* ownedBuilding(IdPair building) {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    // No current city gives the same null as a missing building.
    return city ? city->GetBuilding(building) : nullptr;
}

Subscription followAmount(int objectID, std::function<void()> changed) {
    // The 0 stands where followHero passes a PrivateID.
    return sharedMgr<PlayerMgr>().addObjectIDEventListener(
        objectID, 0, [changed = std::move(changed)](const GoodsEvent&) { changed(); });
}

Subscription followHero(IdPair hero, std::function<void()> changed) {
    return sharedMgr<HeroMgr>().addObjectIDEventListener(
        hero.ObjectID, hero.PrivateID, [changed = std::move(changed)](const HeroEvent&) { changed(); });
}

Subscription followQueue(QueueType queueType, std::function<void()> changed) {
    return sharedMgr<TimeQueueMgr>().addEventListener(
        [queueType, changed = std::move(changed)](const QueueEvent& event) {
            // The listener is registered for no particular queue, so the choice is made here.
            if (event.queueType == queueType) changed();
        });
}

}  // namespace lantern

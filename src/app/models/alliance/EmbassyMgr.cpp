/*
 * Keeps the allied reinforcements of each city and works out the food that those in the current
 * city need. A reply is turned into a record that replaces the city's former one, and an event
 * follows. BarracksMgr gets a callback instead of a number, so the upkeep is worked out afresh
 * from the held records whenever it asks.
 */
#include "app/models/alliance/EmbassyMgr.h"

#include "app/command/alliance/EmbassyCmd.h"
#include "app/config/troop/TroopLT.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "protocol/globalcmd/City.h"

namespace lantern {
namespace {

EmbassyRecord::Reinforcement countTroops(const tutorial::EmbassyDetailPB& entry) {
    EmbassyRecord::Reinforcement guests{.playerID = entry.playerid(), .isArrived = entry.isarrived()};
    for (const tutorial::SingleDataPB& troop : entry.trooplist()) {
        guests.troopList.push_back(troop);
        guests.count = clampedSum(guests.count, troop.value());
    }
    return guests;
}

}  // namespace

EmbassyMgr::EmbassyMgr() {
    onReply(STC_REQUEST_EMBASSY_LIST_BACK, [this](const tutorial::CityDataPB& reply) {
        UpdataEmbassyData(idPair(reply.cityid()), reply.embassydata());
    });
    EmbassyCmd::registerallpbfiles();
    sharedMgr<BarracksMgr>().setReinforceUpKeepSource([this] { return GetReinforceTroopUpKeep(); });
}

void EmbassyMgr::RequestEmbassyList() {
    EmbassyCmd::sendRequestEmbassyList();
}

const EmbassyRecord* EmbassyMgr::GetEmbassyData(IdPair cityID) const {
    const auto found = embassys_.find(cityID);
    return found == embassys_.end() ? nullptr : &found->second;
}

const EmbassyRecord* EmbassyMgr::GetCurrentEmbassyData() const {
    return GetEmbassyData(sharedMgr<CityMgr>().GetCurrentCityID());
}

// Troops still marching cost nothing, and a kind without a configured upkeep counts as 0. With 100
// arrived troops at 2 each and 50 marching at 3, the result is 200.
Amount EmbassyMgr::GetReinforceTroopUpKeep() const {
    const EmbassyRecord* embassy = GetCurrentEmbassyData();
    if (!embassy) return 0;
    Amount upkeep = 0;
    for (const EmbassyRecord::Reinforcement& guests : embassy->embassyDetailList) {
        if (!guests.isArrived) continue;
        for (const tutorial::SingleDataPB& troop : guests.troopList)
            upkeep = clampedSum(
                upkeep, clampedProduct(troop.value(), lookup<TroopLT>().GetUpKeep(troop.key()).value_or(0)));
    }
    return upkeep;
}

void EmbassyMgr::UpdataEmbassyData(IdPair cityID, const tutorial::EmbassyDataPB& embassyData) {
    EmbassyRecord embassy;
    for (const tutorial::EmbassyDetailPB& entry : embassyData.embassydetaillist())
        embassy.count =
            clampedSum(embassy.count, embassy.embassyDetailList.emplace_back(countTroops(entry)).count);
    // Replaced as a whole, so guests who have left disappear. A reply without guests stores an
    // empty record, which GetEmbassyData returns instead of null.
    embassys_[cityID] = std::move(embassy);
    dispatch(EmbassyEvent{.cityid = cityID});
}

}  // namespace lantern

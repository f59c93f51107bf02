/*
 * Lists the wounded and plans their healing from the troop records and the troop table.
 * GetAllTroopCureInfo builds its list kind by kind through GetCanCureMaxSize, then prices it with
 * GetTroopCureInfo, which takes any list as given and does not check it against stock.
 */
#include "app/logic/troop/HospitalLogic.h"

#include <algorithm>

#include "app/logic/general/JobRules.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troop/BarracksMgr.h"

namespace lantern::HospitalLogic {

HospitalInfo GetHospitalInfo() {
    HospitalInfo info;
    for (const auto& [kind, item] : sharedMgr<BarracksMgr>().trooplist()) {
        const Amount injured = item.stateCount(TroopState::Troop_Injured);
        const Amount curing = item.stateCount(TroopState::Troop_Cure);
        // Kinds with nobody injured or in cure get no row.
        if (injured <= 0 && curing <= 0) continue;
        info.wounded.push_back({kind, injured, curing});
        info.InjuredCount += injured;
        info.CureCount += curing;
    }
    if (const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem())
        info.MarchSize = city->GetMarchSize(Build_Cate::Build_Hospital);
    return info;
}

CurePlan GetTroopCureInfo(const Amounts& cureList) {
    const TroopCond cond = lookup<TroopLT>().condOf(cureList);
    return {.CureList = cureList,
            .ResourceCond = cond.CureCond,
            .RecruitTime = cond.cureTime(),
            .InstantCraft = lookup<GeneralLogic>().GetMinGlod(cond.cureTime())};
}

CurePlan GetAllTroopCureInfo() {
    Amounts cureList;
    for (const WoundedKind& wounded : GetHospitalInfo().wounded) {
        // The cost so far is worked out again for each kind, so a later kind gets what the earlier
        // ones leave. If 100 food is in stock and the first kind takes 80, the next is measured
        // against 20.
        const Amounts planned = lookup<TroopLT>().condOf(cureList).CureCond;
        const Amount count = GetCanCureMaxSize(planned, wounded.ObjectID);
        if (count > 0) cureList[wounded.ObjectID] = count;
    }
    return GetTroopCureInfo(cureList);
}

Amount GetCanCureMaxSize(const Amounts& planned, int kind) {
    const TroopItem* item = sharedMgr<BarracksMgr>().GetTroopItem(kind);
    if (!item || isTrap(kind)) return 0;
    const Amount injured = std::max<Amount>(0, item->stateCount(TroopState::Troop_Injured));
    // When affordableCount sets no bound, all the injured of the kind can be cured.
    return std::min(injured,
                    JobRules::affordableCount(item->GetTroopCond().CureCond, planned).value_or(injured));
}

}  // namespace lantern::HospitalLogic

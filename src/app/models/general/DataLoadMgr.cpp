/*
 * Sends the managers' first requests once ItemCenter reports its data ready, and dispatches
 * GAMEDATAREADY when the last of them has given notice. One table drives both halves: its
 * functions send the requests, and its names fill awaited_, from which each notice strikes one.
 */
#include "app/models/general/DataLoadMgr.h"

#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "base/Log.h"

namespace lantern {
namespace {

struct FirstRequest {
    /// As the manager names itself in its `event_initnotice`.
    const char* moduleName;
    void (*send)();
};

// Each name must equal the text of that manager's notice; one that never arrives keeps awaited_
// from emptying, and GAMEDATAREADY is not sent.
constexpr FirstRequest ModuleFuncs[] = {
    {"BuffMgr", [] { sharedMgr<BuffMgr>().ReqBuffList(); }},
    {"TaskMgr", [] { sharedMgr<TaskMgr>().InitTask(); }},
    {"GuideMgr", [] { sharedMgr<GuideMgr>().RequestGuideData(); }},
    {"EquipCardMgr", [] { sharedMgr<EquipCardMgr>().ReqMergeEquipList(); }},
    {"ArmyMgr", [] { sharedMgr<ArmyMgr>().ReqArmyList(); }},
    {"WorldMapMgr", [] { sharedMgr<WorldMapMgr>().Init(); }},
    {"BarracksMgr", [] { sharedMgr<BarracksMgr>().Init(); }},
    {"AllianceBaseMgr", [] { sharedMgr<AllianceBaseMgr>().Init(); }},
    {"AllianceExtMgr", [] { sharedMgr<AllianceExtMgr>().GetAllianceRequestHelpList(); }},
};

}  // namespace

DataLoadMgr::DataLoadMgr() {
    // Fills the awaited names before the listeners are in place, so that no notice meets an empty
    // set.
    DataLoadMgr::Refresh();
    listen(sharedMgr<ItemCenter>(), [](const ITEMCENTER_DATAREADY_EVENT&) { ItemCenterCallBack(); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_initnotice& notice) { MgrCallBack(notice.moduleName); });
}

void DataLoadMgr::Refresh() {
    for (const FirstRequest& request : ModuleFuncs)
        awaited_.insert(request.moduleName);
}

void DataLoadMgr::ItemCenterCallBack() {
    // They wait for the store houses because the city's record comes with those.
    for (const FirstRequest& request : ModuleFuncs)
        request.send();
}

void DataLoadMgr::MgrCallBack(const std::string& moduleName) {
    logInfo("DataLoadMgr:MgrCallBack==event.name={}", moduleName);
    // Notices can repeat, as EquipCardMgr's does with each crafting list. A repeated name erases
    // nothing, so readiness is announced once until Refresh fills the names again.
    const bool wasAwaited = awaited_.erase(moduleName) > 0;
    if (wasAwaited && awaited_.empty()) dispatch(GAMEDATAREADY{});
}

}  // namespace lantern

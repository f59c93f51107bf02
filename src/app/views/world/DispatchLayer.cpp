/*
 * Shows one march in a window: its lord, target and time left, recounted each second. The
 * constructor swaps the given record for the one the map holds, if any, and block changes at
 * either end of the route do so again through takeLive, so showTime, recall and speedUp work from
 * the latest record found. The window closes when the time runs out, when the march's stop event
 * comes, or once a recall or speed-up is passed on.
 */
#include "app/views/world/DispatchLayer.h"

#include <fmt/core.h>

#include "app/constant/SpecialItem.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/controllers/queue/QueueScreens.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/march/ArmyMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/world/WorldEvents.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/world/mapRelation.h"

namespace lantern {
namespace {

using enum BattleQueue_Cate;

bool sameTile(WorldPoint a, WorldPoint b) {
    return WorldMapMgr::GetPosKey(a) == WorldMapMgr::GetPosKey(b);
}

}  // namespace

DispatchLayer::DispatchLayer(MarchRecord march)
    : WindowBase({.wType = WindowType::MostSmall, .layout = "xing_jun_jie_mian.json"}),
      march_(std::move(march)) {
    setName("DispatchLayer");
    // The target's block is tried only when the map holds none for the origin. This comes before
    // the labels and buttons are set, so that they show the newer record.
    takeLive(sharedMgr<WorldMapMgr>().findPointData(march_.out) != nullptr);
    if (const auto* owner = sharedMgr<OtherMgr>().GetPlayerData(march_.armyInfo.playerID))
        setWindowTitle(owner->playername());
    // An alliance battle counts as returning here, so it too has no recall button.
    const bool back = march_.cate == BattleQueue_BackCity || march_.cate == BattleQueue_AllianceBattle;
    label("lab_heading").setText(i18n(back ? "worldmap_back" : "worldmap_dispatching"));
    label("lab_location")
        .setText(fmt::format("K: {} X: {} Y: {}", march_.target.kingdom, march_.target.x, march_.target.y));

    const bool own = isOwn(march_.armyInfo.playerID);
    button("btn_recall").setVisible(own && !back);
    button("btn_speedup").setVisible(own);
    onClick(button("btn_recall"), [this] { recall(); });
    onClick(button("btn_speedup"), [this] { speedUp(); });

    listen(sharedMgr<WorldMapMgr>(), [this](const BlockEvent& event) {
        if (event.type != OperateType::CHANGE) return;
        if (sameTile(event.point, march_.target))
            takeLive(false);
        else if (sameTile(event.point, march_.out))
            takeLive(true);
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_march_stop& stop) {
        if (stop.queueID == march_.queueID) closeWindow();
    });
    showTime();
    schedule(1, [this] { showTime(); });
}

// The march is sought by queueID among those leaving the origin or those arriving at the target.
// With no block, or no such march in it, the record in hand stays.
void DispatchLayer::takeLive(bool fromOrigin) {
    const auto block = sharedMgr<WorldMapMgr>().findPointData(fromOrigin ? march_.out : march_.target);
    if (!block) return;
    for (const MarchRecord& live : fromOrigin ? block->GetOutArmyList() : block->GetArriveArmyList())
        if (live.queueID == march_.queueID) march_ = live;
}

void DispatchLayer::showTime() {
    const double remaining = static_cast<double>(march_.timeInfo->remaining());
    const char* key = march_.cate == BattleQueue_BackCity ? "last_time_back" : "last_time_go";
    label("lab_time").setText(i18n(key, {{"value", getTimeStringBySeconds(remaining)}}));
    if (remaining <= 0) closeWindow();
}

void DispatchLayer::recall() {
    const int armyID = march_.armyInfo.armyID;
    // The army's id is copied now because this closure may run later, as the item window's
    // useCallback.
    const auto send = [this, armyID] {
        sharedMgr<ArmyMgr>().ReqCallBackArmy(armyID);
        closeWindow();
    };
    if (ownedCount(SpecialItem::TOWN_PORTIAL) > 0) return send();
    openScreen(PropWindowRoute{.objID = SpecialItem::TOWN_PORTIAL, .useCallback = send});
}

void DispatchLayer::speedUp() {
    // The queue kind is set before the route takes timeInfo, so that the speed-up screen gets it
    // already marked as a march.
    march_.timeInfo->set_queuecate(static_cast<int>(QueueType::MarchQue));
    initNavigationController(SpeedUpRoute{.cateid = objectCateID::EXPEDITION_ITEM,
                                          .title = QueueLogic::speedTitle(QueueType::MarchQue),
                                          .timeInfo = march_.timeInfo});
    closeWindow();
}

}  // namespace lantern

/*
 * Sends march orders through ArmyCmd and keeps the armies the server reports as being out. The
 * constructor ties each reply to its handler: lists and single additions fill armyList_, a
 * homecoming removes an entry, and accepted, recalled or sped-up marches are passed on as view
 * events. Sending an order changes no army here; it can only start one of the two waiting times.
 * Refusals go to ErrHandle.
 */
#include "app/models/march/ArmyMgr.h"

#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ViewEvents.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/i18n.h"
#include "base/Runtime.h"
#include "protocol/globalcmd/Army.h"

namespace lantern {
namespace {

/// False while it is too early. Otherwise the interval starts, whatever the server will answer.
bool takeTurn(Amount& nextAllowed, int interval) {
    // With an interval of 10, a turn taken at 100 sets 110: a call at 109 is refused, one at 110
    // passes. A refused call leaves the time alone, so trying again does not lengthen the wait.
    const Amount now = runtime().clock.seconds();
    if (now < nextAllowed) return false;
    nextAllowed = now + interval;
    return true;
}

// Called after sending, so an order held back by its waiting time is not counted.
void report(const Expedition& order) {
    sharedMgr<DataAnalysisMgr>().SupportPlayer(order.cate, order.troop, order.resource);
}

// For replies whose success calls for no action here.
template <class Reply>
void showRefusal(const Reply& reply) {
    if (reply.err() != Err_None) ErrHandle::Handle(reply.err());
}

void onExpedition(const tutorial::ArmyPB& reply) {
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    gViewEvent().dispatch(ViewEventEnum::event_send_army_back{
        .cate = static_cast<BattleQueue_Cate>(reply.cate()), .target = worldPoint(reply.targetpos())});
}

void onRecall(const tutorial::BackCityArmyPB& reply) {
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    // A reply without a queue raises no event.
    if (reply.queueid() > 0)
        gViewEvent().dispatch(ViewEventEnum::event_callback_army{reply.armyid(), reply.queueid()});
}

}  // namespace

ArmyMgr::ArmyMgr() {
    onReply(STC_REQUEST_ARMY_EXPEDITION_BACK, &onExpedition);
    onReply(STC_ALLIANCE_DECLARD_BATTLE_BACK, &showRefusal<tutorial::DeclareBattlePB>);
    onReply(STC_REQUSET_ARMY_BUSINESS_BACK, &showRefusal<tutorial::ArmyPB>);
    onReply(STC_BACK_BATTLEQUEUE_BACK, &onRecall);
    onReply(STC_SPEED_UP_BATTLEQUEUE_BACK, &ArmyMgr::onSpeedUp);
    onReply(STC_REQUEST_ARMYLIST_BACK, &ArmyMgr::onArmyList);
    onReply(STC_ADD_ARMY, &ArmyMgr::onArmy);
    onReply(STC_BACK_CITY_ARMY, &ArmyMgr::onArmyHome);
    ArmyCmd::registerallpbfiles();
}

// With both times at 0, the next reinforcement and the next trade march may leave at once.
void ArmyMgr::Refresh() {
    armyList_.clear();
    spedUp_.clear();
    helpTime_ = 0;
    resourceTime_ = 0;
}

// Points into armyList_. An update is assigned to the same object, while a homecoming or Refresh
// destroys it.
const ArmyData* ArmyMgr::GetArmyData(int armyID) const {
    const auto found = armyList_.find(armyID);
    return found == armyList_.end() ? nullptr : &found->second;
}

Amount ArmyMgr::GetArmyTroopCount(int armyID) const {
    const ArmyData* army = GetArmyData(armyID);
    return army ? army->GetArmyTroopCount() : 0;
}

void ArmyMgr::ReqArmyList() {
    ArmyCmd::sendRequestArmyList();
}

void ArmyMgr::ReqToBattle(const Expedition& order) {
    const bool reinforces = order.cate == BattleQueue_Cate::BattleQueue_Help;
    // The order of the test matters: for other kinds of march takeTurn is not called, so they
    // neither wait nor start the wait for reinforcements.
    if (reinforces && !takeTurn(helpTime_, WholeDefine::HelpIntervalTime))
        return ErrHandle::PopupTip({.content = i18n("tip_interval_time_tip")});

    ArmyCmd::sendRequertToBattle(order);
    report(order);
}

void ArmyMgr::ReqBusiness(WorldPoint targetPos, int playerID, const Amounts& resource,
                          BattleQueue_Cate cate) {
    if (!takeTurn(resourceTime_, WholeDefine::BusinessIntervalTime))
        return ErrHandle::PopupTip({.content = i18n("tip_Business_time_tip")});

    const Expedition order{.targetPos = targetPos, .cate = cate, .playerID = playerID, .resource = resource};
    ArmyCmd::sendRequertBusiness(order);
    report(order);
}

void ArmyMgr::ReqAllianceDecBattle(IdPair heroID, const Amounts& troop, WorldPoint defPos, Amount time) {
    // The rally needs a city to start from; without one nothing is sent.
    if (const auto home = WorldMapMgr::GetCurrentCityPoint())
        ArmyCmd::sendRequertAllianceDecBattle(heroID, troop, *home, defPos, time);
}

void ArmyMgr::ReqSpeedUpBattleQueue(int armyID, int queueID, MarchSpeedUp means) {
    ArmyCmd::sendQueueSpeedUp(armyID, queueID, means);
}

void ArmyMgr::ReqCallBackArmy(int armyID) {
    ArmyCmd::sendBackCityArmy(armyID);
}

void ArmyMgr::onArmyList(const tutorial::ArmyInfoListPB& reply) {
    // Adds or overwrites army by army. Nothing is removed here, so entries the list does not
    // mention stay until they come home or Refresh clears them.
    for (const tutorial::ArmyInfoPB& army : reply.armylist())
        onArmy(army);
    gViewEvent().dispatch(ViewEventEnum::event_initnotice{"ArmyMgr"});
}

void ArmyMgr::onArmy(const tutorial::ArmyInfoPB& army) {
    armyList_.insert_or_assign(army.armyid(), ArmyData(army));
}

void ArmyMgr::onArmyHome(const tutorial::ArmyInfoPB& army) {
    armyList_.erase(army.armyid());
}

void ArmyMgr::onSpeedUp(const tutorial::SpeedUpBattleQueuePB& reply) {
    // Comes before the error check so that a refusal also frees the screen.
    presenter().stopWaiting();
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());

    const MarchRecord march = readMarch(reply.armydata());
    // Apart from Refresh, this is where finished countdowns are dropped, so the map does not grow
    // with each speed-up.
    std::erase_if(spedUp_, [](const auto& entry) { return !entry.second.isRunning(); });
    // A second speed-up of the same march reuses its entry. The countdown is started before the
    // event, whose record shares the time data and so is already running.
    spedUp_[march.queueID].start(march.timeInfo);
    gViewEvent().dispatch(ViewEventEnum::event_march_speedup{reply.queueid(), march});
}

}  // namespace lantern

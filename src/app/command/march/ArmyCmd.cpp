/*
 * Builds the requests that start, list, speed up and recall marches. Battle and business marches
 * turn an Expedition into the same ArmyPB and differ just in the command code. The alliance's
 * declared battle, the speed-up and the recall have smaller messages of their own.
 */
#include "app/command/march/ArmyCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Army.h"

namespace lantern::ArmyCmd {
namespace {

// Troop, target, cate and resource are written for every march, while hero, player, city and rally
// are written only when the order has them.
tutorial::ArmyPB requestOf(const Expedition& order) {
    tutorial::ArmyPB request;
    // The check comes first because calling mutable_heroid already marks the field as present,
    // which would send an empty id for a march without a hero.
    if (order.heroID) *request.mutable_heroid() = toMessage(*order.heroID);
    *request.mutable_troop() = toPairs(order.troop);
    *request.mutable_targetpos() = toPointPB(order.targetPos);
    request.set_cate(static_cast<int>(order.cate));
    if (order.playerID) request.set_playerid(*order.playerID);
    if (order.cityID) *request.mutable_cityid() = toMessage(*order.cityID);
    *request.mutable_resource() = toPairs(order.resource);
    if (order.declareID) request.set_declareid(*order.declareID);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Army");
}

void sendRequertToBattle(const Expedition& order) {
    send(CTS_REQUEST_ARMY_EXPEDITION, requestOf(order));
}

void sendRequertBusiness(const Expedition& order) {
    send(CTS_REQUSET_ARMY_BUSINESS, requestOf(order));
}

// Carries both ends of the attack, atkPos and defPos, where an Expedition has a single target.
void sendRequertAllianceDecBattle(IdPair heroID, const Amounts& troop, WorldPoint atkPos, WorldPoint defPos,
                                  Amount time) {
    tutorial::DeclareBattlePB request;
    *request.mutable_heroid() = toMessage(heroID);
    *request.mutable_troop() = toPairs(troop);
    *request.mutable_atkpos() = toPointPB(atkPos);
    *request.mutable_defpos() = toPointPB(defPos);
    request.set_time(time);
    send(CTS_ALLIANCE_DECLARE_BATTLE, request);
}

void sendRequestArmyList() {
    send(CTS_REQUEST_ARMYLIST);
}

void sendQueueSpeedUp(int armyID, int queueID, MarchSpeedUp means) {
    tutorial::SpeedUpBattleQueuePB request;
    request.set_queueid(queueID);
    request.set_armyid(armyID);
    if (means.itemID) request.set_itemid(*means.itemID);
    // With shopID 5 and no itemID, the request has buy true and shopid 5, and itemid stays unset.
    // With an item alone, buy stays unset.
    if (means.shopID) {
        request.set_buy(true);
        request.set_shopid(*means.shopID);
    }
    send(CTS_SPEED_UP_BATTLEQUEUE, request);
}

// The army's id is enough here; the speed-up also needs the queue's id.
void sendBackCityArmy(int armyID) {
    tutorial::BackCityArmyPB request;
    request.set_armyid(armyID);
    send(CTS_BACK_BATTLEQUEUE, request);
}

}  // namespace lantern::ArmyCmd

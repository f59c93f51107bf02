/*
 * Copies the server's march messages into the game's plain records, converting ids, points and
 * times on the way.
 */
#include "app/models/march/MarchRecord.h"

#include "protocol/proto/MarchPB.pb.h"

namespace lantern {

ArmyInfo readArmyInfo(const tutorial::ArmyOwnerPB& received) {
    return {received.armyid(), received.playerid(), idPair(received.cityid())};
}

// A march sent without declaration data reads the protobuf defaults, so beginBattle is false.
MarchRecord readMarch(const tutorial::MarchRecordPB& received) {
    return {.armyInfo = readArmyInfo(received.armyinfo()),
            .queueID = received.queueid(),
            .cate = BattleQueue_Cate{received.cate()},
            .out = worldPoint(received.out()),
            .target = worldPoint(received.target()),
            .timeInfo = makeTimeInfo(received.timeinfo()),
            .declareID = received.declareid(),
            .beginBattle = received.declarddata().beginbattle()};
}

}  // namespace lantern

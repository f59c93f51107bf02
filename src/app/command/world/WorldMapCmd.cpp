/*
 * Sends the world map requests for map data, scouting, declared battles and city placement. Each
 * function fills one message from its arguments, converting points with `toPointPB` and ids with
 * `toMessage`, and passes it to `send`; asking for the player's own point needs no message.
 */
#include "app/command/world/WorldMapCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/WorldMap.h"

namespace lantern::WorldMapCmd {

// Scouting has a protocol module of its own, so two names are registered.
void registerallpbfiles() {
    registerpbformodule("WorldMap");
    registerpbformodule("Investigate");
}

void sendReqMapData(WorldPoint centre) {
    tutorial::MapDataPB request;
    *request.mutable_point() = toPointPB(centre);
    send(CTS_REQUEST_MAPDATA, request);
}

void sendReqPlayerPoint() {
    send(CTS_REQUEST_PLAYER_POINT);
}

void sendInvestigate(WorldPoint point, IdPair cityID) {
    tutorial::InvestigatePB request;
    *request.mutable_city() = toMessage(cityID);
    *request.mutable_point() = toPointPB(point);
    send(CTS_INVESTIGATE_POINT, request);
}

void sendCancelAllDecBattle(int declareID) {
    tutorial::QuestBattlePB request;
    request.set_declarebattleid(declareID);
    send(CTS_CANCEL_ALLIANCE_DECLARE_BATTLE, request);
}

void sendCreateNewResource(IdPair cityID) {
    tutorial::CreateCityPB request;
    *request.mutable_city() = toMessage(cityID);
    send(CTS_CREATE_NEWBIE_RESOURCE, request);
}

// `randmove` and `target` are derived from the same optional, so they cannot contradict each
// other: without a target the flag is true and the field stays unset, with one the flag is false
// and the point is sent.
void sendMoveCity(IdPair cityID, std::optional<WorldPoint> target) {
    tutorial::MoveCityPB request;
    request.set_randmove(!target);
    *request.mutable_cityid() = toMessage(cityID);
    if (target) *request.mutable_target() = toPointPB(*target);
    send(CTS_MOVE_CITY, request);
}

}  // namespace lantern::WorldMapCmd

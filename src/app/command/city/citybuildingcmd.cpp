/*
 * Builds and sends the requests for buildings, the city's name and prisoners. Small helpers fill
 * the parts that requests share: jobRequest adds a production mode to buildingRequest, and
 * prisonRequest serves both release and execution.
 */
#include "app/command/city/citybuildingcmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/City.h"

namespace lantern::citybuildingcmd {
namespace {

tutorial::BuildingDataPB buildingRequest(IdPair building) {
    tutorial::BuildingDataPB request;
    *request.mutable_buildingid() = toMessage(building);
    return request;
}

tutorial::BuildingDataPB jobRequest(IdPair building, ProductionMode mode) {
    // Starts from the plain building request, so the ID is written in one place for both kinds.
    tutorial::BuildingDataPB request = buildingRequest(building);
    request.set_productionmode(static_cast<int>(mode));
    return request;
}

tutorial::PrisonRequestPB prisonRequest(IdPair city, int index) {
    tutorial::PrisonRequestPB request;
    // The index picks the prisoner within the city, and is sent as the caller gave it.
    request.set_index(index);
    *request.mutable_cityid() = toMessage(city);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("citybuilding");
}

void sendCreateBuilding(int buildID, int plotTag, ProductionMode mode) {
    tutorial::BuildingDataPB request = jobRequest({buildID}, mode);
    // A building that does not exist yet has no private ID. The pair above was made from the
    // building type alone, so its second half is removed before sending.
    request.mutable_buildingid()->clear_privateid();
    // The plot number travels as the x of the block's position: plot 7 is sent as x 7, and y is
    // left unset.
    request.mutable_mapblock()->mutable_posinfo()->set_x(plotTag);
    send(CTS_CREATE_BUILDING, request);
}

void sendUpgradeBuilding(IdPair building, ProductionMode mode) {
    send(CTS_UPGRADE_BUILDING, jobRequest(building, mode));
}

void sendDemolishBuilding(IdPair building, ProductionMode mode) {
    send(CTS_DEMOLISH_BUILDING, jobRequest(building, mode));
}

void sendSpeedUpByVip(IdPair building) {
    send(CTS_BUING_SPEED_UP_BY_VIP, buildingRequest(building));
}

void sendGetBuildingResource(IdPair building) {
    send(CTS_COLLECT_GOLD, buildingRequest(building));
}

void sendBuildingData() {
    send(CTS_BUILDING_DATA);
}

void sendChangeCityName(IdPair city, const std::string& name) {
    tutorial::NamePB request;
    *request.mutable_objectid() = toMessage(city);
    // The name is sent as given; no length or content check happens here.
    request.set_namestr(name);
    send(CTS_CHANGE_CITY_NAME, request);
}

void sendReleaseHero(IdPair city, int index) {
    send(CTS_RELEASE_HERO, prisonRequest(city, index));
}

void sendExecuteHero(IdPair city, int index) {
    send(CTS_EXECUTED_HERO, prisonRequest(city, index));
}

}  // namespace lantern::citybuildingcmd

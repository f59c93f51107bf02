/*
 * Keeps a city's buildings as entries of the saved CityState and turns them into messages for the
 * client. An entry is found by its build id and instance together, and the same pair is the
 * subject of its job in the building queue. The entry holds no times, so record looks the job up
 * at the moment of sending, and a push shows whatever job stands then.
 */
#include "sandbox/city/Buildings.h"

#include <algorithm>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/buildingdata/CityPlots.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "protocol/globalcmd/City.h"
#include "sandbox/city/City.h"
#include "sandbox/city/Harvest.h"
#include "sandbox/queue/Jobs.h"

namespace lantern::sandbox::buildings {
namespace {

auto& all(Player& player) {
    return *player.state<CityState>().mutable_buildings();
}

auto positionOf(Player& player, IdPair id) {
    const auto found = std::ranges::find(all(player), id, idOf);
    // Refusing here lets get dereference the result and remove erase at it without a check of
    // their own.
    require(found != all(player).end(), Err_Building_Not_Found);
    return found;
}

BlockState stateOf(const Building& building, bool hasJob) {
    // The job decides first: without one the demolishing flag is ignored and the building shows as
    // normal.
    if (!hasJob) return BlockState::Normal_State;
    return building.demolishing() ? BlockState::Demolishing : BlockState::UnderConstruction;
}

}  // namespace

IdPair idOf(const Building& building) {
    return {building.build_id(), building.instance()};
}

Building& get(Player& player, IdPair id) {
    return *positionOf(player, id);
}

const Building* findOfType(Player& player, int buildID) {
    const auto& buildings = player.read<CityState>().buildings();
    const auto found = std::ranges::find(buildings, buildID, &Building::build_id);
    return found == buildings.end() ? nullptr : &*found;
}

bool isPlotFree(Player& player, int plot) {
    return std::ranges::count(player.read<CityState>().buildings(), plot, &Building::plot) == 0;
}

int firstFreePlot(Player& player, int buildID) {
    const bool isInner = isInnerCity(player.lookup<BuildLT>().GetOnlyOne(buildID));
    int plot = (isInner ? CityPlots::innerTags : CityPlots::outerTags).BEGINID;
    // Counts up from the first tag of the area: with the first two plots taken, BEGINID + 2 is
    // returned.
    while (!isPlotFree(player, plot))
        ++plot;
    return plot;
}

Building& add(Player& player, int buildID, int plot, int lv) {
    auto& city = player.state<CityState>();
    // The counter serves the whole city, whatever the type, and remove does not lower it. After 7
    // the next building gets 8; if that one is removed, the following one gets 9.
    city.set_last_instance(city.last_instance() + 1);
    Building& building = *city.add_buildings();
    building.set_build_id(buildID);
    building.set_instance(city.last_instance());
    building.set_plot(plot);
    building.set_lv(lv);
    return building;
}

void remove(Player& player, IdPair id) {
    all(player).erase(positionOf(player, id));
}

tutorial::BuildingDataPB record(Player& player, const Building& building) {
    const std::optional<Job> job = jobs::find(player, QueueType::BuildingProQue, idOf(building));
    tutorial::BuildingDataPB record;
    *record.mutable_buildingid() = toMessage(idOf(building));
    record.mutable_mapblock()->set_lv(building.lv());
    record.mutable_mapblock()->set_blockstate(static_cast<int>(stateOf(building, job.has_value())));
    // The plot travels as x, the field from which a create request is read too.
    record.mutable_mapblock()->mutable_posinfo()->set_x(building.plot());
    if (job) *record.mutable_timeinfo() = jobs::timeInfo(player, *job);
    if (building.build_id() == Build_Cate::Build_Gold) {
        auto& gold = *record.mutable_resource()->add_resourcelist();
        gold.set_key(objectCateID::GOLD);
        gold.set_value(harvest::mineGold(player));
    }
    return record;
}

void push(Player& player, const Building& building, tutorial::BuildingDataPB::Operation operation) {
    tutorial::CityDataPB change;
    *change.mutable_cityid() = toMessage(city::id(player));
    // The assignment yields the element just added, so the operation set next lands inside the
    // message.
    auto& entry = *change.add_buildinglist() = record(player, building);
    entry.set_operation(operation);
    player.push(STC_UPDATE_BUILDING_DATA, change);
}

}  // namespace lantern::sandbox::buildings

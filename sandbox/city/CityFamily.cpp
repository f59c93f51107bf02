/*
 * Connects the city to the rest of the sandbox: it registers the city's services with the world
 * and binds client commands to handlers. A handler takes what it needs from the message, hands the
 * work to construction or harvest or, for a new name, does it itself, and answers with the
 * request. The new state of a building therefore reaches the client through the pushes made along
 * the way, not through the reply. Goods, power, additions and profiles call back into the
 * functions given to them in signUp.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/SpecialItem.h"
#include "protocol/globalcmd/City.h"
#include "protocol/proto/NotityDataPB.pb.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/city/CityState.pb.h"
#include "sandbox/city/Construction.h"
#include "sandbox/city/Founding.h"
#include "sandbox/city/Harvest.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Power.h"
#include "sandbox/player/Profile.h"

namespace lantern::sandbox {
namespace {

using Request = tutorial::BuildingDataPB;

ProductionMode modeOf(const Request& request) {
    const auto mode = static_cast<ProductionMode>(request.productionmode());
    // The cast accepts whatever number the client sent. Construction treats a mode other than
    // PM_Resources as finishing at once, so a number outside the range has to be refused here.
    require(mode >= ProductionMode::PM_Resources && mode <= ProductionMode::PM_Replace, Err_Bad_Request);
    return mode;
}

// Takes a copy because the reply differs from the request: the client names just the type, and the
// id sent back includes the instance that the city assigned.
Request create(Player& player, Request request) {
    const int plot = request.mapblock().posinfo().x();
    const IdPair id = construction::create(player, request.buildingid().objectid(), plot, modeOf(request));
    *request.mutable_buildingid() = toMessage(id);
    return request;
}

Request upgrade(Player& player, const Request& request) {
    construction::upgrade(player, idPair(request.buildingid()), modeOf(request));
    return request;
}

Request demolish(Player& player, const Request& request) {
    construction::demolish(player, idPair(request.buildingid()), modeOf(request));
    return request;
}

Request finishFree(Player& player, const Request& request) {
    construction::finishFree(player, idPair(request.buildingid()));
    return request;
}

Request collectGold(Player& player, const Request& request) {
    harvest::collectGold(player, idPair(request.buildingid()));
    return request;
}

tutorial::NamePB renameCity(Player& player, const tutorial::NamePB& request) {
    require(idPair(request.objectid()) == city::id(player), Err_Bad_Request);
    // Checked before the item is taken, so that an unfit name does not cost one.
    require(profile::isFitName(player, request.namestr()), Err_Name_Invalid);
    goods::take(player, {{SpecialItem::CITY_CHANGE_NAME, 1}}, Err_ChangeName_Item);
    // Founding copied the player's name here; from now on the two can differ.
    player.state<CityState>().set_name(request.namestr());
    return request;
}

void letFireDie(Player& player) {
    const std::int64_t burnsUntil = player.read<CityState>().burns_until();
    // 0 means that there is no fire. The comparison matches mapBlock, so the push below already
    // shows the normal state.
    if (burnsUntil == 0 || burnsUntil > player.now()) return;
    // Without this the past time would stay set, and the state would be pushed again at each later
    // call.
    player.state<CityState>().clear_burns_until();
    city::pushState(player);
}

void listInStoreHouse(Player& player, tutorial::StoreHouseMsg& store) {
    auto& item = *store.add_item();
    *item.mutable_objectid() = toMessage(city::id(player));
    // The city is listed like an owned item, one of its kind, with its full record attached.
    item.set_count(1);
    item.set_itemcate(objectCateID::CITY);
    *item.mutable_citydata() = city::record(player);
}

void listInProfile(Player& player, tutorial::NotityCityListPB& list) {
    // Read once, since place, level and state all come from it and the level takes a pass over the
    // buildings.
    const tutorial::MapBlockPB block = city::mapBlock(player);
    auto& entry = *list.add_listdata();
    entry.set_playerid(player.id());
    *entry.mutable_cityid() = toMessage(city::id(player));
    entry.set_cityname(city::name(player));
    *entry.mutable_point() = block.posinfo();
    entry.set_citylv(block.lv());
    entry.set_citystate(block.blockstate());
    entry.set_warfree(buffs::remaining(player, PropertyAdditionID::WarFreeBuff).has_value());
    entry.set_embassymarchsize(city::marchSize(player, Build_Cate::Build_Embassy));
    // Both fields carry the same sum; reading it back avoids adding up the embassies again.
    entry.set_embassycapacity(entry.embassymarchsize());
}

void signUp(World& world) {
    using namespace objectCateID;
    // This is what lets construction count and take resources through goods while harvest keeps
    // the amounts.
    goods::setKeeper(world, {FOOD, WOOD, STONE, ORE, SILVER},
                     {.count = harvest::count, .add = harvest::add, .list = {}});
    // A city can be listed but not counted or added as goods, so those two stay empty.
    goods::setKeeper(world, {CITY}, {.count = {}, .add = {}, .list = listInStoreHouse});
    jobs::define(world, QueueType::BuildingProQue, construction::jobKind());
    jobs::onTimeReached(world, harvest::settle);
    profile::onListCities(world, listInProfile);
    // Power and additions are computed from the buildings when asked for, so a new level counts
    // without being reported to the source. The hero list is ignored, as a city's benefits do not
    // depend on it.
    power::addSource(world, [](Player& player) { return city::figures(player).power(); });
    additions::addSource(
        world, [](Player& player, std::span<const int> propertyIDs, const std::vector<IdPair>&,
                  std::span<double> shares) { city::figures(player).benefits(propertyIDs, shares); });
}

}  // namespace

void addCityFamily(Sandbox& sandbox) {
    signUp(sandbox.world());
    sandbox.onNewPlayer(Stage::City, city::found);
    // A fire has no job that could report its end, so it is checked as time passes.
    sandbox.onTimePassed(letFireDie);

    sandbox.on(CTS_CREATE_BUILDING, STC_CREATE_BUILDING_BACK, create);
    sandbox.on(CTS_UPGRADE_BUILDING, STC_UPGRADE_BUILDING_BACK, upgrade);
    sandbox.on(CTS_DEMOLISH_BUILDING, STC_DEMOLISH_BUILDING_BACK, demolish);
    sandbox.on(CTS_BUING_SPEED_UP_BY_VIP, STC_BUING_SPEED_UP_BY_VIP_BACK, finishFree);
    sandbox.on(CTS_COLLECT_GOLD, STC_COLLECT_GOLD_BACK, collectGold);
    sandbox.on(CTS_CHANGE_CITY_NAME, STC_CHANGE_CITY_NAME_BACK, renameCity);
}

}  // namespace lantern::sandbox

/*
 * Answers questions about a player's city from its saved state and building list, and assembles
 * the messages that describe it. Levels and march sizes are worked out from the buildings at each
 * call, so they need no renewal after a change. mapBlock is the short description shared by the
 * full record and by pushState. Of the two methods that change the state, burn pushes the result
 * itself and moveTo does not.
 */
#include "sandbox/city/City.h"

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/StateDefine.h"
#include "protocol/globalcmd/City.h"
#include "sandbox/city/Buildings.h"
#include "sandbox/city/Harvest.h"
#include "sandbox/player/Profile.h"

namespace lantern::sandbox::city {
namespace {

void describePosts(Player& player, tutorial::CityPositionPB& posts) {
    using enum City_Position;
    // The entry is added before its heroes are read, so a post without heroes is still listed,
    // with an empty hero list.
    for (const City_Position post : {Civilian, Commander, Aediles, Vindicator}) {
        auto& entry = *posts.add_positionlist();
        entry.set_position(static_cast<int>(post));
        for (const IdPair hero : heroesAt(player, post))
            *entry.add_heroid() = toMessage(hero);
    }
}

}  // namespace

IdPair id(const Player& player) {
    return {BuildLT::WorldCityID, player.id()};
}

std::string name(Player& player) {
    return player.read<CityState>().name();
}

tutorial::PointPB point(Player& player) {
    const auto& city = player.read<CityState>();
    tutorial::PointPB point;
    // A saved kingdom means that the city stands away from KingdomID; moveTo keeps to this by
    // clearing the field at home.
    point.set_kingdom(city.has_kingdom() ? city.kingdom() : KingdomID);
    point.set_x(city.x());
    point.set_y(city.y());
    return point;
}

tutorial::MapBlockPB mapBlock(Player& player) {
    // The end itself no longer burns: with burns_until at 1000 the city is on fire at 999 and
    // normal at 1000. An unset time reads as 0 and so counts as past.
    const bool burns = player.read<CityState>().burns_until() > player.now();
    tutorial::MapBlockPB block;
    block.set_lv(buildingLevel(player, Build_Cate::Build_Castle));
    block.set_blockstate(static_cast<int>(burns ? BlockState::Fired : BlockState::Normal_State));
    *block.mutable_posinfo() = point(player);
    return block;
}

tutorial::CityDataPB record(Player& player) {
    tutorial::CityDataPB record;
    *record.mutable_cityid() = toMessage(id(player));
    *record.mutable_mapblock() = mapBlock(player);
    for (const Building& building : player.read<CityState>().buildings())
        *record.add_buildinglist() = buildings::record(player, building);
    record.mutable_towerdata()->set_lv(buildingLevel(player, Build_Cate::Build_Watchtower));
    *record.mutable_cityresource() = harvest::amounts(player);
    describePosts(player, *record.mutable_cityposition());
    // These run last, so they find the city's own parts already filled in.
    for (const auto& describe : hooks(player.world()).describe)
        describe(player, record);
    return record;
}

CityFigures figures(Player& player) {
    // A snapshot made by a pass over the buildings, those still at level 0 included. It does not
    // follow later changes, and a caller that needs several figures saves passes by keeping one.
    CityFigures figures(player.lookup<BuildLT>());
    for (const Building& building : player.read<CityState>().buildings())
        figures.add(building.build_id(), building.lv());
    return figures;
}

int buildingLevel(Player& player, int buildID) {
    return figures(player).level(buildID);
}

Amount marchSize(Player& player, int buildID) {
    return figures(player).marchSize(buildID);
}

std::vector<IdPair> heroesAt(Player& player, City_Position post) {
    const auto& posted = hooks(player.world()).heroesAt;
    // Calling an empty std::function throws, so an unset hook has to be answered here with no
    // heroes.
    return posted ? posted(player, post) : std::vector<IdPair>{};
}

void moveTo(Player& player, const tutorial::PointPB& point) {
    auto& city = player.state<CityState>();
    city.set_x(point.x());
    city.set_y(point.y());
    // Protobuf reads an unset number as 0, so a point without a kingdom is taken to mean the home
    // one.
    if (point.kingdom() == 0 || point.kingdom() == KingdomID)
        city.clear_kingdom();
    else
        city.set_kingdom(point.kingdom());
}

void burn(Player& player, Amount seconds) {
    // Replaces an earlier end instead of adding to it: 600 seconds set at 1000 end at 1600, and
    // 600 more set at 1200 end at 1800.
    player.state<CityState>().set_burns_until(player.now() + seconds);
    pushState(player);
}

void pushState(Player& player) {
    tutorial::CityDataPB state;
    *state.mutable_cityid() = toMessage(id(player));
    *state.mutable_mapblock() = mapBlock(player);
    player.push(STC_UPDATE_CITY_STATE, state);
    profile::show(player, player);
}

}  // namespace lantern::sandbox::city

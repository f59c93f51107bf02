#include <algorithm>

#include "app/config/world/MarchTerms.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Terrain.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/MapState.pb.h"
#include "sandbox/world/Tiles.h"

namespace lantern::sandbox {
namespace {

using namespace WholeDefine;

/// The view drifts half a screen before it asks again, and a tall screen shows eight tiles beyond that.
constexpr int SightRadius = ScreenX / 2 + 8;
constexpr int TutorialFieldID = 30330;

/// A city founded before cities were kept as tile records gets its record when its player first looks.
void recordCity(Player& player) {
    const WorldPoint home = worldPoint(city::point(player));
    const std::optional<Tile> record = tiles::recordAt(player.world(), home);
    if (!record || record->player_id() != player.id()) tiles::placeCity(player.world(), player.id(), home);
}

/// Empty tiles too: the client may still hold what once stood on them. The player watches them from now on.
void tilesAround(Player& player, const tutorial::MapDataPB& request) {
    const int centreX = std::clamp(request.point().x(), MapMinX, MapMaxX);
    const int centreY = std::clamp(request.point().y(), MapMinY, MapMaxY);
    const MapArea area{{KingdomID, centreX - SightRadius, centreY - SightRadius},
                       {KingdomID, centreX + SightRadius, centreY + SightRadius}};
    recordCity(player);
    const tutorial::MapDataPB reply = Atlas(player.world()).blocksIn(area);
    for (const int holder : Atlas::holdersIn(reply))
        if (Player other(player.world(), holder); holder != player.id()) profile::show(player, other);
    player.push(STC_REQUEST_MAPDATA_BACK, reply);
    player.world().watch(player.id(), area);
}

tutorial::PlayerPointPB listPoints(Player& player, const NoBody&) {
    tutorial::PlayerPointPB reply;
    *reply.add_pointlist() = city::point(player);
    return reply;
}

WorldPoint freeTileNear(Player& player, WorldPoint point) {
    const std::optional<WorldPoint> free = Atlas(player.world()).freeTileNear(point);
    require(free.has_value(), Err_Block_Engaged);
    return *free;
}

WorldPoint randomFreeTile(Player& player) {
    Random& random = player.world().random();
    return freeTileNear(player, {KingdomID, static_cast<int>(random.between(MapMinX, MapMaxX)),
                                 static_cast<int>(random.between(MapMinY, MapMaxY))});
}

tutorial::MoveCityPB moveCity(Player& player, const tutorial::MoveCityPB& request) {
    require(idPair(request.cityid()) == city::id(player), Err_Bad_Request);
    require(request.randmove() || request.has_target(), Err_Bad_Request);
    const WorldPoint target = request.randmove() ? randomFreeTile(player) : Atlas::tileOf(request.target());
    require(Atlas(player.world()).isFree(target), Err_Block_Engaged);
    goods::take(player, {{teleportItem(request.randmove()), 1}}, Err_Not_Enough);

    tutorial::MoveCityPB reply = request;
    reply.set_err(Err_None);
    *reply.mutable_out() = city::point(player);
    *reply.mutable_target() = toPointPB(target);
    city::moveTo(player, reply.target());
    profile::show(player, player);
    tiles::moveCity(player.world(), player.id(), worldPoint(reply.out()), target);
    return reply;
}

/// Each player gets one; asking again names the same tile.
WorldPoint tutorialFieldOf(Player& player) {
    auto& map = player.world().shared<MapState>();
    for (const PlacedTile& placed : map.placed())
        if (placed.player_id() == player.id()) return {KingdomID, placed.x(), placed.y()};

    const WorldPoint point = freeTileNear(player, worldPoint(city::point(player)));
    PlacedTile& field = *map.add_placed();
    field.set_x(point.x);
    field.set_y(point.y);
    field.set_block_id(TutorialFieldID);
    field.set_player_id(player.id());
    return point;
}

void placeTutorialField(Player& player, const tutorial::CreateCityPB& request) {
    require(idPair(request.city()) == city::id(player), Err_Bad_Request);
    const WorldPoint point = tutorialFieldOf(player);

    // The reply goes first, so that the client knows the tile for what it is when it draws it.
    tutorial::CreateCityPB reply = request;
    reply.set_err(Err_None);
    *reply.mutable_point() = toPointPB(point);
    player.push(STC_CREATE_NEWBIE_RESOURCE_BACK, reply);
    Atlas(player.world()).announce({point});
}

}  // namespace

void addWorldMapFamily(Sandbox& sandbox) {
    // Read the map's mask while the sandbox starts, and not in the first request or event that asks.
    Terrain::of(sandbox.world());
    sandbox.onNewPlayer(Stage::Last, [](Player& player, Start) {
        tiles::placeCity(player.world(), player.id(), worldPoint(city::point(player)));
    });
    sandbox.onEvent<TileLapses>([](World& world, const TileLapses& lapse) {
        const auto record = world.ledger<Tile>().find(lapse.place());
        if (record && record->record.until() == lapse.until()) tiles::clear(world, pointOf(lapse.place()));
    });
    sandbox.on(CTS_REQUEST_MAPDATA, STC_REQUEST_MAPDATA_BACK, tilesAround);
    sandbox.on(CTS_REQUEST_PLAYER_POINT, STC_REQUEST_PLAYER_POINT_BACK, listPoints);
    sandbox.on(CTS_MOVE_CITY, STC_MOVE_CITY_BACK, moveCity);
    sandbox.on(CTS_CREATE_NEWBIE_RESOURCE, STC_CREATE_NEWBIE_RESOURCE_BACK, placeTutorialField);
}

}  // namespace lantern::sandbox

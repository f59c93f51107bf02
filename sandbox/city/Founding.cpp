#include "sandbox/city/Founding.h"

#include <algorithm>

#include "app/config/buildingdata/CityPlots.h"
#include "sandbox/Terrain.h"
#include "sandbox/city/Buildings.h"
#include "sandbox/city/City.h"
#include "sandbox/city/Harvest.h"
#include "sandbox/player/Profile.h"

namespace lantern::sandbox::city {
namespace {

using namespace Build_Cate;
using namespace objectCateID;

/// New cities are founded near one another, on both axes within this part of the map.
constexpr IdRange Homeland{100, 150};

struct Group {
    int buildID;
    int count;
    int lv;
};

/// Enough for the first fields, the tutorial's buildings and a castle of level 4; the packs in the bag pay
/// for level 5. The resource bar shows amounts this small to the last digit, so the first farm is seen to
/// yield.
const Amounts firstResources{
    {FOOD, 48'000}, {WOOD, 80'000}, {STONE, 80'000}, {ORE, 32'000}, {SILVER, 20'000}};

/// Enough for the next castle, with room left in the stores.
const Amounts establishedResources{
    {FOOD, 2'400'000}, {WOOD, 3'200'000}, {STONE, 3'200'000}, {ORE, 1'500'000}, {SILVER, 400'000}};
constexpr int EstablishedLevel = 15;
constexpr double EstablishedMineGold = 120;

/// The academy is one level short of what the next castle needs, and a few plots of each part stay free.
/// Plots are filled in this order, which surrounds the castle with buildings that differ.
constexpr Group establishedTown[] = {
    {Build_Storehouse, 1, 15}, {Build_Institute, 1, 14},    {Build_Smithy, 1, 15},
    {Build_Prison, 1, 15},     {Build_Embassy, 1, 12},      {Build_WarHalls, 1, 8},
    {Build_Altar, 1, 3},       {Build_HeroExpAltar, 1, 7},  {Build_Villa, 1, 12},
    {Build_Market, 1, 14},     {Build_Barrack, 1, 14},      {Build_Hospital, 1, 14},
    {Build_Villa, 3, 12},      {Build_Barrack, 3, 14},      {Build_Hospital, 2, 14},
    {Build_Farm, 6, 14},       {Build_Loggingfield, 6, 14}, {Build_Quarry, 6, 14},
    {Build_Ore, 4, 15},        {Build_Gold, 1, 1},          {Build_HeroCemetery, 1, 1},
};

/// By another city, or by water or rock.
bool isTaken(World& world, int x, int y) {
    if (!Terrain::of(world).isOpen({KingdomID, x, y})) return true;
    return std::ranges::any_of(world.playerIDs(), [&](int playerID) {
        const auto& other = world.read<CityState>(playerID);
        return other.x() == x && other.y() == y;
    });
}

void chooseSite(Player& player) {
    Random& random = player.world().random();
    auto x = static_cast<int>(random.between(Homeland.BEGINID, Homeland.ENDID));
    const auto y = static_cast<int>(random.between(Homeland.BEGINID, Homeland.ENDID));
    while (isTaken(player.world(), x, y))
        ++x;
    auto& city = player.state<CityState>();
    city.set_x(x);
    city.set_y(y);
}

/// A player's war hall is newer than the lords': a rally from it holds fewer troops than one march takes,
/// until it is upgraded.
constexpr int PlayersWarHallLevel = 3;

int levelFor(const Player& player, const Group& group) {
    const bool young = group.buildID == Build_WarHalls && !isLord(player.id());
    return young ? PlayersWarHallLevel : group.lv;
}

void raiseTown(Player& player) {
    for (const Group& group : establishedTown)
        for (int built = 0; built < group.count; ++built)
            buildings::add(player, group.buildID, buildings::firstFreePlot(player, group.buildID),
                           levelFor(player, group));
    player.state<HarvestState>().set_mine_gold(EstablishedMineGold);
}

}  // namespace

void found(Player& player, Start start) {
    const bool isNew = start == Start::New;
    const int lv = isNew ? 1 : EstablishedLevel;
    player.state<CityState>().set_name(profile::name(player));
    player.state<HarvestState>().set_settled_at(player.now());
    chooseSite(player);

    buildings::add(player, Build_Castle, CityPlots::castleTag, lv);
    buildings::add(player, Build_Wall, CityPlots::cityWallTag, lv);
    buildings::add(player, Build_Watchtower, CityPlots::watchtowerTag, lv);
    buildings::add(player, Build_GoblinShop, CityPlots::goblinShopTag, 1);
    if (!isNew) raiseTown(player);
    harvest::add(player, isNew ? firstResources : establishedResources);
}

}  // namespace lantern::sandbox::city

#include "sandbox/buff/Additions.h"

#include "sandbox/buff/Buffs.h"
#include "sandbox/player/Vip.h"

namespace lantern::sandbox::additions {
namespace {

struct Sources {
    std::vector<Source> all;
};

}  // namespace

void addSource(World& world, Source source) {
    world.service<Sources>().all.push_back(std::move(source));
}

double sum(Player& player, int propertyID, const std::vector<IdPair>& heroes) {
    double total = 0;
    for (const Source& source : player.world().service<Sources>().all)
        total += source(player, propertyID, heroes);
    return total + buffs::sum(player, propertyID) + vip::addition(player, propertyID);
}

}  // namespace lantern::sandbox::additions

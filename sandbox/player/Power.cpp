/*
 * Adds up what the sources registered on the world say a player is worth and, when the total
 * differs from the stored power, stores it and sends the player their own record.
 */
#include "sandbox/player/Power.h"

#include <vector>

#include "app/constant/objectCateID.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"

namespace lantern::sandbox::power {
namespace {

struct Sources {
    std::vector<std::function<Amount(Player&)>> all;
};

}  // namespace

void addSource(World& world, std::function<Amount(Player&)> source) {
    world.service<Sources>().all.push_back(std::move(source));
}

void refresh(Player& player) {
    Amount total = 0;
    for (const auto& source : player.world().service<Sources>().all)
        total += source(player);
    if (total == goods::count(player, objectCateID::POWER)) return;
    // Before the push, since the record it builds reads the stored power.
    goods::set(player, objectCateID::POWER, total);
    profile::show(player, player);
}

}  // namespace lantern::sandbox::power

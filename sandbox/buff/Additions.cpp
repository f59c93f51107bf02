/*
 * Adds up what a player gains on each property from the registered sources, the running buffs and
 * VIP. Sources are kept per world in the order they were added, and every sum walks them in that
 * order before buffs and VIP are added. Asking for one property is the same path with a list of
 * one.
 */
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
    return sums(player, std::span(&propertyID, 1), heroes).front();
}

std::vector<double> sums(Player& player, std::span<const int> propertyIDs,
                         const std::vector<IdPair>& heroes) {
    std::vector<double> totals(propertyIDs.size());
    std::vector<double> shares(propertyIDs.size());
    // Each total adds the sources' shares in the same order as one asked alone, so both round alike.
    for (const Source& source : player.world().service<Sources>().all) {
        // One buffer serves every source in turn. Without clearing it, a property that a source
        // skips would count the previous source's share again.
        std::ranges::fill(shares, 0.0);
        source(player, propertyIDs, heroes, shares);
        for (std::size_t index = 0; index < totals.size(); ++index)
            totals[index] += shares[index];
    }
    const std::vector<double> buffed = buffs::sums(player, propertyIDs);
    const std::vector<double> vip = vip::additions(player, propertyIDs);
    for (std::size_t index = 0; index < totals.size(); ++index)
        totals[index] = totals[index] + buffed[index] + vip[index];
    return totals;
}

}  // namespace lantern::sandbox::additions

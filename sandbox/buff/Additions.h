#pragma once

#include <functional>
#include <span>
#include <vector>

#include "protocol/IdPair.h"
#include "sandbox/Player.h"

/// The server's side of the client's addition sum. Buffs and VIP are in it from the start.
namespace lantern::sandbox::additions {

/// Writes what it adds to each of `propertyIDs` into the same place of `shares`, which start at 0.
using Source = std::function<void(Player&, std::span<const int> propertyIDs,
                                  const std::vector<IdPair>& heroes, std::span<double> shares)>;

void addSource(World& world, Source source);
/// 0.25 means +25 %. Only the heroes that are listed count.
double sum(Player& player, int propertyID, const std::vector<IdPair>& heroes = {});
/// The sums of several properties at once, each as `sum` gives it, in their order: a city's harvest asks
/// for one a resource, and each source looks its tables up once for all of them.
std::vector<double> sums(Player& player, std::span<const int> propertyIDs, const std::vector<IdPair>& heroes);

}  // namespace lantern::sandbox::additions

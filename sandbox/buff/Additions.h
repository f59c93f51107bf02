#pragma once

#include <functional>
#include <vector>

#include "protocol/IdPair.h"
#include "sandbox/Player.h"

/// The server's side of the client's addition sum. Buffs and VIP are in it from the start.
namespace lantern::sandbox::additions {

using Source = std::function<double(Player&, int propertyID, const std::vector<IdPair>& heroes)>;

void addSource(World& world, Source source);
/// 0.25 means +25 %. Only the heroes that are listed count.
double sum(Player& player, int propertyID, const std::vector<IdPair>& heroes = {});

}  // namespace lantern::sandbox::additions

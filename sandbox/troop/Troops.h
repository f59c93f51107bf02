#pragma once

#include "app/config/Amounts.h"
#include "base/Numbers.h"
#include "sandbox/Player.h"

namespace tutorial {
class CityDataPB;
}

/// The troops and traps in a player's city, as kind → count. Every change reaches the client by itself. The
/// idle ones are also goods, so a march leaves by `goods::take` and comes home by `goods::give`.
namespace lantern::sandbox::troops {

Amounts idle(Player& player);
Amounts injured(Player& player);
Amounts curing(Player& player);

bool isUnlocked(Player& player, int kind);
void unlock(Player& player, int kind);

// These take losses as negative counts, and refuse one that is not covered. Gaining a kind unlocks it.
void addIdle(Player& player, const Amounts& changes);
void addInjured(Player& player, const Amounts& changes);

/// The idle ones and those that are out with an army and unhurt.
Amounts fit(Player& player);
/// The food that they and the allies' reinforcements eat in an hour, after the reduction.
Amount upkeep(Player& player);
/// The same, with the reduction, the city's additions to `PropertyAdditionID::ReduceUpKeep`, summed already.
Amount upkeep(Player& player, double reduction);

/// Fills in the troop data of the city's record.
void describe(Player& player, tutorial::CityDataPB& city);
/// Sends the counts, and with them the city's armies.
void push(Player& player);

}  // namespace lantern::sandbox::troops

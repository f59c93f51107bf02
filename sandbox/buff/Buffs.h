#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/Numbers.h"
#include "sandbox/Player.h"

namespace tutorial {
class BuffPropertyListPB;
}

namespace lantern::sandbox {
struct Job;
}

/// A player's timed buffs. The list is pushed at every change, expiry included, and the city's public record
/// with it when a peace shield rises or falls. A buff is a job of no queue whose subject is its item, so it
/// expires in its turn among the other jobs.
namespace lantern::sandbox::buffs {

/// Starts what a buff item grants, lasting `count` times as long. A running buff of the same kind is
/// prolonged if it has the same effects, and otherwise replaced.
void grant(Player& player, int itemID, int count = 1);
/// Ends every buff that adds to the property.
void end(Player& player, int propertyID);
/// Tells of a buff that has run its time.
void expire(Player& player, const Job& buff);

double sum(Player& player, int propertyID);
/// The sums of several properties, each as `sum` gives it, in their order, with the buffs read once.
std::vector<double> sums(Player& player, std::span<const int> propertyIDs);
/// The seconds left of a buff that adds to the property.
std::optional<Amount> remaining(Player& player, int propertyID);
tutorial::BuffPropertyListPB list(Player& player);

void announce(Player& player);

}  // namespace lantern::sandbox::buffs

#pragma once

#include <functional>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "sandbox/Player.h"

namespace tutorial {
class StoreHouseMsg;
class StoreItemPB;
}  // namespace tutorial

/// What a player owns, by object id, whoever keeps it. Every change reaches the client by itself.
namespace lantern::sandbox::goods {

/// A family that keeps one category itself, as the city keeps its food. Any hook may be left out.
struct Keeper {
    std::function<Amount(Player&, int objectID)> count;
    /// Applies a gain, or a loss that `count` covers, and tells the client.
    std::function<void(Player&, const Amounts& changes)> add;
    /// Adds its records to the reply for the store house of its category.
    std::function<void(Player&, tutorial::StoreHouseMsg&)> list;
};

/// A property such as food is its own category. One keeper of several gets their changes in one call.
void setKeeper(World& world, std::initializer_list<int> cateIDs, Keeper keeper);

/// Hears every change of what a player owns, after it is made, as the object ids and the amounts added.
using Watcher = std::function<void(Player&, const Amounts& changes)>;
void watch(World& world, Watcher watcher);

Amount count(Player& player, int objectID);
bool has(Player& player, const Amounts& cost);

void give(Player& player, const Amounts& gains);
/// For properties such as the avatar, which the client also learns of as a difference.
void set(Player& player, int objectID, Amount amount);
/// Exactly one entry of a lot whose rates add up to 1.
const Yield& drawFrom(Player& player, const Yields& lot);
/// Draws each entry by its rate, `times` over, opens the lots among them, and returns what came out.
Amounts roll(Player& player, const Yields& yields, int times = 1);
/// Refuses with `codeIfShort` unless all of it is there.
void take(Player& player, const Amounts& cost, int codeIfShort);

/// Pays for a job of `seconds` as the screens quote it. Unless the mode is PM_Resources, gold stands in for
/// what is missing; PM_Instant adds the gold for the wait. Returns what was taken of the cost itself.
Amounts charge(Player& player, const Amounts& cost, ProductionMode mode, Amount seconds);

/// For keepers: tells the client of a new record (a hero, a piece, a first research), or of a changed one.
void announceAdded(Player& player, const tutorial::StoreItemPB& record);
void announceUpdated(Player& player, const tutorial::StoreItemPB& record);

/// The whole content of one store house.
tutorial::StoreHouseMsg storeHouse(Player& player, int index);

}  // namespace lantern::sandbox::goods

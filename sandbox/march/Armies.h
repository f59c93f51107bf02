#pragma once

#include <optional>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"
#include "protocol/WorldPoint.h"
#include "protocol/proto/WorldMapPB.pb.h"
#include "sandbox/Player.h"
#include "sandbox/march/Army.pb.h"

/// Armies away from their cities, kept in a ledger (`Army`) under their army ids. The timeline ends each leg
/// of a march and each gathering (`ArmyDue`); a leg's queue id is the `timeID` of its time record.
namespace lantern::sandbox::armies {

using Entry = Ledger<Army>::Entry;

/// What the map shows of an army: its leg, with the time left now.
tutorial::MarchRecordPB marchRecord(World& world, const Army& army);
tutorial::ArmyOwnerPB ownerOf(World& world, const Army& army);
/// A gathering army's record on its tile, with what it has gathered by now.
tutorial::GatherDataPB gathering(World& world, const Army& army);
/// A rally, as the tiles it is declared from and against list it.
tutorial::MarchRecordPB declaration(World& world, std::int64_t declareID, const Rally& rally);

/// The fit troops of an army, and those that were wounded on the way.
Amounts fitTroops(const Army& army);
Amounts woundedTroops(const Army& army);
void setTroops(Army& army, const Amounts& fit, const Amounts& wounded);
Amounts carried(const Army& army);
std::optional<IdPair> heroOf(const Army& army);
Amount soldiers(const Army& army);

/// Takes the hero and troops out of the city and makes the army, which has not set out yet.
Entry raise(Player& owner, Errand errand, std::optional<IdPair> hero, const Amounts& troops);
/// Sets out on a leg from `from` to `to`, as long as the owner's speed makes it. The client is told.
void march(World& world, Entry& army, WorldPoint from, WorldPoint to, BattleQueue_Cate cate);
/// Turns home from where it is, or from where it has got to on its way.
void turnHome(World& world, Entry& army, WorldPoint from);
/// The seconds a leg takes for this owner and hero.
Amount legSeconds(Player& owner, const Army& army, WorldPoint from, WorldPoint to, BattleQueue_Cate cate);
/// Where an army on the march is now, on the straight line of its leg.
WorldPoint whereNow(World& world, const Army& army);
/// Puts the hero, troops, wounded and load back in the city and disbands the army.
void disband(World& world, const Entry& army);

/// Ends a gathering or a camp: what was gathered so far is loaded, the tile is let go, the gathering's report
/// is written, and the army turns home.
void leaveTile(World& world, Entry& army);

/// Saves it, tells its owner and the watchers of `points`, and the owner's home tile.
void save(World& world, const Entry& army, std::initializer_list<WorldPoint> points = {});
void schedule(World& world, const Entry& army, std::int64_t at);

/// The owner's home.
WorldPoint homeOf(World& world, int playerID);
/// The player's armies, in army id order.
std::vector<Entry> of(World& world, int playerID);

}  // namespace lantern::sandbox::armies

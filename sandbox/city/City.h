#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/config/buildingdata/CityFigures.h"
#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"
#include "protocol/proto/BuildPB.pb.h"
#include "sandbox/Player.h"

/// A player's one city, as other families see it. Its food, wood, stone, ore and silver are reached through
/// `goods`, like anything else that a player owns.
namespace lantern::sandbox::city {

IdPair id(const Player& player);
std::string name(Player& player);
tutorial::PointPB point(Player& player);
/// Its level, which is the castle's, its state and its place.
tutorial::MapBlockPB mapBlock(Player& player);
/// The whole record, as the store house sends it.
tutorial::CityDataPB record(Player& player);

CityFigures figures(Player& player);
/// Of the highest building of a type; 0 without one.
int buildingLevel(Player& player, int buildID);
/// Summed over a type: a training batch, the hospital beds, the traps, a march.
Amount marchSize(Player& player, int buildID);
/// Read from the hook below.
std::vector<IdPair> heroesAt(Player& player, City_Position post);

/// The client learns of it from the reply to its request.
void moveTo(Player& player, const tutorial::PointPB& point);
/// Sets it on fire for a while, as a lost defense does.
void burn(Player& player, Amount seconds);
/// Tells the client its level, state and place, and renews its public record.
void pushState(Player& player);

/// What other families add to a city. Set them while the family is added: `city::hooks(world).upkeep = ...`.
struct Hooks {
    /// The food that the troops eat in an hour, less `reduction` (the city's additions to
    /// `PropertyAdditionID::ReduceUpKeep`, which the harvest sums with its own). The city notices a change by
    /// itself.
    std::function<double(Player&, double reduction)> upkeep;
    /// Also fills the posts of the city's record.
    std::function<std::vector<IdPair>(Player&, City_Position)> heroesAt;
    /// Each fills in its part of the record: troops and armies, the embassy.
    std::vector<std::function<void(Player&, tutorial::CityDataPB&)>> describe;
    /// Each fills in only the armies out of the city and the guests in its embassy, which are all that the
    /// city's strength and upkeep need beyond its garrison. Each of these is among `describe` too.
    std::vector<std::function<void(Player&, tutorial::CityDataPB&)>> describeArmies;
    /// A building has reached a level, and its reward has been given.
    std::vector<std::function<void(Player&, int buildID, int lv)>> onLevelReached;
};

inline Hooks& hooks(World& world) {
    return world.service<Hooks>();
}

}  // namespace lantern::sandbox::city

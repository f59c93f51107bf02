#pragma once

#include "protocol/IdPair.h"
#include "protocol/proto/BuildPB.pb.h"
#include "sandbox/Player.h"
#include "sandbox/city/CityState.pb.h"

/// The saved buildings of a player's city, and how the client is told of them. No rule is checked here.
namespace lantern::sandbox::buildings {

IdPair idOf(const Building& building);

/// Refuses an id that the city does not hold.
Building& get(Player& player, IdPair id);
/// Any one of a type; null without one.
const Building* findOfType(Player& player, int buildID);
bool isPlotFree(Player& player, int plot);
/// The first free plot of the part of the city, inside the walls or out, where the type is built.
int firstFreePlot(Player& player, int buildID);

Building& add(Player& player, int buildID, int plot, int lv);
void remove(Player& player, IdPair id);

tutorial::BuildingDataPB record(Player& player, const Building& building);
void push(Player& player, const Building& building, tutorial::BuildingDataPB::Operation operation);

}  // namespace lantern::sandbox::buildings

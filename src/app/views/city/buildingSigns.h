#pragma once

#include "protocol/IdPair.h"

namespace lantern {

class BuildingModel;

/// Lets a building call for the player, if its type has a way to: the badge of an idle academy, smithy,
/// barracks or hospital, the goblin's turning wheel, the coins of a full gold mine. The sign keeps itself up
/// to date for as long as the model lives.
void addBuildingSign(BuildingModel& model, IdPair building);

/// Whether this is a gold mine that holds enough for a tap to collect it.
bool checkGoldCount(IdPair building);

}  // namespace lantern

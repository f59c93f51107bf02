#pragma once

#include "protocol/IdPair.h"

// The ways from anywhere in the game to a building.

namespace lantern {

/// Pushes the screen of this very building. False when nothing was opened.
bool openBuildingScreen(IdPair building);
/// Opens the window on what the type gives at each level, with this building's level marked.
void openBuildingInfo(IdPair building);
/// Tells the player that the city has no building of this type.
void noBuildPopWindow(int buildingType);

/// Pushes the screen of the city's highest building of a type. Without one it tells the player so, unless
/// `openWithout` is set.
void openBuildingLayerByObjID(int buildID, bool openWithout = false);

/// Leads the player to the highest building of a type that is still below `lv`, or else to an empty plot.
void buildBuildingToLevel(int buildID, int lv);
/// The same for the building and level that a task asks for.
void doBuildTask(int taskID);

}  // namespace lantern

#pragma once

#include "base/Numbers.h"

/// The jumps by which any screen sends the player to a feature.
namespace lantern::generalUtil {

/// Opens the player's alliance, or else the screen to join one, as the only screen. False when nothing
/// opened.
bool jumpToAlliance();

/// Opens what a table names by a number: a `moduleID`, or a building type.
void openModuleById(int id);

/// A lack is logged, and not shown.
bool checkGoldEnough(Amount gold);

}  // namespace lantern::generalUtil

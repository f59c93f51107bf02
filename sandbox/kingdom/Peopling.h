#pragma once

#include "sandbox/Sandbox.h"

namespace lantern::sandbox::kingdom {

/// Where an alliance's lands lie and how far its lords settle from their middle.
inline constexpr int LandsRadius = 6;

/// A new kingdom: `lords` lords, drawn from the lords' chance, furnished like players, grown, settled around
/// the ground where new cities are founded, and banded into alliances that they found and join by request.
/// Does nothing to a kingdom that is peopled already.
void people(Sandbox& sandbox, int lords);

/// The lords' count that the settings name.
int lordsWanted(const Sandbox& sandbox);

}  // namespace lantern::sandbox::kingdom

#pragma once

namespace lantern {

/// Opens the player's alliance in place of all other screens, or else the screen on which one is joined.
void jumpToAlliance();

}  // namespace lantern

#pragma once

namespace lantern::driver {

/// Whether the game's own scenes are running, and not the launcher's.
bool isInGame();
/// Whether a screen is pushed on the main screen's stack.
bool isScreenOpen();
/// The back key leads from it to the city, even where its full view has put the bars away.
bool isWorldShown();

}  // namespace lantern::driver

#pragma once

#include "base/TextMap.h"

// A few values kept in "localdata.sav", signed with the setting "saved_state_phrase".
namespace lantern {

/// Empty if there is no file, or if it is damaged or was signed with another phrase.
TextMap getGameState();
void saveGameState(const TextMap& state);

}  // namespace lantern

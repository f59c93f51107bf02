#pragma once

#include "sandbox/Sandbox.h"

namespace lantern::sandbox::kingdom {

/// The lords' comments: soon after a player begins, and then every few hours, a lord writes on the player's
/// board, in the kingdom's language, and another on a fellow lord's. Each is a real request.
void addRemarks(Sandbox& sandbox);

}  // namespace lantern::sandbox::kingdom

#pragma once

#include "sandbox/Sandbox.h"

namespace lantern::sandbox::kingdom {

/// How the lords deal with a player's place among the alliances, every so often while the kingdom lives:
/// a lord president invites a player who has no alliance and takes the player's application; lords without
/// an alliance apply to one that the player runs; the lords of the player's alliance write on its board, in
/// English or Chinese; and a lord president removes a player who has been away for two days. Each is a real
/// request through the same rules as the player's.
void addFellowship(Sandbox& sandbox);

}  // namespace lantern::sandbox::kingdom

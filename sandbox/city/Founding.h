#pragma once

#include "sandbox/Sandbox.h"

namespace lantern::sandbox::city {

/// Gives a new account its city: a castle behind a wall with a full treasury, or a grown town of level 15.
void found(Player& player, Start start);

}  // namespace lantern::sandbox::city
